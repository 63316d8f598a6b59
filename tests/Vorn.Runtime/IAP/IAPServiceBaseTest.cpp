/*
 * Runs a purchases service against a scripted store and checks the sequence of its events, its
 * stored purchase record, its analytics reports and its prices. The fixture builds the service
 * from three products, two of which the store sells, and its listeners write what they hear into
 * one trace of short texts. A test starts the service, scripts the store's answer, buys, pumps
 * frames until the purchase ends and compares the trace. The service is a singleton and its record
 * lives in the preferences, so a restart is played by building the service again while the
 * preferences stay.
 */
#include "Vorn.Runtime/IAP/IAPServiceBase.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Support/PumpFrames.h"
#include "Support/TestStoreFixture.h"
#include "Vorn.Runtime/Analytics/AnalyticsFixture.h"
#include "Vorn.Runtime/IAP/PurchaseLedger.h"

#include <algorithm>
#include <optional>

namespace
{
using namespace Vorn;
using AnalyticsTesting::AnalyticsFixture;
using Platform::PurchaseFailureReason;

// A purchases service over a settings list of the test's own; what it hears goes to one trace.
class TestIAP : public IAPServiceBase<TestIAP>
{
public:
    std::vector<ProductSetting> settings;
    std::vector<std::string> trace;

    std::vector<ProductSetting> GetProductSettings() override { return settings; }

protected:
    int GetBLevel() override { return 3; }
    void OnPurchaseOver(bool success, const std::string& name) override
    {
        trace.push_back("Over:" + name + ":" + (success ? "1" : "0"));
    }

private:
    // The base creates the single instance, so it needs access to the private constructor.
    friend class IAPServiceBase<TestIAP>;
    TestIAP() = default;
};

// In these tests type 0 is a product that can be bought again and type 1 one that is owned after
// the first purchase. An empty category is later reported as "Store".
ProductSetting Setting(const char* name, const char* id, int type, double price, const char* category = "")
{
    ProductSetting setting;
    setting.ProductName = name;
    setting.GooglePlayProductId = id;
    setting.Type = type;
    setting.Price = price;
    setting.Category = category;
    return setting;
}

class IAPServiceBaseTest : public AnalyticsFixture
{
protected:
    void SetUp() override
    {
        AnalyticsFixture::SetUp();
        StartAllServices();
        // "ghost" is among the service's settings but not in this list, which gives the tests a
        // product that is configured and not sold.
        store.emplace(nlohmann::json::array(
            {{{"id", "qv.a.iapc.coin_100"}, {"price", 0.99}, {"price_text", "$0.99"}, {"currency", "USD"}},
             {{"id", "qv.a.iapc.noads"}, {"price", 6.99}, {"price_text", "$6.99"}, {"currency", "USD"}}}));
        MakeService();
    }

    void TearDown() override
    {
        // The service goes first, while the store and the analytics it works with still exist. The
        // queue is emptied after both are gone, so that no action left in it runs during a later
        // test.
        TestIAP::DestroyInstance();
        IAPServiceCore::SetGrantStepProbe(nullptr);
        store.reset();
        Engine::MainThreadQueue::Clear();
        AnalyticsFixture::TearDown();
    }

    void MakeService()
    {
        // Destroying the old instance makes Instance build a new one, so pointers to the earlier
        // service are no longer valid. The preferences are left alone: a stored purchase count
        // survives this call.
        TestIAP::DestroyInstance();
        iap = &TestIAP::Instance();
        iap->settings = {Setting("coin_100", "qv.a.iapc.coin_100", 0, 0.99),
                         Setting("noads", "qv.a.iapc.noads", 1, 6.99, "Shop"),
                         Setting("ghost", "qv.a.iapc.ghost", 0, 4.99)};
        // The listeners capture the service's own trace, not this local name, and the service
        // holds them, so the reference lasts as long as they do.
        auto& trace = iap->trace;
        iap->OnInitResult.Add([this](bool ok) { initResult = ok; });
        iap->OnRestored.Add([&trace](bool ok, const std::string&)
                            { trace.push_back(std::string("Restored:") + (ok ? "1" : "0")); });
        iap->OnBuyStart.Add([&trace](const std::string& name) { trace.push_back("BuyStart:" + name); });
        iap->OnBuyEnd.Add([&trace](const std::string& name, bool ok)
                          { trace.push_back("BuyEnd:" + name + ":" + (ok ? "1" : "0")); });
        iap->OnBuyFailed.Add([&trace](const std::string& name, const std::string& reason)
                             { trace.push_back("Failed:" + name + ":" + reason); });
        iap->OnGetProductReceipt.Add(
            [&trace](const std::string& id, const std::string& receipt, bool)
            { trace.push_back("Receipt:" + id + (receipt.empty() ? ":none" : "")); });
    }

