/*
 * Buys the packaged products from a scripted store and checks what a purchase changes in the
 * record, the SDK model, the callbacks, the log and the files on disk. StartGame loads the data,
 * attaches the handlers and begins the store's initialisation; the answers come over later frames,
 * so AwaitReady and Buy pump until the fixture's counters move. A second group of tests runs the
 * same steps in child processes that are killed during the grant and then started again. A
 * separate test compares the packaged product lists with each other.
 */
#include "GameData/IAP/GamePurchases.h"

#include "Engine/Core/Application.h"
#include "Engine/Crypto/Ed25519.h"
#include "Engine/Storage/PersistentData.h"
#include "GameData/GameStateFixture.h"
#include "GameData/IAP/IAPConfig.h"
#include "GameData/Player/PlayerRecordWriter.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "GameServices/VornSDKService.h"
#include "Support/ForkAndKill.h"
#include "Support/PumpFrames.h"
#include "Support/TestStoreFixture.h"
#include "Vorn.Runtime/IAP/IAPServiceBase.h"
#include "Vorn.Runtime/Settings/VornResources.h"
#include "Vorn.Runtime/Settings/VornServicesConfig.h"
#include "VornFramework/UI/CheckBannerSafeArea.h"
#include "VornSDK/VornIAP.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKModel.h"

#include <fstream>

namespace
{
using Vorn::VornSDK;
using VornFramework::VornSDKService;
using IAPHub = Vorn::VornSDK::Callbacks::IAP;

nlohmann::json PackagedStoreProducts()
{
    std::ifstream in(std::filesystem::path(Engine::Application::AssetsPath()) / "platform" /
                     "test_store.json");
    return nlohmann::json::parse(in).at("products");
}

// The game's purchase handling over the packaged product data and a store of the test's own.
class GamePurchasesTest : public GameDataTest::GameStateFixture
{
protected:
    void SetUp() override
    {
        GameStateFixture::SetUp();
        // Drops the loaded table so that it is read anew; one test erases a row from it, which
        // would otherwise carry over.
        IAPConfig::Unload();
        // The store goes up before StartGame, whose last call starts looking for it.
        store.emplace(PackagedStoreProducts());
        StartGame();
    }

    void TearDown() override
    {
        // The hub handlers capture the fixture, so they are detached while the fixture and its
        // store still exist.
        StopGame();
        store.reset();
        VornFramework::MainLevelHooks::Reset();
        GameStateFixture::TearDown();
    }

    // What a start of the game does for purchases, up to the store's answer.
    void StartGame()
    {
        // The record is loaded before anything can be delivered, since a purchase left over from
        // an earlier run is credited to it.
        Data().InitGameData(nullptr);
        VornFramework::GamePurchases::Install();
        IAPHub::OnIAPInitStart.Add(&VornSDKService::OnIAPInitStart);
        IAPHub::OnPurchaseStart.Add(&VornSDKService::OnPurchaseStart);
        IAPHub::OnPurchaseEnd.Add(&VornSDKService::OnPurchaseEnd);
        IAPHub::OnPurchaseFailed.Add(&VornSDKService::OnPurchaseFailed);
        IAPHub::OnIAPRestored.Add(&VornSDKService::OnIAPRestored);
        // Counts failed purchases as well, since the flag is ignored; Buy relies on this to return
        // after a refusal.
        IAPHub::OnPurchaseEnd.Add([this](const std::string&, bool) { ++ends; });
        IAPHub::OnIAPRestored.Add([this](bool, const std::string&) { ++restores; });
        VornSDKService::OnIAPSuccessEvent.Add([this](const Vorn::ProductInfo& p)
                                              { successes.push_back(p.Name()); });
        // Comes last so that every handler is attached before the store can answer.
        VornSDK::InitIAP("uid-1", "com.vorn.quorvelantix", "idfv");
    }

    void AwaitReady()
    {
        // Being ready is not enough: the restore has to be reported too, because it may change the
        // ad-free state. A failed ASSERT ends only this helper, and the test goes on.
        ASSERT_TRUE(TestSupport::PumpFrames([&] { return VornSDK::IsIAPReady() && restores > 0; }));
    }

