/*
 * Checks the player's stock of coins, boosters and stars through every step that changes it:
 * grants, spends, chests, level success and the upload to the cloud store. A change is followed
 * along its whole path, from the record in memory to the stored text, the events, the currency
 * reports and the user properties. The fixture creates a new player and then clears what that
 * produced, so the expected lists hold only what the test did. A second fixture sets the time of
 * the last upload and runs the pending cloud work.
 */
#include "GameData/Player/GameGlobalData.h"

#include "GameData/GameStateFixture.h"
#include "GameData/Player/PlayerDataVersionHandler.h"
#include "GameData/Reward/RewardUtil.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Event/EventMgr.h"

#include <gtest/gtest.h>

namespace
{
using namespace VornFramework;
using GameDataTest::GameStateFixture;
using Strings = std::vector<std::string>;

class GameGlobalDataTest : public GameStateFixture
{
protected:
    // The order matters: the base prepares the stores, InitGameData creates the player, and only
    // then is the recorder cleared and are the listeners added. Reports from creating the player
    // therefore do not reach the expected lists.
    void SetUp() override
    {
        GameStateFixture::SetUp();
        Data().InitGameData(nullptr);
        recorder->Clear();
        auto& events = EventMgr::Instance();
        events.AddListener<EventCoinChange>(EventDelegate<EventCoinChange>(
            this, [this](const EventCoinChange& e)
            { events_.push_back("coin " + std::to_string(e.CurrentNumber)); }));
        events.AddListener<EventPlayerItemChange>(EventDelegate<EventPlayerItemChange>(
            this, [this](const EventPlayerItemChange&) { events_.push_back("items"); }));
        events.AddListener<EventPlayerLevelAdd>(EventDelegate<EventPlayerLevelAdd>(
            this, [this](const EventPlayerLevelAdd&) { events_.push_back("level"); }));
    }

    // Rewards are written as id,count pairs joined by a bar: "90001,15|90003,1" is 15 coins and 1
    // refill. The reason is "test" throughout, which is why the expected reports end with that
    // word.
    void Grant(const std::string& rewards, const std::string& productId = "", bool isAds = false)
    {
        Data().GetReward("test", RewardUtil::GetRewardList(rewards), productId, isAds);
    }