    void Start()
    {
        // A value left from an earlier start would end the first wait at once. The trace and the
        // recorder are emptied last, so that a test sees only what follows the start.
        initResult.reset();
        iap->Initialize("uid-1", "com.vorn.test", "idfv", true);
        ASSERT_TRUE(TestSupport::PumpFrames([&] { return initResult.has_value(); }));
        // The restore every start asks for.
        ASSERT_TRUE(TestSupport::PumpFrames([&] { return Count("Restored:1") > 0; }));
        iap->trace.clear();
        recorder->Clear();
    }

    size_t Count(const std::string& entry) const
    {
        return std::count(iap->trace.begin(), iap->trace.end(), entry);
    }

    // Waits for the purchase to end (its OnPurchaseOver).
    void AwaitEnd()
    {
        // Any earlier "Over:" entry ends this wait immediately, so a test that buys twice must
        // clear the trace in between.
        ASSERT_TRUE(TestSupport::PumpFrames(
            [&]
            {
                return std::any_of(iap->trace.begin(), iap->trace.end(),
                                   [](auto& e) { return e.rfind("Over:", 0) == 0; });
            }));
        // Confirmation and the events after the end arrive on the same frame.
        TestSupport::PumpFrames([] { return false; }, 0.05);
    }

    std::vector<std::string> Reports() const
    {
        // Keeps the cloud events with "iap" in their names, in the order they were logged; other
        // analytics traffic would make the comparisons depend on unrelated services.
        std::vector<std::string> names;
        for (const auto& call : Calls("cloud", "LogEvent"))
        {
            std::string name = call.args["name"];
            if (name.find("iap") != std::string::npos)
                names.push_back(name);
        }
        return names;
    }