    // Every handler StartGame adds is cleared here. Without that, a second StartGame would add
    // them again and one purchase would be counted twice.
    void StopGame()
    {
        for (auto* hub : {&IAPHub::OnPurchaseEnd})
            hub->Clear();
        IAPHub::OnIAPInitStart.Clear();
        IAPHub::OnPurchaseStart.Clear();
        IAPHub::OnPurchaseFailed.Clear();
        IAPHub::OnIAPRestored.Clear();
        VornSDKService::OnIAPSuccessEvent.Clear();
        Vorn::IAPServiceCore::SetGrantStepProbe(nullptr);
        VornSDK::ResetPurchases();
    }

    void Buy(const std::string& name)
    {
        // Taken before the call because a purchase can be answered inside it; reading the counter
        // afterwards would wait for an end that has already passed.
        const int before = ends;
        VornSDK::Purchase(name, "Store", nullptr);
        ASSERT_TRUE(TestSupport::PumpFrames([&] { return ends > before; }));
    }

    std::optional<TestSupport::TestStore> store;
    int ends = 0;
    int restores = 0;
    std::vector<std::string> successes;
};

TEST_F(GamePurchasesTest, CoinPackIsCreditedOnceAsPurchasedCoins)
{
    AwaitReady();
    const int coins = Record().Coin();
    Buy("iap_coin_099");
    EXPECT_EQ(Record().Coin(), coins + 100);
    // Bought coins are also counted on their own, so this starts at 0 whatever the opening balance
    // in Coin() is.
    EXPECT_EQ(Record().IapCoin(), 100);
    EXPECT_DOUBLE_EQ(Record().PayMoney(), 0.99);
    EXPECT_TRUE(Record().IsPayer());
    EXPECT_FALSE(Record().NoAD());
    EXPECT_TRUE(IAPConfig::HasBuyedProduct(IAPConfig::Instance()->GetProduct("qv.a.iapc.coin_099")));
    EXPECT_EQ(successes, std::vector<std::string>{"iap_coin_099"});
    EXPECT_EQ(Vorn::IAPModel::Load().PurchaseCount(), 1);
    // The receipt is kept in the SDK model, and nowhere in the log.
    ASSERT_EQ(Vorn::VornSDKModel::Instance().Purchased().size(), 1u);
    const std::string receipt = Vorn::VornSDKModel::Instance().Purchased().front().receipt;
    EXPECT_FALSE(receipt.empty());
    // A piece from inside the receipt is searched for, so a line that quotes it without its
    // beginning or end is found as well. The receipt has to be longer than 20 characters, or
    // substr has nothing to give.
    for (const std::string& line : LogLines())
        EXPECT_EQ(line.find(receipt.substr(20, 24)), std::string::npos) << line;
    // Everything the grant changed is on disk.
    EXPECT_EQ(nlohmann::json::parse(CommittedText(VornFramework::PlayerDataV2::SAVE_KEY))["iapCoin"], 100);
    EXPECT_EQ(CommittedText(Vorn::IAPModel::kPreferenceKey),
              R"({"isIapUser":true,"buyCount":1,"PurchaseCount":1})");
}

TEST_F(GamePurchasesTest, AdFreePassSwitchesTheGameAndTheSdkToAdFree)
{
    AwaitReady();
    // Starts above zero so that the 0 checked below shows that the purchase removed the banner's
    // space.
    VornFramework::CheckBannerSafeArea::BannerHeight = 150.0f;
    const int coins = Record().Coin();
    Buy("iap_noads_699");
    EXPECT_TRUE(Record().NoAD());
    EXPECT_TRUE(Vorn::VornSDKModel::Instance().IsNoAds());
    EXPECT_EQ(VornFramework::CheckBannerSafeArea::BannerHeight, 0.0f);
    EXPECT_EQ(Record().Coin(), coins);
    EXPECT_DOUBLE_EQ(Record().PayMoney(), 6.99);
    EXPECT_EQ(successes, std::vector<std::string>{"iap_noads_699"});
}

TEST_F(GamePurchasesTest, FreshDataFolderGetsTheAdFreePassBackFromTheStoreAndNothingElse)
{
    AwaitReady();
    Buy("iap_noads_699");
    Buy("iap_coin_099");
    StopGame();
    // Another device, or the game's data cleared: the store's own file stays.
    Vorn::VornSDKModel::Instance().ClearData();
    // The deletion is flushed so that the second start finds no old record on disk.
    Prefs().DeleteAll();
    Prefs().Flush();
    store->Install();
    // Without this reset the first start's restore would satisfy AwaitReady, and the checks could
    // run before the second restore.
    restores = 0;
    StartGame();
    AwaitReady();
    EXPECT_TRUE(Record().NoAD());
    // The coin pack is a consumable and does not come back. The restored pass adds neither money
    // nor a purchase count, and the two successes are those of the original purchases.
    EXPECT_EQ(Record().IapCoin(), 0);
    EXPECT_DOUBLE_EQ(Record().PayMoney(), 0.0);
    EXPECT_EQ(Vorn::IAPModel::Load().PurchaseCount(), 0);
    EXPECT_TRUE(successes.size() == 2u);
}

TEST_F(GamePurchasesTest, FailedPurchaseShowsTheToastAndCreditsNothing)
{
    std::vector<std::string> tips;
    VornFramework::MainLevelHooks::SetShowTip([&](const std::string& text) { tips.push_back(text); });
    AwaitReady();
    // One answer for each Buy below: a cancelled purchase, and a success whose signature does not
    // verify. Both must end the same way for the player, with the toast and no credit.
    store->store->QueueAnswer("UserCancelled");
    store->store->QueueAnswer("success/bad_signature");
    Buy("iap_coin_099");
    Buy("iap_coin_099");
    EXPECT_EQ(tips, std::vector<std::string>(2, "Purchase failed. Please try again later."));
    EXPECT_EQ(Record().IapCoin(), 0);
    EXPECT_FALSE(Record().IsPayer());
    EXPECT_TRUE(successes.empty());
}

TEST_F(GamePurchasesTest, ConsumableWithoutATableRowPaysAndFlagsButGrantsNothing)
{
    AwaitReady();
    // Relies on the coin pack being the fourth row; if the table is reordered, this erases another
    // product and the test checks the wrong case. The amount paid is still 0.99 afterwards, so it
    // does not come from the erased row.
    IAPConfig::Instance()->Products.erase(IAPConfig::Instance()->Products.begin() + 3);
    Buy("iap_coin_099");
    EXPECT_EQ(Record().IapCoin(), 0);
    EXPECT_DOUBLE_EQ(Record().PayMoney(), 0.99);
    EXPECT_TRUE(Record().IsPayer());
    // The purchase is also flagged under the product's name, and that happens even when there is
    // no reward to grant.
    EXPECT_EQ(Prefs().GetInt("iap_coin_099"), 1);
    EXPECT_EQ(successes, std::vector<std::string>{"iap_coin_099"});
}

TEST_F(GamePurchasesTest, PricesFallBackWhenTheProductIsUnknown)
{
    EXPECT_EQ(VornSDKService::GetProductPriceString(""), "$0");
    EXPECT_EQ(VornSDKService::GetProductPriceString("iap_missing"), "$0");
    EXPECT_EQ(VornSDKService::GetProductCurrencyCode("iap_missing"), "USD");
    EXPECT_EQ(VornSDKService::GetProductPrice(""), 0.0);
    // Known, the store not answered yet: the configured price.
    EXPECT_EQ(VornSDKService::GetProductPriceString("iap_coin_499"), "$4.99");
    // Before the store answers, the code is the configured "$"; afterwards it is the store's
    // "USD". The price text is the same both times, so the code is what tells the two states
    // apart.
    EXPECT_EQ(VornSDKService::GetProductCurrencyCode("iap_coin_499"), "$");
    AwaitReady();
    EXPECT_EQ(VornSDKService::GetProductPriceString("iap_coin_499"), "$4.99");
    EXPECT_EQ(VornSDKService::GetProductCurrencyCode("iap_coin_499"), "USD");
    EXPECT_DOUBLE_EQ(VornSDKService::GetProductPrice("iap_coin_1999"), 19.99);
}

TEST_F(GamePurchasesTest, PurchaseCallbackHearsItsOwnPurchaseOnce)
{
    std::vector<std::string> heard;
    auto callback = [&](const std::string& name, bool ok) { heard.push_back(name + (ok ? ":1" : ":0")); };
    // Not ready yet: answered at once, the store not asked.
    VornSDK::Purchase("iap_coin_099", "Store", callback);
    // No frame has been pumped since the game was started, so the refusal arrives within the call
    // itself.
    EXPECT_EQ(heard, std::vector<std::string>{"iap_coin_099:0"});
    EXPECT_EQ(store->store->PurchasesStarted(), 0);
    AwaitReady();
    VornSDK::Purchase("iap_coin_099", "Store", callback);
    ASSERT_TRUE(TestSupport::PumpFrames([&] { return heard.size() == 2; }));
    // A later purchase without a callback of its own does not reach the old one.
    Buy("iap_coin_499");
    EXPECT_EQ(heard, (std::vector<std::string>{"iap_coin_099:0", "iap_coin_099:1"}));
    // An unknown product id is refused through the return value.
    EXPECT_FALSE(VornSDK::PurchaseById("qv.a.iapc.unknown", "Store", callback));
    EXPECT_TRUE(VornSDK::PurchaseById("qv.a.iapc.coin_999", "Store", nullptr));
}

// The three product lists (the game's table, the SDK settings, the services config) and the
// local store's file describe the same products; the store's key signs what the settings' key
// verifies.
TEST(ProductDataTest, PackagedProductListsAgree)
{
    // Both lists are loaded anew, so the comparison is of the packaged data and not of a copy
    // changed by an earlier test.
    IAPConfig::Unload();
    Vorn::VornSettings::Unload();
    const IAPConfig* table = IAPConfig::Instance();
    ASSERT_NE(table, nullptr);
    const auto& settings = Vorn::VornSettings::Instance().Products;
    auto services =
        Vorn::VornServicesConfig::Parse(Vorn::VornResources::LoadText("vorn_services").value_or(""));
    ASSERT_TRUE(services && services->products);
    std::ifstream in(std::filesystem::path(Engine::Application::AssetsPath()) / "platform" /
                     "test_store.json");
    const nlohmann::json storeFile = nlohmann::json::parse(in);

    // The sizes are asserted first because the loop indexes all three lists with the same i.
    ASSERT_EQ(table->Products.size(), settings.size());
    ASSERT_EQ(services->products->size(), settings.size());
    int adFree = 0;
    // The table, the settings and the services config must agree row by row, so their order
    // matters. The store's file is searched by id and may be ordered freely.
    for (size_t i = 0; i < settings.size(); ++i)
    {
        const IAPProduct& row = table->Products[i];
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(settings[i].ProductName, row.Name);
        EXPECT_EQ(settings[i].GooglePlayProductId, row.AndroidID);
        EXPECT_EQ(settings[i].AppStoreProductId, row.IOSID);
        EXPECT_EQ(settings[i].Type, static_cast<int>(row.Type));
        EXPECT_DOUBLE_EQ(settings[i].Price, row.Price);
        EXPECT_EQ((*services->products)[i], row.AndroidID);
        const auto& sold = storeFile["products"];
        auto it =
            std::find_if(sold.begin(), sold.end(), [&](const auto& p) { return p["id"] == row.AndroidID; });
        ASSERT_NE(it, sold.end());
        EXPECT_DOUBLE_EQ((*it)["price"].get<double>(), row.Price);
        adFree += row.IsRemoveAD() ? 1 : 0;
        // The ad-free row is the one the restore looks for; every other row grants something.
        EXPECT_EQ(row.IsRemoveAD(), row.Name == VornSDKService::kAdFreeProductName);
        EXPECT_EQ(row.IsRemoveAD(), row.Rewards.empty());
    }
    EXPECT_EQ(adFree, 1);
    // Signs with the store's key and verifies with the one in the settings. If only one of the
    // pair is replaced, this fails with a clear cause, where otherwise each purchase would fail
    // its receipt check.
    auto signature = Engine::Ed25519::Sign(storeFile["signing_key"].get<std::string>(), "probe");
    ASSERT_TRUE(signature);
    EXPECT_TRUE(
        Engine::Ed25519::Verify(Vorn::VornSettings::Instance().ReceiptPublicKey, "probe", *signature));
}

// A purchase killed at each step of its grant, then the next start of the game: the coin pack is
// credited exactly once whatever the step.
class PurchaseKillTest : public GamePurchasesTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // Skips the set-up of GamePurchasesTest on purpose: the parent only prepares the store, and
    // the game is started in the child processes.
    void SetUp() override
    {
        GameStateFixture::SetUp();
        IAPConfig::Unload();
        store.emplace(PackagedStoreProducts());
    }
    // The parent never started the game, so there is nothing to stop here.
    void TearDown() override
    {
        store.reset();
        GameStateFixture::TearDown();
    }

