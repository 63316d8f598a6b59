/*
 * Calls AppAnalytics through its static methods and checks what the recorded services were sent. A
 * test acts once or a few times, then reads the recording back, either through OwnEvents() as
 * name, parameters and priority, or through Calls() as the raw calls of one service. Event
 * priorities and the SDK's readiness flags are static state, so the fixture sets them up before a
 * test and puts them back afterwards. Tests that look at player values also have to load the game
 * data first, because the reports and the stored best level work on that record.
 */
#include "GameServices/AppAnalytics.h"

#include "GameData/Player/GameGlobalData.h"
#include "GameServices/VornSDKService.h"
#include "Vorn.Runtime/Analytics/AnalyticsFixture.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKAnalytics.h"

namespace
{
using namespace VornFramework;
using AnalyticsTesting::AnalyticsFixture;
using AnalyticsTesting::OwnEvent;

class AppAnalyticsTest : public AnalyticsFixture
{
protected:
    // The order counts: priorities are cleared, the SDK's own are set and the game's list is added
    // on top, so a priority set by an earlier test can't show up here.
    void SetUp() override
    {
        AnalyticsFixture::SetUp();
        Vorn::VornSDKAnalytics::ResetEventPriorities();
        Vorn::VornSDKAnalytics::SetSDKEventPriority();
        // What the game service adds at its start.
        Vorn::VornSDKAnalytics::SetEventPriority(
            Vorn::EventPriority::Emergence,
            std::vector<std::string>{"level_end_success_3", "level_end_success_4", "level_end_success_5",
                                     "level_end_success_10", "level_end_success_15", "level_end_success_20"});
        StartAllServices();
        // The facade has finished its start and found the cloud platform.
        Vorn::VornSDK::SetIsInitialSuccess(true);
        Vorn::VornSDK::SetIsFirebaseReady(true);
        // The notification prompt has had its token: level ends ask nothing more here.
        VornSDKService::SetHasPushTokenReceived(true);
    }
    void TearDown() override
    {
        // These are statics that outlive the fixture object, so without this a later test in the
        // same process would begin with a ready SDK and the urgent levels already registered.
        Vorn::VornSDKAnalytics::ResetEventPriorities();
        Vorn::VornSDK::SetIsInitialSuccess(false);
        Vorn::VornSDK::SetIsFirebaseReady(false);
        AnalyticsFixture::TearDown();
    }

    // Builds the parameters expected for EndLevel's fixed arguments, such as 1200 for both
    // durations. The hunt text is pasted in just before the closing brace, so it has to bring its
    // own leading comma, as in ,"item_hunt":2.
    static std::string LevelEndJson(int level, const std::string& result, int star,
                                    const std::string& hunt = "")
    {
        return R"({"level":)" + std::to_string(level) + R"(,"level_name":"L)" + std::to_string(level) +
               R"(","item_category":"main","result":")" + result +
               R"(","duration":1200,"level_duration":1200,"revive":0,"item_id":"cfg","star":)" +
               std::to_string(star) + R"(,"hint":1,"shuffle":2,"refill":3,"auto_shuffle":4)" + hunt + "}";
    }

    // Passes 30 stars whatever the result is, which lets the loss test see that they are dropped.
    // An itemHunt of 0 goes with an empty name, and the expected JSON then has neither hunt key.
    void EndLevel(int level, ELevelResult result, int itemHunt = 0)
    {
        AppAnalytics::LevelEnd("cfg", ELevelType::main, result, "L" + std::to_string(level), level, 30, 1, 2,
                               3, 4, 1200, itemHunt, itemHunt > 0 ? "90101|90102" : "");
    }

    // Keeps the order of the calls and any repeats, so a test can compare the whole sequence.
    std::vector<std::pair<std::string, std::string>> CloudProperties() const
    {
        std::vector<std::pair<std::string, std::string>> properties;
        for (const auto& call : Calls("cloud", "SetUserProperty"))
            properties.emplace_back(call.args["name"], call.args["value"]);
        return properties;
    }
};

