#include "Platform/Billing/LocalTestStore.h"

#include "Platform/Settings/PlatformSettings.h"
#include "Support/TempDir.h"
#include "Support/TestSigningKeys.h"

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <nlohmann/json.hpp>

namespace
{
using namespace Platform;

// What the buyer's side heard, in order, from the store's thread.
class RecordingListener : public IStoreListener
{
public:
    ProcessingResult answer = ProcessingResult::Pending;

    void OnInitialized(std::shared_ptr<IStoreController>,
                       std::shared_ptr<IGooglePlayStoreExtensions>) override
    {
        Add("init");
    }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string&) override
    {
        Add(std::string("init-failed:") + ToString(reason));
    }
    ProcessingResult ProcessPurchase(const StoreProduct& purchased) override
    {
        {
            std::lock_guard lock(_mutex);
            purchases.push_back(purchased);
        }
        Add("purchase:" + purchased.definition.id + (purchased.hasReceipt ? "" : ":no-receipt"));
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override
    {
        Add("failed:" + product.definition.id + ":" + ToString(reason));
    }

    // Waits (bounded) until n calls have been heard; their list.
    std::vector<std::string> WaitFor(size_t n)
    {
        std::unique_lock lock(_mutex);
        _heard.wait_for(lock, std::chrono::seconds(5), [&] { return calls.size() >= n; });
        return calls;
    }

    std::vector<std::string> calls;
    std::vector<StoreProduct> purchases;

private:
    void Add(std::string call)
    {
        {
            std::lock_guard lock(_mutex);
            calls.push_back(std::move(call));
        }
        _heard.notify_all();
    }
    std::mutex _mutex;
    std::condition_variable _heard;
};

class LocalTestStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        keys = TestSupport::MakeSigningKeys();
        options = {dir / "test_store.json", dir / "elsewhere" / "purchases.json"};
        std::ofstream(options.productFile) << nlohmann::json{
            {"signing_key", keys.privateKey},
            {"products",
             {{{"id", "coins"},
               {"price", 0.99},
               {"price_text", "$0.99"},
               {"currency", "USD"},
               {"title", "Coins"}},
              {{"id", "noads"}, {"price", 6.99}, {"price_text", "$6.99"}, {"currency", "USD"}}}}};
        builder.AddProduct("coins", StoreProductType::Consumable, {{kGooglePlayStore, "coins"}});
        builder.AddProduct("noads", StoreProductType::NonConsumable, {{kGooglePlayStore, "noads"}});
        builder.AddProduct("unsold", StoreProductType::Consumable, {});
    }
    void TearDown() override { PlatformSettings::Reset(); }

    // A store over the test's files, started; the listener has heard its start.
    template <class Store = LocalTestStore>
    std::shared_ptr<Store> Start(std::shared_ptr<RecordingListener>& heard)
    {
        heard = std::make_shared<RecordingListener>();
        auto store = std::make_shared<Store>(options);
        store->Initialize(heard, builder);
        heard->WaitFor(1);
        return store;
    }

    EngineTest::TempDir dir;
    TestSupport::SigningKeys keys;
    LocalTestStore::Options options;
    ConfigurationBuilder builder;
};

TEST_F(LocalTestStoreTest, HeadlessAnswersComeFromThePlatformSettingsInTurn)
{
    PlatformSettings::Set("store_answers", nlohmann::json::array({"UserCancelled", "PaymentDeclined@5"}));
    PlatformSettings::Set("store_answer", "success/none");
    std::shared_ptr<RecordingListener> heard;
    auto store = Start(heard);
    for (int i = 0; i < 3; ++i)
        store->InitiatePurchase("coins");
    EXPECT_EQ(heard->WaitFor(4),
              (std::vector<std::string>{"init", "failed:coins:UserCancelled", "failed:coins:PaymentDeclined",
                                        "purchase:coins:no-receipt"}));
}

TEST_F(LocalTestStoreTest, RefusesWhatItCannotSell)
{
    std::shared_ptr<RecordingListener> heard;
    auto store = Start<ScriptedTestStore>(heard);
    store->InitiatePurchase("unsold");
    store->InitiatePurchase("missing");
    store->SetHoldAnswers(true);
    store->InitiatePurchase("coins");
    store->InitiatePurchase("noads");
    EXPECT_EQ(heard->WaitFor(4), (std::vector<std::string>{"init", "failed:unsold:ProductUnavailable",
                                                           "failed:missing:ProductUnavailable",
                                                           "failed:noads:ExistingPurchasePending"}));
    EXPECT_FALSE(store->WithID("unsold")->availableToPurchase);
    EXPECT_EQ(store->WithID("coins")->metadata->localizedTitle, "Coins");
}

TEST_F(LocalTestStoreTest, UnconfirmedPurchasesAreDeliveredAgainAtTheNextStart)
{
    std::shared_ptr<RecordingListener> heard;
    {
        auto store = Start<ScriptedTestStore>(heard);
        store->QueueAnswer("success");
        store->QueueAnswer("pending");
        store->QueueAnswer("success");
        store->InitiatePurchase("coins");
        store->InitiatePurchase("coins");
        store->InitiatePurchase("noads");
        heard->WaitFor(3);
        // The first is confirmed; the ad-free pass is owned but not confirmed; one waits for its
        // payment.
        store->ConfirmPendingPurchase(heard->purchases.at(0));
        EXPECT_EQ(heard->calls, (std::vector<std::string>{"init", "purchase:coins", "purchase:noads"}));
    }
    // Kept outside the game's data folder, owner-only.
    auto perms = std::filesystem::status(options.stateFile).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    auto store = Start<ScriptedTestStore>(heard);
    auto calls = heard->WaitFor(3);
    std::sort(calls.begin() + 1, calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "purchase:coins", "purchase:noads"}));
    EXPECT_TRUE(store->WithID("noads")->hasReceipt);
    EXPECT_FALSE(store->WithID("coins")->hasReceipt);
    store->InitiatePurchase("noads");
    EXPECT_EQ(heard->WaitFor(4).back(), "failed:noads:DuplicateTransaction");
}

TEST_F(LocalTestStoreTest, BrokenFilesAreReportedAndSetAside)
{
    std::filesystem::create_directories(options.stateFile.parent_path());
    std::ofstream(options.stateFile) << "{not json";
    std::shared_ptr<RecordingListener> heard;
    auto store = Start(heard);
    EXPECT_EQ(heard->calls.front(), "init");
    bool aside = false;
    for (const auto& entry : std::filesystem::directory_iterator(options.stateFile.parent_path()))
        aside = aside || entry.path().filename().string().rfind("purchases.json.unreadable-", 0) == 0;
    EXPECT_TRUE(aside);

    for (const char* text : {"", "[]", R"({"products": {}})", R"({"products": [{"price": 1}]})"})
    {
        SCOPED_TRACE(text);
        std::ofstream(options.productFile) << text;
        Start(heard);
        EXPECT_EQ(heard->calls, std::vector<std::string>{"init-failed:NoProductsAvailable"});
    }
}
} // namespace