    // One run of the game in a child: a start, and a purchase when asked; the probe kills it at
    // the step. The run ends once the store has nothing left to deliver.
    void RunGame(bool buy, const std::string& killAt)
    {
        // The last argument says whether a kill is expected. The result is true when the child
        // ended that way, so it is also true for a run that finishes by itself with an empty step.
        const bool killed = TestSupport::RunInChild(
            [&]
            {
                // The parent's store has no thread in the child: it must never be released here.
                new std::shared_ptr<Platform::ScriptedTestStore>(store->store);
                store->Install();
                // Set before the start so that it also sees a purchase delivered during start-up.
                // An empty killAt matches no step, so that run goes through.
                Vorn::IAPServiceCore::SetGrantStepProbe(
                    [killAt](const char* step)
                    {
                        if (killAt == step)
                            TestSupport::KillSelf();
                    });
                StartGame();
                TestSupport::PumpFrames([&] { return VornSDK::IsIAPReady() && restores > 0; });
                if (buy)
                    Buy("iap_coin_099");
                // A purchase delivered again is done with once the store has been told.
                TestSupport::PumpFrames([&] { return store->store->Confirmed() > 0; }, 0.5);
                // The order matters: the record's writer has to hand over its last write before
                // the flush puts it on disk.
                VornFramework::PlayerRecordWriter::WaitIdle();
                Prefs().Flush();
            },
            !killAt.empty());
        ASSERT_TRUE(killed);
    }
};