    // Filled by the listeners in the order the events are raised. A coin entry carries the new
    // balance, the others only their kind.
    Strings events_;
};

// A new player's record after the first grant: the stock, the totals and the stored text with
// its keys in their fixed order.
TEST_F(GameGlobalDataTest, GrantOfCoinsAndAChangePictureBoosterIsSavedInKeyOrder)
{
    Grant("90001,15|90003,1");

    // A new player holds 100 coins and 2 of each booster, so the grant gives 100 + 15 = 115 coins
    // and 2 + 1 = 3 refills. The starting 100 already count as free coins, hence 115 there too.
    EXPECT_EQ(Record().Coin(), 115);
    EXPECT_EQ(Record().PropRefill(), 3);
    EXPECT_EQ(Record().FreeCoin(), 115);
    const std::string expected =
        R"({"uuid":"","coin":115,"freeCoin":115,"iapCoin":0,"level":1,"bLevel":1,"star":0,"propHint":2,)"
        R"("propShuffle":2,"propRefill":3,"noAD":false,"isPayer":false,"payMoney":0.0,"starRewardTimes":0,)"
        R"("isCheat":false,"curLevel":0,"curLevelPlayCount":0})";
    // Compared as text and not as parsed JSON, so a moved key or a changed number format such as
    // 0.0 fails as well.
    EXPECT_EQ(CommittedText(PlayerDataV2::SAVE_KEY), expected);
    EXPECT_EQ(CurrencyReports(),
              (Strings{"earn coin 15 bal 115 reward/ test", "earn refill 1 bal 3 reward/ test"}));
    // The coin event belongs to the coin item; "items" comes once, after the whole list.
    EXPECT_EQ(events_, (Strings{"coin 115", "items"}));
    EXPECT_EQ(UserProperties(), (Strings{"coin=115", "noniap_coin=115", "refill=3"}));
}

// Nothing is stored for a new player until the first change, a level start for instance.
TEST_F(GameGlobalDataTest, NewPlayerRecordIsStoredWithItsFirstChange)
{
    EXPECT_EQ(CommittedText(PlayerDataV2::SAVE_KEY), "");
    // Changing one field writes the complete record, starting stock included.
    Record().SetCurrentLevel(1);
    auto stored = nlohmann::ordered_json::parse(CommittedText(PlayerDataV2::SAVE_KEY));
    EXPECT_EQ(stored["coin"], 100);
    EXPECT_EQ(stored["propHint"], 2);
    EXPECT_EQ(stored["propShuffle"], 2);
    EXPECT_EQ(stored["propRefill"], 2);
    EXPECT_EQ(stored["level"], 1);
    EXPECT_EQ(stored.size(), 17u);
}

TEST_F(GameGlobalDataTest, ItemsWithoutStockAreSkipped)
{
    // The ids 90002 and 70003 add nothing and report nothing, but they do not stop the list: the
    // 20 coins after them still arrive.
    Grant("90002,50|70003,1|90001,20");
    EXPECT_EQ(Record().Coin(), 120);
    EXPECT_EQ(Record().Star(), 0);
    EXPECT_EQ(CurrencyReports(), (Strings{"earn coin 20 bal 120 reward/ test"}));
    EXPECT_EQ(events_, (Strings{"coin 120", "items"}));
}

TEST_F(GameGlobalDataTest, EmptyListStillRaisesItemChange)
{
    Grant("");
    EXPECT_EQ(events_, (Strings{"items"}));
    EXPECT_TRUE(CurrencyReports().empty());
}

// Taking 500 from 100 coins leaves 0, and the free-coin total drops by the 100 really taken.
TEST_F(GameGlobalDataTest, NegativeCoinRewardMovesTheFreeTotalByTheRealChange)
{
    Grant("90001,-500");
    EXPECT_EQ(Record().Coin(), 0);
    EXPECT_EQ(Record().FreeCoin(), 0);
    EXPECT_EQ(events_, (Strings{"coin 0", "items"}));
}

// One method for the whole grant, whatever the order of the items: IAP with a product, else Ads
// for an ad reward, else Default.
TEST_F(GameGlobalDataTest, TransactionMethodIsOneForTheWholeGrant)
{
    struct Case
    {
        const char* rewards;
        const char* productId;
        bool isAds;
        Strings reports;
    };
    // The second row gives both a product and the ad flag, and the product decides. Each case
    // starts again from 100 coins and 2 of each booster, so the first row ends at 100 + 100 = 200
    // coins and 2 + 2 = 4 hints.
    const Case cases[] = {
        {"90001,100|90005,2",
         "coins_100",
         false,
         {"earn coin 100 bal 200 iap_buy/sku test", "earn hint 2 bal 4 iap_buy/sku test"}},
        {"90005,2|90001,100",
         "coins_100",
         true,
         {"earn hint 2 bal 4 iap_buy/sku test", "earn coin 100 bal 200 iap_buy/sku test"}},
        {"90001,10|90004,1",
         "",
         true,
         {"earn coin 10 bal 110 reward/ads test", "earn shuffle 1 bal 3 reward/ads test"}},
        {"90004,1|90001,10",
         "",
         false,
         {"earn shuffle 1 bal 3 reward/ test", "earn coin 10 bal 110 reward/ test"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rewards);
        // A save still under way could write the previous case's record back after the key is
        // deleted, and InitGameData would then load it instead of creating a new player.
        PlayerDataVersionHandler::WaitForSaves();
        Prefs().DeleteKey(PlayerDataV2::SAVE_KEY);
        Data().InitGameData(nullptr);
        recorder->Clear();
        Grant(c.rewards, c.productId, c.isAds);
        EXPECT_EQ(CurrencyReports(), c.reports);
    }
}

TEST_F(GameGlobalDataTest, BoughtCoinsGoToThePurchasedTotal)
{
    // The product id alone moves these 100 coins to the purchased total; the free total stays at
    // the starting 100.
    Grant("90001,100", "coins_100");
    EXPECT_EQ(Record().Coin(), 200);
    EXPECT_EQ(Record().IapCoin(), 100);
    EXPECT_EQ(Record().FreeCoin(), 100);
}

TEST_F(GameGlobalDataTest, SpendingMoreThanHeldIsRefusedAndChangesNothing)
{
    std::string before = CommittedText(PlayerDataV2::SAVE_KEY);
    // Three refusals: 5 hints with 2 held, a negative count, and a star with none held. Each
    // returns false without an event or a report.
    EXPECT_FALSE(Data().CostItem("level", GameDefine::ItemHint, 5, true, true, ""));
    EXPECT_FALSE(Data().CostItem("level", GameDefine::ItemCoin, -1, false, true, ""));
    EXPECT_FALSE(Data().CostItem("level", GameDefine::ItemStar, 1, false, true, ""));
    EXPECT_EQ(Record().PropHint(), 2);
    EXPECT_EQ(CommittedText(PlayerDataV2::SAVE_KEY), before);
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(CurrencyReports().empty());
}

TEST_F(GameGlobalDataTest, SpendsReportTheirKindInOrder)
{
    EXPECT_TRUE(Data().CostItem("level", GameDefine::ItemHint, 1, true, true, ""));
    // A coin spend is reported under the last argument, here prop/hint; the next call leaves it
    // empty and is reported as not_set. Spending the exact balance is allowed: 100 - 30 = 70, then
    // 70 - 70 = 0.
    EXPECT_TRUE(Data().CostItem("buy_prop", GameDefine::ItemCoin, 30, false, true, "hint"));
    EXPECT_TRUE(Data().CostItem("theme_unlock", GameDefine::ItemCoin, 70, false, true, ""));
    // The fifth argument is false here: the stock still drops from 2 to 0 and "items" is raised,
    // but no report is made.
    EXPECT_TRUE(Data().CostItem("level", GameDefine::ItemShuffle, 2, false, false, ""));

    EXPECT_EQ(Record().PropHint(), 1);
    EXPECT_EQ(Record().Coin(), 0);
    EXPECT_EQ(Record().PropShuffle(), 0);
    EXPECT_EQ(CurrencyReports(),
              (Strings{"spend hint 1 bal 1 boost/hint level", "spend coin 30 bal 70 prop/hint buy_prop",
                       "spend coin 70 bal 0 prop/not_set theme_unlock"}));
    EXPECT_EQ(events_, (Strings{"items", "items", "coin 70", "items", "coin 0", "items"}));
}

TEST_F(GameGlobalDataTest, StarsAreAddedSpentAndEmptiedIntoTheChest)
{
    // The third argument marks an ad reward and the fourth a level reward, which shows in the
    // reports as reward/ads and reward/level. The balance runs 1200, then 1210.
    Data().AddStar(1200, "level_end", false, false);
    Data().AddStar(10, "ad_reward", true, false);
    // More than the 1210 held: the balance stops at 0, and the report carries the 2000 asked for.
    // CostItem would refuse such a spend.
    Data().CostStar(2000, "test");
    Data().AddStar(1200, "level_end", false, true);
    Data().CostAllStar();

    EXPECT_EQ(Record().Star(), 0);
    EXPECT_EQ(CurrencyReports(), (Strings{"earn star 1200 bal 1200 reward/ level_end",
                                          "earn star 10 bal 1210 reward/ads ad_reward",
                                          "spend star 2000 bal 0 prop/star_chest test",
                                          "earn star 1200 bal 1200 reward/level level_end",
                                          "spend star 1200 bal 0 prop/star_chest chest_progress"}));
}

// A batch of changes reaches the save handler once, flushed when any change in it asked for that.
TEST_F(GameGlobalDataTest, ABatchOfChangesIsSavedOnceAtItsEnd)
{
    std::vector<std::pair<int32_t, bool>> saves;
    // Built directly with a handler that notes the star count and the flush flag of each save, so
    // no storage is involved.
    VornFramework::PlayerData record("", 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, false, false, 0.0, 0, 0,
                                     [&saves](const VornFramework::PlayerData& r, bool force)
                                     { saves.emplace_back(r.Star(), force); });
    {
        VornFramework::PlayerData::SaveBatch outer(record);
        record.SetStarRewardTimes(1);
        {
            VornFramework::PlayerData::SaveBatch inner(record);
            record.SetStar(12);
            record.SetCoin(20);
        }
        EXPECT_TRUE(saves.empty()) << "the inner batch ends inside the outer one";
    }
    // The star count of 12 shows that the handler ran after the changes, once for all three
    // setters.
    EXPECT_EQ(saves, (std::vector<std::pair<int32_t, bool>>{{12, true}}));
    {
        VornFramework::PlayerData::SaveBatch unchanged(record);
    }
    EXPECT_EQ(saves.size(), 1u) << "a batch without changes saves nothing";
}

// Opening a chest: stars, chest count and rewards on disk once the call returns, the reports as
// the separate steps make them.
TEST_F(GameGlobalDataTest, OpeningTheStarChestIsOneFlushedWriteReportedInItsSteps)
{
    // Clearing after this step keeps the setup's own reports out of the list below.
    Record().SetStar(42);
    recorder->Clear();
    EXPECT_TRUE(Data().OpenStarChest(30, RewardUtil::GetRewardList("90001,20|90005,1")));
    const auto saved = nlohmann::json::parse(CommittedText(PlayerDataV2::SAVE_KEY));
    // 42 stars less the 30 for the chest leave 12. The reports reach the same number in two steps:
    // all 42 are spent first, then 12 are given back after the rewards.
    EXPECT_EQ(saved["star"], 12);
    EXPECT_EQ(saved["starRewardTimes"], 1);
    EXPECT_EQ(saved["coin"], 120);
    EXPECT_EQ(saved["propHint"], 3);
    EXPECT_EQ(
        CurrencyReports(),
        (Strings{"spend star 42 bal 0 prop/star_chest chest_progress", "earn coin 20 bal 120 reward/ star",
                 "earn hint 1 bal 3 reward/ star", "earn star 12 bal 12 reward/ progress_chest"}));

    EXPECT_TRUE(Data().OpenLevelChest(RewardUtil::GetRewardList("90001,5")));
    // Builds on the chest above: 120 + 5 = 125. The recorder was not cleared in between, so only
    // the last report is compared.
    EXPECT_EQ(nlohmann::json::parse(CommittedText(PlayerDataV2::SAVE_KEY))["coin"], 125);
    EXPECT_EQ(CurrencyReports().back(), "earn coin 5 bal 125 reward/ level");
}

TEST_F(GameGlobalDataTest, LevelSuccessRaisesTheLevelAndCreditsTheStars)
{
    // Level 1 is completed with 30 stars: the level goes from 1 to 2. The stars raise neither
    // "items" nor a coin event, so "level" stands alone.
    Data().UpdateUserDataOnLevelSuccess(1, 30);
    EXPECT_EQ(Record().Level(), 2);
    EXPECT_EQ(Record().Star(), 30);
    EXPECT_EQ(events_, (Strings{"level"}));
    EXPECT_EQ(UserProperties(), (Strings{"level=2", "star=30"}));
    EXPECT_EQ(CurrencyReports(), (Strings{"earn star 30 bal 30 reward/level level_success"}));
}

TEST_F(GameGlobalDataTest, WidgetsAndSoundReadTheRecordAndSettings)
{
    // Checked first because the source is called below and an empty one cannot be.
    ASSERT_TRUE(UIWidgetSources::PlayerCoins);
    Grant("90001,15");
    EXPECT_EQ(UIWidgetSources::PlayerCoins(), 115);
    EXPECT_FALSE(UIWidgetSources::PlayerNoAD());
    SoundManager::Switches().SetEnableMusic(false);
    EXPECT_FALSE(GameGlobalData::SettingData().EnableMusic());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs().GetInt(SettingData::KeyMusic, -1), 0);
}

TEST(GameGlobalDataItems, NamesAndStocks)
{
    // These lookups are static and need no player, so the test does without the fixture.
    EXPECT_EQ(GameGlobalData::GetItemName(90001), "Coin");
    EXPECT_EQ(GameGlobalData::GetItemName(90003), "Refill");
    EXPECT_EQ(GameGlobalData::GetItemName(90106), "DiaHuntFeather");
    EXPECT_EQ(GameGlobalData::GetItemName(70001), "Unknown");
}

// The upload runs after a sign-in only when more than a day has passed since the last one.
class PlayerUploadTest : public GameGlobalDataTest
{
protected:
    // The stamp is kept in seconds while StartMs is in milliseconds.
    int64_t Now() const { return AnalyticsTesting::StartMs / 1000; }
    void SetLastUpload(int64_t secondsAgo)
    {
        Prefs().SetInt(GameGlobalData::LastUpdatePlayerDataTimeStampKey,
                       static_cast<int>(Now() - secondsAgo));
    }
    int LastUpload() const { return Prefs().GetInt(GameGlobalData::LastUpdatePlayerDataTimeStampKey, 0); }
    void Sync(const std::string& uid = "u1")
    {
        Data().CheckAndSyncAllPlayerData(Platform::CloudUser{uid, true});
        // The upload waits in the store until this runs it; the frames after it let the results
        // arrive, so checks made after Sync see the outcome.
        cloudStore->RunPending();
        Frames();
    }
};

TEST_F(PlayerUploadTest, ExactlyOneDayLaterDoesNotUpload)
{
    // 86400 is 24 * 60 * 60. The age must be greater than this, so an equal age leaves the store
    // untouched.
    SetLastUpload(86400);
    Sync();
    EXPECT_TRUE(cloudStore->StorageLog().empty());
    EXPECT_EQ(LastUpload(), Now() - 86400);
}

TEST_F(PlayerUploadTest, OneSecondMoreUploadsAndStampsTheSuccess)
{
    SetLastUpload(86401);
    // A document from before the upload: Coin is overwritten, while Note, which the upload does
    // not send, must survive.
    cloudStore->PutDocument("users", "u1", {{"Coin", 5}, {"Note", "kept"}});
    Grant("90001,15|90003,1");
    Sync();

    auto document = cloudStore->Document("users", "u1");
    ASSERT_TRUE(document);
    EXPECT_EQ((*document)["Coin"], 115);
    EXPECT_EQ((*document)["PropRefill"], 3);
    EXPECT_EQ((*document)["IsBuyBeginnerPack"], false);
    EXPECT_EQ((*document)["Note"], "kept");
    // The stamp moves to the current time only with the success, which starts the next one-day
    // wait.
    EXPECT_EQ(LastUpload(), Now());
    EXPECT_TRUE(LogContains("[Game] --- #6.1.7 upload success: " + std::to_string(Now())));
}

TEST_F(PlayerUploadTest, FailedOrRefusedWritesLeaveTheStampAlone)
{
    // 90000 is more than 86400, so an upload is due in all three attempts and only its failure can
    // keep the stamp in place.
    SetLastUpload(90000);
    cloudStore->SetOffline(true);
    Sync();
    cloudStore->SetOffline(false);
    // Signed in as u1, writing someone else's document: the store's rules refuse it.
    Sync("u2");
    // Without a user there is nothing to upload to; the call only logs the line checked below.
    Data().CheckAndSyncAllPlayerData(std::nullopt);

    EXPECT_FALSE(cloudStore->Document("users", "u2"));
    EXPECT_EQ(LastUpload(), Now() - 90000);
    EXPECT_TRUE(LogContains("[Game] --- #6.1.5 FirebaseUtil.CurrentUser  is null"));
}
} // namespace
