/*
 * Sends events and user properties through the analytics facade and checks what comes out below
 * it: names, priorities and the exact order of the JSON parameters. The fixture starts the
 * underlying services and then sets the facade's two readiness flags, as reports made before that
 * are refused. Results are read back from the calls recorded for the services. The flags and the
 * priority table are static and outlive a test, so both are put back around each one.
 */
#include "VornSDK/VornSDKAnalytics.h"

#include "Vorn.Runtime/Analytics/AnalyticsFixture.h"
#include "VornSDK/VornSDK.h"

namespace
{
using namespace Vorn;
using AnalyticsTesting::AnalyticsFixture;
using AnalyticsTesting::OwnEvent;

class VornSDKAnalyticsTest : public AnalyticsFixture
{
protected:
    void SetUp() override
    {
        AnalyticsFixture::SetUp();
        VornSDKAnalytics::ResetEventPriorities();
    }
    // The services, then the facade's flags as its start sets them.
    void StartAllServices()
    {
        // The qualified name is needed: this method hides the one in the base class, and a plain
        // call would recurse without end.
        AnalyticsFixture::StartAllServices();
        Vorn::VornSDK::SetIsInitialSuccess(true);
        Vorn::VornSDK::SetIsFirebaseReady(true);
    }
    void TearDown() override
    {
        // Priorities set by one test would otherwise change the numbers expected by the next.
        VornSDKAnalytics::ResetEventPriorities();
        Vorn::VornSDK::SetIsInitialSuccess(false);
        Vorn::VornSDK::SetIsFirebaseReady(false);
        AnalyticsFixture::TearDown();
    }
};

// The same event is logged three times. With no entry in the table it gets the default 10, with
// the entry it gets 0, and with an explicit High it gets 5 because a priority given by the caller
// beats the table.
TEST_F(VornSDKAnalyticsTest, TheTableDecidesOnlyAnUnknownPriority)
{
    StartAllServices();
    VornSDKAnalytics::LogEvent("e");
    // The empty name in the list is ignored, so looking it up at the end still gives the default
    // 10.
    VornSDKAnalytics::SetEventPriority(EventPriority::Emergence, std::vector<std::string>{"e", ""});
    VornSDKAnalytics::LogEvent("e");
    VornSDKAnalytics::LogEvent("e", EventData(), std::nullopt, EventPriority::High);
    const auto events = OwnEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].priority, 10);
    EXPECT_EQ(events[1].priority, 0);
    EXPECT_EQ(events[2].priority, 5);
    EXPECT_EQ(VornSDKAnalytics::GetEventPriorityInt(""), 10);
}

// An amount of 0 yields no event for "coin" itself. Each prop yields one event with value 1 and
// balance 0, so the 50 passed as balance appears in neither.
TEST_F(VornSDKAnalyticsTest, RewardedAdPropsFanOutIntoOneEarnEach)
{
    StartAllServices();
    VornSDKAnalytics::LogEarnVirtualCurrencyByAds("coin", 0, 50, "L3", "level",
                                                  std::vector<std::string>{"hint", "shuffle"});
    EXPECT_EQ(
        OwnEvents(),
        (std::vector<OwnEvent>{
            {"earn_virtual_currency",
             R"({"virtual_currency_name":"hint","value":1,"balance":0,"level_name":"L3","item_name":"ads","item_category":"reward","scene":"level"})",
             10},
            {"earn_virtual_currency",
             R"({"virtual_currency_name":"shuffle","value":1,"balance":0,"level_name":"L3","item_name":"ads","item_category":"reward","scene":"level"})",
             10}}));
}

// Four calls give three events, because the last one has no amount and is dropped. An empty scene
// becomes "in_game" and an empty category becomes "prop", while a category that is given, such as
// "special", is kept.
TEST_F(VornSDKAnalyticsTest, CurrencyWrappersFixTheirCategoryAndItem)
{
    StartAllServices();
    VornSDKAnalytics::LogEarnVirtualCurrencyByIGC("coin", "gem", 5, 10, "L1", "");
    VornSDKAnalytics::LogSpendPropWithProp("hint", "coin", 1, 2, "L1", "s", "");
    VornSDKAnalytics::LogSpendPropWithProp("hint", "coin", 1, 2, "L1", "s", "special");
    VornSDKAnalytics::LogSpendVirtualCurrencyWithProps("coin", std::nullopt, 1, 2, "L1", "s");
    const auto events = OwnEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_NE(events[0].parameters.find(R"("item_name":"gem","item_category":"igc","scene":"in_game")"),
              std::string::npos);
    EXPECT_NE(events[1].parameters.find(R"("item_category":"prop")"), std::string::npos);
    EXPECT_NE(events[2].parameters.find(R"("item_category":"special")"), std::string::npos);
}