TEST_P(PurchaseKillTest, CoinPackIsCreditedExactlyOnce)
{
    const std::filesystem::path previous = Engine::PersistentData::Path();
    EngineTest::TempDir folder;
    // The default store is closed before the folder changes, so that the next use opens the file
    // in the temporary folder and not the previous one.
    Engine::PreferenceStore::CloseDefault();
    Engine::PersistentData::SetOverride(folder.Path());

    // The first run buys and dies at the given step. The second buys nothing: it has to finish the
    // grant from what the store delivers again and from what is on disk. With no kill the first
    // run completes, and the second must not credit the 100 coins again.
    RunGame(true, GetParam());
    RunGame(false, "");

    Engine::PreferenceStore reader(folder / "preferences.db");
    auto record = nlohmann::json::parse(reader.GetString(VornFramework::PlayerDataV2::SAVE_KEY, "{}"));
    // Missing values read as 0, so a lost grant shows as 0 and a doubled one as 200.
    EXPECT_EQ(record.value("iapCoin", 0), 100);
    EXPECT_DOUBLE_EQ(record.value("payMoney", 0.0), 0.99);
    EXPECT_EQ(Vorn::IAPModel::FromJson(reader.GetString(Vorn::IAPModel::kPreferenceKey)).PurchaseCount(), 1);
    // The store has also been told, so a third start would get nothing delivered.
    EXPECT_TRUE(Platform::TestStoreState::Read(store->options.stateFile).unconfirmed.empty());

    Engine::PreferenceStore::CloseDefault();
    Engine::PersistentData::SetOverride(previous);
}

// The empty step is the run without a kill. It needs a name of its own because gtest does not
// accept an empty test name.
INSTANTIATE_TEST_SUITE_P(GrantSteps, PurchaseKillTest,
                         ::testing::Values("", "verified", "granted", "committed"),
                         [](const auto& info) { return std::string(*info.param ? info.param : "none"); });
} // namespace