TEST_F(AppAnalyticsTest, WinOnLevelOneSendsFirstEndThenSuccessThenLevelEnd)
{
    // Three events come from this one call, and their order is part of the check. level_end has
    // priority 0, the two others 10.
    EndLevel(1, ELevelResult::success);
    EXPECT_EQ(
        OwnEvents(),
        (std::vector<OwnEvent>{
            {"level_first_end",
             R"({"item_category":"main","success":1,"result":"success","level":1,"level_name":"L1","star":30,"hint":1,"shuffle":2,"refill":3,"duration":1200})",
             10},
            {"level_end_success_1", R"({"item_category":"main"})", 10},
            {"level_end", LevelEndJson(1, "success", 30), 0}}));
}

TEST_F(AppAnalyticsTest, WinOnLevelTwoSendsSuccessThenLevelEnd)
{
    EndLevel(2, ELevelResult::success);
    EXPECT_EQ(OwnEvents(), (std::vector<OwnEvent>{{"level_end_success_2", R"({"item_category":"main"})", 10},
                                                  {"level_end", LevelEndJson(2, "success", 30), 0}}));
}

TEST_F(AppAnalyticsTest, WinOnLevelFiftyOneSendsOnlyLevelEndButSetsTheBestLevel)
{
    // Level 51 has no level_end_success event of its own, unlike levels 1 and 2, yet the win still
    // updates the user properties.
    EndLevel(51, ELevelResult::success, 2);
    EXPECT_EQ(OwnEvents(),
              (std::vector<OwnEvent>{
                  {"level_end",
                   LevelEndJson(51, "success", 30, R"(,"item_hunt":2,"item_hunt_name":"90101|90102")"), 0}}));
    const auto properties = CloudProperties();
    // Searches for the pair instead of comparing the list, so other properties may be sent along
    // with it.
    EXPECT_NE(
        std::find(properties.begin(), properties.end(), std::pair<std::string, std::string>{"b_level", "51"}),
        properties.end());
    EXPECT_NE(
        std::find(properties.begin(), properties.end(), std::pair<std::string, std::string>{"b_play", "51"}),
        properties.end());
}

TEST_F(AppAnalyticsTest, LossSendsOnlyLevelEndWithNoStars)
{
    // EndLevel hands over 30 stars here too, but the report must say 0, and a loss must not touch
    // the best level properties.
    EndLevel(7, ELevelResult::fail);
    EXPECT_EQ(OwnEvents(), (std::vector<OwnEvent>{{"level_end", LevelEndJson(7, "fail", 0), 0}}));
    EXPECT_TRUE(CloudProperties().empty());
}

TEST_F(AppAnalyticsTest, UrgentLevelsTravelAsEmergence)
{
    // Level 3 is in the list registered by SetUp and level 6 is not, so the same call gives
    // priority 0 for the first and 10 for the second.
    AppAnalytics::LevelEndSuccess(3);
    AppAnalytics::LevelEndSuccess(6);
    const auto events = OwnEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].priority, 0);
    EXPECT_EQ(events[1].priority, 10);
    // Sent to all four services.
    EXPECT_EQ(Calls("social", "LogAppEvent").size(), 2u);
}

TEST_F(AppAnalyticsTest, LevelStartCountsAtLeastOnePlayAndNamesRestarts)
{
    // The play count passed is 0 and is reported as 1, while the 2 before it arrives unchanged as
    // "try". The closing true is what turns start_type into "replay".
    AppAnalytics::LevelStart("cfg", ELevelType::main, "L4", 4, 900, 2, 0, true);
    EXPECT_EQ(
        OwnEvents(),
        (std::vector<OwnEvent>{
            {"level_start",
             R"({"level":4,"level_name":"L4","item_category":"main","start_type":"replay","play_count":1,"item_id":"cfg","try":2,"board_duration":900})",
             0}}));
}