// Extra data given by the caller wins over the built parameters but keeps their place:
// `item_category` changes from "style_a" to "x" and stays first, and `hp` changes from 5 to 9 and
// stays second. An empty `item_name` is left out; a filled one comes last.
TEST_F(VornSDKAnalyticsTest, FacadeBuiltEventsNameAndOrderTheirParameters)
{
    StartAllServices();
    VornSDKAnalytics::LogTutorialImp(3);
    VornSDKAnalytics::LogTutorialNextClick(10);
    VornSDKAnalytics::LogNotiPermImp(1, 2, 0, "level", "style_a", "");
    VornSDKAnalytics::LogNotiPermImp(1, 2, 0, "level", "style_a", "home", EventData{{"item_category", "x"}});
    VornSDKAnalytics::LogHpPoints("battle", 5, 7, 5, EventData{{"hp", 9}});
    EXPECT_EQ(
        OwnEvents(),
        (std::vector<OwnEvent>{
            {"tutorial_3_imp", "", 10},
            {"tutorial_10_next_clk", "", 10},
            {"noti_perm_imp",
             R"({"item_category":"style_a","request_times":1,"show_times":2,"denied_times":0,"prompt_trigger":"level"})",
             10},
            {"noti_perm_imp",
             R"({"item_category":"x","request_times":1,"show_times":2,"denied_times":0,"prompt_trigger":"level","item_name":"home"})",
             10},
            {"hp_points", R"({"item_category":"battle","hp":9,"hp_before":7,"hp_after":5})", 10}}));
}

// The services are deliberately not started here. The reports end in a log line and the experiment
// group has its "not_set" placeholder.
TEST_F(VornSDKAnalyticsTest, BeforeTheStartLevelReportsAreRefusedWithTheirLine)
{
    VornSDKAnalytics::LogLevelStart(4, "play", "main", "L4", "", false);
    VornSDKAnalytics::SetScreen("home", "MainView");
    EXPECT_TRUE(LogContains(
        "[Vorn] [Vorn] :: LogLevelStart 4 :: Please call <VornSDK.Start()> first, before you call "
        "<LogLevelStart>."));
    EXPECT_TRUE(LogContains("[Vorn] :: SetScreen home can not be set before SDK init!"));
    EXPECT_EQ(VornSDKAnalytics::GetVornExperimentGroupId(), "not_set");
}

// The model keeps the highest level, but the user property follows each call. After 5 and then 3
// the model still says 5, and the second property sent carries "3".
TEST_F(VornSDKAnalyticsTest, ALowerBestLevelReachesAnalyticsButNotTheModel)
{
    StartAllServices();
    VornSDKAnalytics::SetUserBLevel(5);
    VornSDKAnalytics::SetUserBLevel(3);
    EXPECT_EQ(VornSDKAnalytics::BLevel(), 5);
    const auto properties = Calls("cloud", "SetUserProperty");
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[1].args["value"], "3");
}

TEST_F(VornSDKAnalyticsTest, BasicUserPropertiesGoOutInOrder)
{
    // The user id is set before the services start, so it is already known when the properties are
    // reported.
    ZEBConfig::SetZEB_UID("uid-5");
    StartAllServices();
    VornSDKAnalytics::ReportBasicUserProperties();
    std::vector<std::string> names;
    for (const auto& call : Calls("cloud", "SetUserProperty"))
        names.push_back(call.args["name"]);
    // Names are collected in call order, so this comparison fixes the sequence as well as the set.
    EXPECT_EQ(names, (std::vector<std::string>{"user_id", "device_id", "is_iap_user", "first_open_time",
                                               "idfa", "idfv", "android_id"}));
}
} // namespace
