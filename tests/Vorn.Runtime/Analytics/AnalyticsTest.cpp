/*
 * Drives the static Analytics calls against recording service doubles and checks what each service
 * got, in which order, and what was logged. Events tracked after Init wait per service until it
 * starts: the cloud on OnFirebaseInitCompleted, the social kit through the StartService callback,
 * the own agent once it is initialised and a ZEB_UID is known. The tests follow that path and its
 * edges: tracking before Init, a repeated Init, a full buffer, a throwing service, and identifiers
 * that must stay out of the log.
 */
#include "AnalyticsFixture.h"
#include "Vorn.Runtime/Analytics/AbstractEventDriver.h"
#include "Vorn.Runtime/Analytics/EventConfig.h"
#include "Vorn.Runtime/Analytics/TrackingEvent.h"

namespace
{
using namespace Vorn;
using AnalyticsTesting::AnalyticsFixture;

// Stores the name in the payload under "n" too, so a delivered payload can be matched to its
// event: Event("held") arrives as {"n":"held"}. Without a setting the event takes the default
// routing, which reaches the cloud, the social kit and the own agent.
TrackingEventPtr Event(const std::string& name, std::optional<EventSetting> setting = std::nullopt)
{
    EventData data = EventData::object();
    data["n"] = name;
    return TrackingEvent::Create(name, data, setting, EventPriority::Default);
}

class AnalyticsTest : public AnalyticsFixture
{
};

// Events tracked before any service has started reach each service, in tracking order, once
// that service reports its start; properties and identifiers go first.
TEST_F(AnalyticsTest, EventsTrackedBeforeEachStartReachEachServiceInOrderAfterIt)
{
    // Set up front because the own agent holds its events until this id is known; without it the
    // last part of the test would see no own events.
    ZEBConfig::SetZEB_UID("uid-7");
    Analytics::Init();
    Analytics::TrackEvent(Event("first"));
    Analytics::SetUserProperty("coin", "10");
    // This setting leaves out the social kit, so "second" must be absent from that service's trace
    // and present in the other two.
    Analytics::TrackEvent(Event("second", EventSetting::FirebaseAndVorn()));
    Analytics::SetUid("uid-7");
    Analytics::TrackEvent(Event("third"));
    EXPECT_TRUE(recorder->Calls("LogEvent").empty());
    EXPECT_TRUE(recorder->Calls("LogAppEvent").empty());

    Analytics::OnFirebaseInitCompleted();
    // "coin" was set after "first" was tracked, yet its property call comes before LogEvent:first:
    // state is replayed ahead of the waiting events. The single SetUid shows up twice, as
    // SetUserId and as the user_id property.
    EXPECT_EQ(Trace("cloud"),
              (std::vector<std::string>{"SetAnalyticsCollectionEnabled", "SetSessionTimeoutDuration",
                                        "SetUserId", "SetUserProperty:coin", "SetUserProperty:user_id",
                                        "LogEvent:first", "LogEvent:second", "LogEvent:third"}));

    FBService::Instance().StartService(&Analytics::OnFBInitComplete);
    EXPECT_EQ(Trace("social"), (std::vector<std::string>{
                                   "Init", "ActivateApp", "SetAdvertiserIDCollectionEnabled",
                                   "SetAutoLogAppEventsEnabled", "LogAppEvent:first", "LogAppEvent:third"}));

    Analytics::InitVornAnalyticService("fid-1", "1.3.0");
    // Initialising the own agent sends no events by itself; they go out while the stepped 0.2
    // seconds pass.
    EXPECT_TRUE(Calls("agent", "LogEvent").empty());
    StepSeconds(0.2);
    std::vector<std::string> ownEvents;
    for (const auto& call : Calls("agent", "LogEvent"))
        ownEvents.push_back(call.args["name"]);
    EXPECT_EQ(ownEvents, (std::vector<std::string>{"first", "second", "third"}));
    const auto agentTrace = Trace("agent");
    const auto firstEvent = std::find(agentTrace.begin(), agentTrace.end(), "LogEvent");
    // Each search ends at the first LogEvent, so getting firstEvent back means the call was not
    // found before it. EXPECT_NE therefore checks order as well as presence.
    EXPECT_NE(std::find(agentTrace.begin(), firstEvent, "SetUid"), firstEvent);
    EXPECT_NE(std::find(agentTrace.begin(), firstEvent, "SetUserProperty:coin"), firstEvent);
    EXPECT_NE(std::find(agentTrace.begin(), firstEvent, "SetUserProperty:vorn_analytics_exp"), firstEvent);
}

TEST_F(AnalyticsTest, BeforeInitEventsAreDroppedWithAnErrorAndInitTwiceKeepsTheBuffer)
{
    // Before Init there is no buffer to hold the event: "lost" is reported in the log and is
    // absent from the cloud calls after the start below.
    Analytics::TrackEvent(Event("lost"));
    EXPECT_TRUE(LogContains("Analytics not initialized"));

    Analytics::Init();
    Analytics::TrackEvent(Event("kept"));
    // The repeated Init must neither empty the buffer nor queue its content twice; the count of
    // one below rules out both.
    Analytics::Init();
    Analytics::OnFirebaseInitCompleted();
    EXPECT_EQ(Trace("cloud").back(), "LogEvent:kept");
    EXPECT_EQ(Calls("cloud", "LogEvent").size(), 1u);
}

TEST_F(AnalyticsTest, AnEventRoutedNowhereReachesNoService)
{
    Analytics::Init();
    // Both services are running before the event is tracked, so a count of zero cannot come from
    // an event still waiting for one of them to start.
    Analytics::OnFirebaseInitCompleted();
    FBService::Instance().StartService(&Analytics::OnFBInitComplete);
    EventSetting none;
    none.EnableVornAnalytics = false;
    Analytics::TrackEvent(Event("nowhere", none));
    EXPECT_EQ(recorder->Count("LogEvent"), 0u);
    EXPECT_EQ(recorder->Count("LogAppEvent"), 0u);
}

TEST_F(AnalyticsTest, PredefinedPropertiesTakeTheirValueRules)
{
    Analytics::Init();
    Analytics::OnFirebaseInitCompleted();
    // An empty ad id is sent as the text "not_set", unlike the empty ATT status further down,
    // which sends nothing.
    Analytics::SetGoogleAdId("");
    Analytics::SetIsIapUser(true);
    // Zero is a real level and goes out as "0"; it must not be taken for a missing value.
    Analytics::SetBLevel(0);
    Analytics::SetAdjustDeviceId("adj-1");
    Analytics::SetAttStatus(""); // skipped when empty
    std::vector<std::pair<std::string, std::string>> properties;
    for (const auto& call : Calls("cloud", "SetUserProperty"))
        properties.emplace_back(call.args["name"], call.args["value"]);
    EXPECT_EQ(properties,
              (std::vector<std::pair<std::string, std::string>>{
                  {"ad_id", "not_set"}, {"is_iap_user", "true"}, {"b_level", "0"}, {"adjust_id", "adj-1"}}));
}

TEST_F(AnalyticsTest, TchFbModeIgnoresUndefinedValues)
{
    EXPECT_EQ(Analytics::TchFbMode(), TchFbModeEnum::Mode001);
    // No mode is defined for 3, so the current one stays, whereas 2 maps to Mode02.
    Analytics::SetTchFbMode(3);
    EXPECT_EQ(Analytics::TchFbMode(), TchFbModeEnum::Mode001);
    Analytics::SetTchFbMode(2);
    EXPECT_EQ(Analytics::TchFbMode(), TchFbModeEnum::Mode02);
}

TEST_F(AnalyticsTest, OwnAgentFlushWaitsForTheBackendUserIdAndStartsOnce)
{
    Analytics::Init();
    Analytics::TrackEvent(Event("held"));
    Analytics::InitVornAnalyticService("fid-1", "1.3.0");
    // The second call, with another id, is ignored: the agent records one Init.
    Analytics::InitVornAnalyticService("fid-2", "1.3.0");
    EXPECT_EQ(Calls("agent", "Init").size(), 1u);
    StepSeconds(0.2);
    // Time alone does not release the events: the same 0.2 seconds that deliver them in the first
    // test leave the driver unready here, as no backend user id is set.
    EXPECT_FALSE(Analytics::VornEventDriver()->IsReady());
    EXPECT_EQ(Calls("agent", "LogEvent").size(), 0u);

    ZEBConfig::SetZEB_UID("uid-9");
    // Checks the condition again now that the id is there and flushes within the call, so no
    // further time step is needed.
    Analytics::ShouldFlushVornEvents();
    EXPECT_TRUE(Analytics::VornEventDriver()->IsReady());
    ASSERT_EQ(Calls("agent", "LogEvent").size(), 1u);
    EXPECT_EQ(Calls("agent", "LogEvent")[0].args["parameters"], R"({"n":"held"})");
}

// A service that throws on one event loses that event only; routing and the flush go on.
TEST_F(AnalyticsTest, AServiceFailureDuringTheFlushIsLoggedAndTheRestArrives)
{
    // Makes the cloud double fail for this event name; the failed call is missing from its
    // recorded LogEvent calls.
    cloud->FailOn("boom");
    Analytics::Init();
    Analytics::TrackEvent(Event("a"));
    Analytics::TrackEvent(Event("boom"));
    Analytics::TrackEvent(Event("c"));
    Analytics::OnFirebaseInitCompleted();
    std::vector<std::string> names;
    for (const auto& call : Calls("cloud", "LogEvent"))
        names.push_back(call.args["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(LogContains("Firebase driver failed on boom"));
    // Tracked after the failed flush, to show that the driver still passes new events on.
    Analytics::TrackEvent(Event("after"));
    EXPECT_EQ(Calls("cloud", "LogEvent").back().args["name"], "after");
}

// The device id signs the player in to the backend and the other ids tie a person to their play:
// they travel to the services whole but never appear in a log line.
TEST_F(AnalyticsTest, NoIdentifierReachesTheLog)
{
    Log::SetLogLevel(LogLevel::Max);
    Analytics::Init();
    // One table supplies both the values reported and the values searched for in the log. They are
    // set before the services start, so the replay of stored identifiers is covered as well as the
    // setters.
    const std::pair<void (*)(const std::string&), std::string> ids[] = {
        {&Analytics::SetDeviceId, "secret-device-42"},
        {&Analytics::SetUid, "secret-uid-424242"},
        {&Analytics::SetAdjustDeviceId, "secret-adjust-42"},
        {&Analytics::SetGoogleAdId, "secret-adid-4242"},
        {&Analytics::SetAndroidId, "secret-android-42"},
        {&Analytics::SetIDFV, "secret-idfv-42424"},
        {&Analytics::SetIDFA, "secret-idfa-42424"},
        {&Analytics::SetFirebaseUserId, "secret-cloud-uid-42"}};
    for (const auto& [report, id] : ids)
        report(id);
    Analytics::OnFirebaseInitCompleted();
    ZEBConfig::SetZEB_UID("uid");
    Analytics::InitVornAnalyticService("fid", "1.3.0");
    Analytics::ShouldFlushVornEvents();
    // Shows that the ids did reach the agent; without this, the log check would also pass if
    // nothing had been sent.
    EXPECT_EQ(Calls("agent", "SetDeviceId").at(0).args["id"], "secret-device-42");
    EXPECT_EQ(Calls("agent", "SetAdjustId").at(0).args["id"], "secret-adjust-42");
    for (const auto& line : LogLines())
        for (const auto& [report, id] : ids)
            EXPECT_EQ(line.find(id), std::string::npos) << line;
}

TEST_F(AnalyticsTest, TheSettingsCapBoundsEachDriversWaitingEvents)
{
    // With room for two, tracking "new" pushes out "old" and leaves "middle" and "new". The
    // capacity is set before Init and before the first event.
    VornSettings::Instance().AnalyticsSetting.eventBufferCapacity = 2;
    Analytics::Init();
    for (const char* name : {"old", "middle", "new"})
        Analytics::TrackEvent(Event(name));
    Analytics::OnFirebaseInitCompleted();
    std::vector<std::string> names;
    for (const auto& call : Calls("cloud", "LogEvent"))
        names.push_back(call.args["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"middle", "new"}));
    EXPECT_TRUE(
        LogContains("Firebase driver buffer full: dropped the oldest event \"old\" (1 dropped so far)"));
}
TEST_F(AnalyticsTest, EventConfigSnapshotsTheIdentifiersInFieldOrder)
{
    ZEBConfig::SetFIREBASE_ID("fid-3");
    ZEBConfig::SetGOOGLE_ADID("gaid-3");
    // The ordered JSON type keeps insertion order, so comparing the dumped text checks field order
    // too. The adid was never set here and reads "not_set".
    const nlohmann::ordered_json json = EventConfig::Build();
    EXPECT_EQ(json.dump(),
              R"({"firebaseAppInstanceId":"fid-3","idfa":"no_support_for_android","adid":"not_set",)"
              R"("gpsAdid":"gaid-3","idfv":"no_support_for_android"})");
}
} // namespace