TEST_F(AppAnalyticsTest, EnumerationsAreSentByName)
{
    AppAnalytics::LevelHint(ELevelType::main, EPropUseType::rads, "L3", 500);
    AppAnalytics::SettingMusic(ESettingSource::game_pause, false);
    AppAnalytics::ChestImp(EChestType::level_rush, "L3");
    EXPECT_EQ(OwnEvents(),
              (std::vector<OwnEvent>{
                  {"level_hint",
                   R"({"item_category":"main","item_name":"rads","level_name":"L3","duration":500})", 10},
                  {"setting_music", R"({"item_category":"game_pause","item_name":"off"})", 10},
                  {"chest_imp", R"({"item_category":"level_rush","level_name":"L3"})", 10}}));
}

TEST_F(AppAnalyticsTest, ScreenNeedsBothNames)
{
    // With an empty class name nothing may be sent, so the single event counted below belongs to
    // the second call.
    AppAnalytics::SetCurrentScreen("home", "");
    EXPECT_TRUE(Calls("cloud", "LogEvent").empty());
    AppAnalytics::SetCurrentScreen("home", "MainView");
    ASSERT_EQ(Calls("cloud", "LogEvent").size(), 1u);
    EXPECT_EQ(Calls("cloud", "LogEvent")[0].args.dump(),
              R"({"name":"screen_view","params":{"screen_name":"home","screen_class":"MainView"}})");
}
TEST_F(AppAnalyticsTest, LaunchReportSendsEveryPropertyInOrderThenTheSplashScreen)
{
    // The player record must be loaded before PlayerData() is dereferenced on the next line.
    GameGlobalData::Instance().InitGameData([] {});
    PlayerData& player = *GameGlobalData::PlayerData();
    player.SetStar(3);
    player.SetPropHint(1);
    player.SetPropShuffle(2);
    player.SetPropRefill(4);
    player.SetCoin(50);
    player.SetBLevel(7);
    player.SetNoAD(true);
    // Drops whatever loading and the setters sent, so the list below holds the launch report
    // alone.
    recorder->Clear();

    AppAnalytics::ReportAllUserPropertiesWhenGameLaunch();
    std::vector<std::string> properties;
    // The device id is not a fixed value, so it is replaced by a marker; its place at the head of
    // the list is still checked.
    for (const auto& [name, value] : CloudProperties())
        properties.push_back(name + "=" + (name == "device_id" ? "<id>" : value));
    // The expected text is taken from the current setting, so the test doesn't depend on its
    // default.
    const std::string notification =
        std::string("notification=") +
        (GameGlobalData::SettingData().EnablePushNotification() ? "true" : "false");
    // The ad-free pass reaches the SDK too, which counts its owner as a paying user.
    EXPECT_EQ(properties, (std::vector<std::string>{"device_id=<id>", notification, "star=3", "hint=1",
                                                    "shuffle=2", "refill=4", "coin=50", "b_level=7", "b_play=7",
                                                    "no_ads=true", "is_iap_user=true"}));
    ASSERT_EQ(Calls("cloud", "LogEvent").size(), 1u);
    EXPECT_EQ(Calls("cloud", "LogEvent")[0].args["params"].dump(),
              R"({"screen_name":"splash","screen_class":"SplashView"})");
}

TEST_F(AppAnalyticsTest, AWonLevelBecomesThePlayersBestLevel)
{
    GameGlobalData::Instance().InitGameData([] {});
    AppAnalytics::LevelEndSuccess(12);
    // One win has to reach both the saved player record and the SDK's own two values; 12 is
    // expected in all three.
    EXPECT_EQ(GameGlobalData::PlayerData()->BLevel(), 12);
    EXPECT_EQ(Vorn::VornSDKAnalytics::BLevel(), 12);
    EXPECT_EQ(Vorn::VornSDKAnalytics::BPlay(), 12);
}
} // namespace