    std::optional<TestSupport::TestStore> store;
    TestIAP* iap = nullptr;
    // Empty until the service answers, which keeps "no answer yet" apart from a failed start.
    std::optional<bool> initResult;
};

// The store's answer to one purchase of a coin pack, and what the service makes of it.
struct PurchaseCase
{
    // The text before a slash is the store's answer and the text after it the kind of receipt
    // delivered: "success/garbage" is a completed purchase with a receipt that cannot be read.
    const char* answer;
    std::vector<std::string> trace;
    int count;
    std::vector<std::string> reports;
    bool crashReport;
};

TEST_F(IAPServiceBaseTest, EachStoreAnswerEndsThePurchaseInOrderWithItsReports)
{
    const std::vector<std::string> rejected = {"BuyStart:coin_100", "Over:coin_100:0", "BuyEnd:coin_100:0",
                                               "Failed:coin_100:SignatureInvalid"};
    // The order of the last events depends on the outcome. A granted purchase sends BuyEnd and
    // then Over; a failed one sends Over, BuyEnd and then Failed with the reason. The product's
    // report is "iap_" plus the store id with its dots replaced, so "qv.a.iapc.coin_100" gives
    // "iap_qv_a_iapc_coin_100".
    const PurchaseCase cases[] = {
        {"success",
         {"BuyStart:coin_100", "Receipt:qv.a.iapc.coin_100", "BuyEnd:coin_100:1", "Over:coin_100:1"},
         1,
         {"first_iap", "iap_qv_a_iapc_coin_100"},
         false},
        {"UserCancelled",
         {"BuyStart:coin_100", "Over:coin_100:0", "BuyEnd:coin_100:0", "Failed:coin_100:UserCancelled"},
         0,
         {"iap_ret_false"},
         false},
        {"PaymentDeclined",
         {"BuyStart:coin_100", "Over:coin_100:0", "BuyEnd:coin_100:0", "Failed:coin_100:PaymentDeclined"},
         0,
         {"iap_ret_false"},
         false},
        // A receipt that does not check out grants nothing, whatever is wrong with it.
        {"success/none", rejected, 0, {"iap_ret_false"}, true},
        {"success/bad_signature", rejected, 0, {"iap_ret_false"}, true},
        {"success/garbage", rejected, 0, {"iap_ret_false"}, true},
        {"success/truncated", rejected, 0, {"iap_ret_false"}, true},
        {"success/other_product", rejected, 0, {"iap_ret_false"}, true},
    };
    for (const PurchaseCase& c : cases)
    {
        SCOPED_TRACE(c.answer);
        // Without this a success in an earlier row would leave a paying user behind, and both the
        // count and the "first_iap" report would be wrong for the next row.
        Engine::PreferenceStore::Default().DeleteKey(IAPModel::kPreferenceKey);
        store->Install();
        MakeService();
        Start();
        store->store->QueueAnswer(c.answer);
        iap->Buy("coin_100", "");
        AwaitEnd();
        EXPECT_EQ(iap->trace, c.trace);
        EXPECT_EQ(iap->PurchaseCount(), c.count);
        EXPECT_EQ(IAPModel::Load().PurchaseCount(), c.count);
        EXPECT_EQ(IAPModel::Load().IsIapUser(), c.count > 0);
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_EQ(!Calls("crash", "RecordException").empty(), c.crashReport);
        EXPECT_EQ(iap->CurrentBuyingProductId(), "");
        // Every delivered purchase is finished with the store, granted or not.
        EXPECT_EQ(store->store->Confirmed(), std::string(c.answer).rfind("success", 0) == 0 ? 1 : 0);
    }
}

TEST_F(IAPServiceBaseTest, SecondPurchaseReportsOnlyTheProductAndCountsTwo)
{
    Start();
    iap->Buy("coin_100", "");
    AwaitEnd();
    iap->trace.clear();
    recorder->Clear();
    iap->Buy("coin_100", "");
    AwaitEnd();
    EXPECT_EQ(iap->PurchaseCount(), 2);
    // "first_iap" belongs to the first purchase alone; the stored record already marks this user
    // as paying.
    EXPECT_EQ(Reports(), std::vector<std::string>{"iap_qv_a_iapc_coin_100"});
    EXPECT_EQ(IAPModel::Load().ToJson(), R"({"isIapUser":true,"buyCount":2,"PurchaseCount":2})");
}

TEST_F(IAPServiceBaseTest, BuyThatCannotReachTheStoreEndsAtOnce)
{
    // Before the store has answered its start.
    iap->Buy("coin_100", "");
    EXPECT_EQ(iap->trace, std::vector<std::string>{"BuyEnd:coin_100:0"});

    Start();
    iap->Buy("nope", "");
    // Configured but not sold by the store: the service also hears the end.
    iap->Buy("ghost", "");
    // Neither product gets a BuyStart. "nope" is not in the settings, so only BuyEnd is sent;
    // "ghost" is, so Over comes before it. No frames are pumped: these ends happen inside Buy.
    EXPECT_EQ(iap->trace, (std::vector<std::string>{"BuyEnd:nope:0", "Over:ghost:0", "BuyEnd:ghost:0"}));
    EXPECT_EQ(store->store->PurchasesStarted(), 0);
}

TEST_F(IAPServiceBaseTest, FailureForAProductTheCatalogueLacksEndsThePurchaseInProgress)
{
    Start();
    // Holding the answers keeps coin_100 in progress, so the failure sent for an unknown id is
    // charged to that purchase and carries its name.
    store->store->SetHoldAnswers(true);
    iap->Buy("coin_100", "");
    store->store->SendPurchaseFailed("qv.a.iapc.unknown", PurchaseFailureReason::Unknown);
    AwaitEnd();
    EXPECT_EQ(iap->trace, (std::vector<std::string>{"BuyStart:coin_100", "Over:coin_100:0",
                                                    "BuyEnd:coin_100:0", "Failed:coin_100:Unknown"}));
    EXPECT_EQ(iap->CurrentBuyingProductId(), "");
    EXPECT_FALSE(Calls("crash", "RecordException").empty());

    // With nothing in progress the name is empty.
    iap->trace.clear();
    store->store->SendPurchaseFailed("qv.a.iapc.unknown", PurchaseFailureReason::Unknown);
    AwaitEnd();
    EXPECT_EQ(iap->trace, (std::vector<std::string>{"Over::0", "BuyEnd::0", "Failed::Unknown"}));
}

TEST_F(IAPServiceBaseTest, PurchaseDeliveredAgainIsConfirmedWithoutASecondGrant)
{
    Start();
    // The store loses the confirmation and can therefore deliver the same purchase again.
    store->store->SetConfirmsLost(true);
    iap->Buy("coin_100", "");
    AwaitEnd();
    ASSERT_EQ(iap->PurchaseCount(), 1);
    iap->trace.clear();
    recorder->Clear();

    store->store->Redeliver();
    // The second delivery leaves nothing in the trace to wait for, so the store's count of
    // confirmations is the signal: one for the purchase and one for the repeat.
    ASSERT_TRUE(TestSupport::PumpFrames([&] { return store->store->Confirmed() == 2; }));
    EXPECT_TRUE(iap->trace.empty());
    EXPECT_EQ(iap->PurchaseCount(), 1);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(LogContains("was granted before; confirmed again, nothing granted"));
}

TEST_F(IAPServiceBaseTest, RestoreOnAFreshDeviceHandsBackTheReceiptAndGrantsNothing)
{
    Start();
    iap->Buy("noads", "");
    AwaitEnd();
    ASSERT_EQ(Count("BuyEnd:noads:1"), 1u);
    // The purchase in progress carried the setting's own category.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"first_iap", "iap_qv_a_iapc_noads"}));

    // A new device on the same account: empty preferences, the store's file kept.
    Engine::PreferenceStore::Default().DeleteAll();
    store->Install();
    MakeService();
    recorder->Clear();
    // Start would clear the trace, and the restore entry is what this test checks.
    iap->Initialize("uid-1", "com.vorn.test", "idfv", true);
    ASSERT_TRUE(TestSupport::PumpFrames([&] { return Count("Restored:1") > 0; }));
    EXPECT_EQ(iap->trace, std::vector<std::string>{"Restored:1"});
    EXPECT_TRUE(iap->HasVerifiedReceipt("noads"));
    EXPECT_FALSE(iap->HasVerifiedReceipt("coin_100"));
    // A restored receipt marks the user as paying but is not counted as a purchase, so the flag
    // can be true with a count of 0.
    EXPECT_EQ(iap->PurchaseCount(), 0);
    EXPECT_TRUE(IAPModel::Load().IsIapUser());
    EXPECT_TRUE(Reports().empty());
    // Owned already: the store refuses a second purchase.
    iap->Buy("noads", "");
    AwaitEnd();
    EXPECT_EQ(Count("Failed:noads:DuplicateTransaction"), 1u);
}

TEST_F(IAPServiceBaseTest, StartFailureLeavesEveryBuyFailing)
{
    store->store->SetInitFailure(Platform::InitializationFailureReason::NoProductsAvailable);
    // Start is of no use here, since it also waits for a successful restore. A failed start is
    // still reported, as false.
    iap->Initialize("uid-1", "com.vorn.test", "idfv", true);
    ASSERT_TRUE(TestSupport::PumpFrames([&] { return initResult.has_value(); }));
    EXPECT_FALSE(*initResult);
    EXPECT_FALSE(iap->IsInitialized());
    EXPECT_TRUE(LogContains("--- IAP Initialized Fail: NoProductsAvailable"));
    iap->Buy("coin_100", "");
    EXPECT_EQ(iap->trace, std::vector<std::string>{"BuyEnd:coin_100:0"});
}

TEST_F(IAPServiceBaseTest, BrokenProductFileMeansNoPurchases)
{
    for (const char* text : {"", "[1]", R"({"products": []})", R"({"products": [{"price": 1}]})"})
    {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Install is called.
        std::ofstream(store->options.productFile) << text;
        store->Install();
        MakeService();
        initResult.reset();
        iap->Initialize("uid-1", "com.vorn.test", "idfv", true);
        ASSERT_TRUE(TestSupport::PumpFrames([&] { return initResult.has_value(); }));
        EXPECT_FALSE(*initResult);
        EXPECT_TRUE(LogContains("purchases are not available"));
    }
}

TEST_F(IAPServiceBaseTest, PricesFallBackToTheSettingsUntilTheStoreKnowsThem)
{
    EXPECT_EQ(iap->GetLocalizedPriceString("coin_100"), "Loading");
    // No frame has run after this call, so the store's answer is still to come and the prices come
    // from the settings: 4.99 becomes "$4.99". A name missing from the settings stays at "Loading"
    // or "$0".
    iap->Initialize("uid-1", "com.vorn.test", "idfv", true);
    // Catalogue built, store not answered yet.
    EXPECT_EQ(iap->GetLocalizedPriceString("coin_100"), "$0.99");
    EXPECT_EQ(iap->GetLocalizedPriceString("ghost"), "$4.99");
    EXPECT_EQ(iap->GetLocalizedPriceString("nope"), "Loading");
    EXPECT_EQ(iap->GetProductPriceString("nope"), "$0");
    EXPECT_EQ(iap->GetInfo("coin_100")->CurrencyCode(), "$");
    ASSERT_TRUE(TestSupport::PumpFrames([&] { return initResult.has_value(); }));

    // The store now sells the coin pack alone, in another currency. Its own price text replaces
    // the configured one, while the other two products keep their settings' prices.
    store->WriteProducts(nlohmann::json::array(
        {{{"id", "qv.a.iapc.coin_100"}, {"price", 1.09}, {"price_text", "1,09 €"}, {"currency", "EUR"}}}));
    store->Install();
    MakeService();
    Start();
    EXPECT_EQ(iap->GetLocalizedPriceString("coin_100"), "1,09 €");
    EXPECT_EQ(iap->GetProductPriceString("coin_100"), "1,09 €");
    EXPECT_DOUBLE_EQ(iap->GetProductPrice("coin_100"), 1.09);
    EXPECT_EQ(iap->GetInfo("coin_100")->CurrencyCode(), "EUR");
    // Not sold by the store now: the configured price.
    EXPECT_EQ(iap->GetLocalizedPriceString("noads"), "$6.99");
    EXPECT_EQ(iap->GetProductPriceString("noads"), "$6.99");
    EXPECT_DOUBLE_EQ(iap->GetProductPrice("ghost"), 4.99);
    // Settings order, whatever the ids.
    auto all = iap->GetAllProductInfos();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Name(), "coin_100");
    EXPECT_EQ(all[2]->Name(), "ghost");
    EXPECT_EQ(all[1]->Category(), "Shop");
    EXPECT_EQ(all[0]->Category(), "Store");
    EXPECT_EQ(store->store->AccountId(), "uid-1");
}

TEST(IAPModelTest, StoredTextsOfTheWrongShapeGiveANewRecord)
{
    // One member of the wrong type or a negative count discards the whole record, and text that
    // cannot be parsed gives an empty record instead of an exception.
    for (const char* text : {"", "null", "[]", "7", R"({"buyCount": "2"})", R"({"buyCount": -1})",
                             R"({"isIapUser": 1})", "{broken"})
    {
        SCOPED_TRACE(text);
        IAPModel model = IAPModel::FromJson(text);
        EXPECT_EQ(model.PurchaseCount(), 0);
        EXPECT_FALSE(model.IsIapUser());
    }
    // The count alone makes a paying user; unknown members are ignored.
    IAPModel model = IAPModel::FromJson(R"({"PurchaseCount": 3, "other": 1})");
    EXPECT_EQ(model.PurchaseCount(), 3);
    EXPECT_TRUE(model.IsIapUser());
}
} // namespace
