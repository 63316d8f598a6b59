/*
 * Exercises how an experiment group is chosen, how the plugin is started with it, and how the
 * plugin's error messages become dev_audit events. The group comes from remote text when that is
 * usable and enabled, otherwise from the built-in data, and the choice is stored for later reads.
 * The error cases follow one path: PluginSays hands the agent a JSON message, draining the
 * main-thread queue handles it, and DevAudits returns what reached the own agent. That path needs
 * StartAgentWithErrorMessages first, which also drops the events of the start itself.
 */
#include "AnalyticsFixture.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Platform/RemoteConfig/ScriptedRemoteConfigService.h"
#include "Vorn.Runtime/Analytics/AnalyticsAgentMock.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"

namespace
{
using namespace Vorn;
using AnalyticsTesting::AnalyticsFixture;

class VornAnalyticsTest : public AnalyticsFixture
{
protected:
    // The own agent running with error messages on, and the hub delivering to cloud analytics and
    // the own agent, where the audits go.
    void StartAgentWithErrorMessages()
    {
        StartAllServices();
        VornAnalytics::Instance().SetEnableErrorLog(true);
        // Cleared last, so that events sent while the services start do not count as audits.
        recorder->Clear();
    }

    void PluginSays(int code, const std::string& msg)
    {
        const EventData message{{"action", "logger_error"}, {"data", {{"code", code}, {"msg", msg}}}};
        ASSERT_TRUE(agent->SendMessage(message.dump()));
        // The audit work waits in the main-thread queue, so nothing can be checked before this
        // drain.
        Engine::MainThreadQueue::Drain();
    }

    // Asked for at run time, so that the expected texts hold whatever country is detected.
    static std::string Country() { return AnalyticsEnvironment::CountryCode(); }

    // Returns the raw parameter text in the order of recording; tests rely on that order when they
    // take the first or the last entry.
    std::vector<std::string> DevAudits() const
    {
        std::vector<std::string> audits;
        for (const auto& e : OwnEvents())
            if (e.name == "dev_audit")
                audits.push_back(e.parameters);
        return audits;
    }
};

TEST_F(VornAnalyticsTest, NoRemoteExperimentAndNoStoredGroupPicksTheDefaultAndStoresIt)
{
    const auto config = VornAnalyticsConfigManager::GetInitParams();
    EXPECT_EQ(config.groupId, "B");
    EXPECT_EQ(Engine::PreferenceStore::Default().GetString("LocalExperimentGroupId"), "B");
}

TEST_F(VornAnalyticsTest, AStoredGroupUnknownToTheDefaultFallsBackToItsFirstEntry)
{
    // "Z" names no group of the built-in data. The read must return "B" and also overwrite the
    // stored value, so that the next read finds a known group.
    Engine::PreferenceStore::Default().SetString("LocalExperimentGroupId", "Z");
    const auto config = VornAnalyticsConfigManager::GetInitParams();
    EXPECT_EQ(config.groupId, "B");
    EXPECT_EQ(VornAnalyticsConfigManager::GetLocalExperimentGroupId(), "B");
}

// The remote experiments are read through the SDK's remote configuration, and only once the cloud
// platform is up.
class RemoteExperimentTest : public VornAnalyticsTest
{
protected:
    // Passes the JSON as the default value of the key, with a scripted service that is given no
    // values of its own, so the default is what gets read. Each call replaces the manager, which
    // lets one test switch texts halfway.
    void UseRemote(const std::string& json)
    {
        VornSDK::SetRemoteConfigManager(std::make_unique<RemoteConfigManager>(
            RemoteDefaults{{"vorn_analytics_exp", json}}, nullptr, false,
            std::make_shared<Platform::ScriptedRemoteConfigService>()));
    }
};

TEST_F(RemoteExperimentTest, AnEnabledRemoteExperimentGivesItsFirstGroup)
{
    // Two groups are offered and none is stored, so the first, R1, wins and is stored like a
    // built-in one.
    UseRemote(R"({"enable":true,"experiments":[{"groupId":"R1","baseUrl":"http://127.0.0.1:9/c",)"
              R"("uploadIpAddress":[],"enableErrorLog":true},{"groupId":"R2"}]})");
    const auto config = VornAnalyticsConfigManager::GetInitParams();
    EXPECT_EQ(config.groupId, "R1");
    EXPECT_EQ(config.baseUrl, "http://127.0.0.1:9/c");
    EXPECT_TRUE(config.enableErrorLog);
    EXPECT_EQ(VornAnalyticsConfigManager::GetLocalExperimentGroupId(), "R1");
}

TEST_F(RemoteExperimentTest, ADisabledRemoteExperimentFallsBackToTheDefaultWithAWarning)
{
    // Set before the read, because the last check looks for a line logged during it.
    Log::SetLogLevel(LogLevel::Max);
    UseRemote(R"({"enable":false,"experiments":[{"groupId":"R1"}]})");
    EXPECT_EQ(VornAnalyticsConfigManager::GetInitParams().groupId, "B");
    EXPECT_TRUE(LogContains("[SDK][YOT][EXP] --- #2.2 Analytics EXP Disabled -> using DefaultData"));
}

TEST_F(RemoteExperimentTest, UnreadableRemoteTextOrADownCloudPlatformUseTheDefault)
{
    UseRemote("{broken");
    EXPECT_EQ(VornAnalyticsConfigManager::GetInitParams().groupId, "B");
    // The text leaves out "enable", yet gives R1 at the end, so a missing flag counts as enabled.
    UseRemote(R"({"experiments":[{"groupId":"R1"}]})");
    // With the platform marked down the same readable text is passed over and "B" comes back; once
    // the flag is up again, R1 is read without a new manager.
    CloudPlatformState::SetFirebaseInitialized(false);
    EXPECT_EQ(VornAnalyticsConfigManager::GetInitParams().groupId, "B");
    CloudPlatformState::SetFirebaseInitialized(true);
    EXPECT_EQ(VornAnalyticsConfigManager::GetInitParams().groupId, "R1");
}

// A collector address from remote values: https anywhere, plain http only on this machine.
struct CollectorCase
{
    const char* baseUrl;
    bool used;
};

class CollectorAddressTest : public RemoteExperimentTest, public testing::WithParamInterface<CollectorCase>
{
};

TEST_P(CollectorAddressTest, IsUsedOnlyOverHttpsOrOnThisMachine)
{
    Log::SetLogLevel(LogLevel::Max);
    UseRemote(std::string(R"({"enable":true,"experiments":[{"groupId":"R1","baseUrl":")") +
              GetParam().baseUrl + R"("}]})");
    Analytics::Init();
    Analytics::InitVornAnalyticService("fid-9", "1.3.0");
    // A refused address does not stop the start: the agent is initialised with an empty baseUrl,
    // and the log tells that events stay on the device.
    EXPECT_EQ(agent->LastInit().baseUrl, GetParam().used ? GetParam().baseUrl : "");
    EXPECT_EQ(LogContains("events stay on the device"), !GetParam().used);
    // One refused address carries "key=secret" in its query, so this fails if the log line quotes
    // the address in full.
    EXPECT_FALSE(LogContains("secret"));
}

INSTANTIATE_TEST_SUITE_P(Addresses, CollectorAddressTest,
                         testing::Values(CollectorCase{"https://collector.example.com/e", true},
                                         CollectorCase{"http://127.0.0.1:9/c", true},
                                         CollectorCase{"http://collector.example.com/e?key=secret", false},
                                         CollectorCase{"ftp://127.0.0.1/e", false}));

TEST_F(VornAnalyticsTest, ParseRejectsEmptyAndBrokenTextAndKeepsGoodFields)
{
    // Text that cannot be parsed gives an empty result rather than an exception.
    EXPECT_FALSE(VornAnalyticsConfigManager::Parse(""));
    EXPECT_FALSE(VornAnalyticsConfigManager::Parse("{not json"));
    // The number 7 stands where baseUrl expects text. It must cost just that field: the entry, its
    // groupId and its address list are kept.
    const auto data = VornAnalyticsConfigManager::Parse(
        R"({"enable":false,"experiments":[{"groupId":"C","baseUrl":7,"uploadIpAddress":["1.2.3.4"]}]})");
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->enable);
    ASSERT_EQ(data->experiments.size(), 1u);
    EXPECT_EQ(data->experiments[0].groupId, "C");
    EXPECT_EQ(data->experiments[0].baseUrl, ""); // a mistyped field keeps its default
    EXPECT_EQ(data->experiments[0].uploadIpAddress, std::vector<std::string>{"1.2.3.4"});
}

TEST_F(VornAnalyticsTest, StartsThePluginWithTheGroupsCollectorAndFirebaseId)
{
    // Init comes before InitVornAnalyticService here; the latter brings the Firebase id and the
    // version that the agent must receive.
    Analytics::Init();
    Analytics::InitVornAnalyticService("fid-9", "1.3.0");
    EXPECT_TRUE(VornAnalytics::IsReady());
    EXPECT_EQ(VornAnalytics::Instance().ExperimentGroupId(), "B");
    const auto init = agent->LastInit();
    EXPECT_EQ(init.sdkVersion, "1.3.0");
    EXPECT_TRUE(init.useWorker);
    EXPECT_FALSE(init.useCronet);
    // The group's address list reaches the agent as one string joined by commas.
    EXPECT_EQ(init.uploadIpAddress, "192.0.2.10,192.0.2.11");
    EXPECT_EQ(Calls("agent", "SetFirebaseId").at(0).args["id"], "fid-9");
}

TEST_F(VornAnalyticsTest, IdentifiersAndPropertiesBeforeInitAreRefusedAndEmptyValuesSkipped)
{
    // Calls made before the start are dropped, not queued: the property "k" must not turn up after
    // StartAllServices either.
    VornAnalytics::Instance().SetUid("early");
    VornAnalytics::Instance().SetUserProperty("k", "v");
    EXPECT_TRUE(Calls("agent", "SetUid").empty());
    StartAllServices();
    VornAnalytics::Instance().SetUserProperty("k", "");
    VornAnalytics::Instance().SetUserProperty("", "v");
    VornAnalytics::Instance().SetIDFV("idfv-1");
    // One call in total proves three things: the early property was not replayed, an empty value
    // and an empty key were both skipped, and SetIDFV travels as the user property "idfv".
    EXPECT_TRUE(Calls("agent", "SetUserProperty").size() == 1u);
    EXPECT_EQ(Calls("agent", "SetUserProperty")[0].args["key"], "idfv");
}

TEST_F(VornAnalyticsTest, UnknownPriorityTravelsAsTen)
{
    StartAllServices();
    VornAnalytics::Instance().LogEvent("e", nullptr, EventPriority::Unknown);
    ASSERT_EQ(OwnEvents().size(), 1u);
    EXPECT_EQ(OwnEvents()[0].priority, 10);
    // An event without data carries empty text, not "null" or "{}".
    EXPECT_EQ(OwnEvents()[0].parameters, "");
}

TEST_F(VornAnalyticsTest, FirstErrorOfTheSessionAlsoSendsTheAuditSnapshot)
{
    StartAgentWithErrorMessages();
    // The snapshot brings a country of its own, "XX", to show which side wins when keys collide.
    agent->SetAuditSnapshot(R"({"events_total":3,"country":"XX"})");
    PluginSays(1003, "dns");
    const auto audits = DevAudits();
    // One error gives two audits, the snapshot first and the error itself second. In the snapshot
    // audit the country is the detected one, and events_total follows the standard fields.
    ASSERT_EQ(audits.size(), 2u);
    EXPECT_EQ(audits[0], R"({"item_name":"0","country":")" + Country() +
                             R"(","network":"ReachableViaLocalAreaNetwork","exp":"B",)"
                             R"("item_category":"analytics_audit","err":"Empty","events_total":3})");
    EXPECT_EQ(audits[1], R"({"item_name":"EVENT_LOOKUP","country":")" + Country() +
                             R"(","network":"ReachableViaLocalAreaNetwork",)"
                             R"("exp":"B","item_category":"va_dns","err":"dns"})");

    // Within five minutes no second snapshot.
    PluginSays(1004, "active");
    EXPECT_EQ(DevAudits().size(), 3u);
    // Advance takes milliseconds, so this is 300000, the full five minutes. The count then goes
    // from 3 to 5: one error audit and one new snapshot.
    Vorn::WallClock::Advance(5 * 60 * 1000);
    PluginSays(1004, "active");
    EXPECT_EQ(DevAudits().size(), 5u);
}

struct UploadFailCase
{
    int total;
    int uploaded;
    bool reported;
};

TEST_F(VornAnalyticsTest, UploadFailuresAreReportedOnlyWhenManyEventsAreStuck)
{
    // The stuck events are total minus uploaded: 40, 30, 40 and 50. The first and third rows have
    // the same 40, yet just the third is reported, so the total counts as well as the gap.
    const UploadFailCase cases[] = {{40, 0, false}, {100, 70, false}, {100, 60, true}, {100, 50, true}};
    for (const auto& c : cases)
    {
        // Each row starts the services anew, so both singletons are reset first; otherwise state
        // from the row before could decide the result.
        VornAnalytics::Instance().Reset();
        Analytics::Reset();
        StartAgentWithErrorMessages();
        agent->SetCounts(c.total, c.uploaded);
        PluginSays(14, "upload failed");
        const auto audits = DevAudits();
        bool found = false;
        // The snapshot audit may be in the list too, so every entry is searched instead of a fixed
        // position.
        for (const auto& audit : audits)
            found |= audit.find(R"("item_name":"UPLOAD_FAIL")") != std::string::npos;
        EXPECT_EQ(found, c.reported) << c.total << "/" << c.uploaded;
    }
}

TEST_F(VornAnalyticsTest, UploadFailureAndRuntimeReportsStopAfterFivePerProcess)
{
    StartAgentWithErrorMessages();
    // 90 of 100 events are stuck, enough for code 14 to be reported, so that the limit of five is
    // what ends the reports.
    agent->SetCounts(100, 10);
    // Both codes are sent seven times, interleaved. Five of each must arrive, which shows that
    // each kind has its own count; a shared one would leave fewer.
    for (int i = 0; i < 7; ++i)
    {
        PluginSays(14, "upload failed");
        PluginSays(105, "mark");
    }
    int uploadFails = 0, runtime = 0;
    for (const auto& audit : DevAudits())
    {
        uploadFails += audit.find("UPLOAD_FAIL") != std::string::npos;
        runtime += audit.find("ERROR_LOAD_MARK") != std::string::npos;
    }
    EXPECT_EQ(uploadFails, 5);
    EXPECT_EQ(runtime, 5);
}

TEST_F(VornAnalyticsTest, LongErrorTextIsCutToNinetySixCharacters)
{
    StartAgentWithErrorMessages();
    // Two spaces and 198 letters make 200 characters. The spaces are trimmed before the cut, so
    // the result is substr(2, 96), and the running alphabet reveals a cut that starts at the wrong
    // place.
    std::string text = "  ";
    for (int i = 0; i < 198; ++i)
        text += static_cast<char>('a' + i % 26);
    PluginSays(-1, text);
    const auto audits = DevAudits();
    ASSERT_FALSE(audits.empty());
    // The error audit comes after any snapshot, hence the last entry.
    const EventData audit = EventData::parse(audits.back());
    EXPECT_EQ(audit["item_category"], "engine");
    EXPECT_EQ(audit["err"].get<std::string>(), text.substr(2, 96));
}

TEST_F(VornAnalyticsTest, OfflineErrorsSendNothingAndOtherMessagesAreIgnored)
{
    StartAgentWithErrorMessages();
    AnalyticsEnvironment::SetReachabilityOverride("NotReachable");
    PluginSays(-1, "offline");
    EXPECT_TRUE(DevAudits().empty());
    // The network is back before the second half, so that the unknown action alone explains the
    // missing audit; its code and text would otherwise be reported.
    AnalyticsEnvironment::SetReachabilityOverride(std::nullopt);
    ASSERT_TRUE(agent->SendMessage(R"({"action":"other","data":{"code":-1,"msg":"x"}})"));
    Engine::MainThreadQueue::Drain();
    EXPECT_TRUE(DevAudits().empty());
}

TEST_F(VornAnalyticsTest, ACodeWithoutANameIsLoggedByItsNumber)
{
    StartAgentWithErrorMessages();
    Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
    PluginSays(77, "odd");
    PluginSays(-1, "named");
    // A code without a name repeats its number inside the brackets, 77[77], while -1 shows a name
    // there. The second pattern stops after ENGINE and leaves the rest of that line open.
    EXPECT_TRUE(LogContains("[VA] ------ Get Code And Info: code:77[77]  \tinfo:odd"));
    EXPECT_TRUE(LogContains("[VA] ------ Get Code And Info: code:-1[ENGINE"));
}

TEST_F(VornAnalyticsTest, AMalformedMessageGoesToCrashReportingAndAsAnEngineAudit)
{
    StartAgentWithErrorMessages();
    // The raw string ends inside the msg value, so the JSON lacks its closing quote and braces.
    // The agent still accepts the message, and the trouble shows when the queue is drained.
    ASSERT_TRUE(agent->SendMessage(R"({"action":"logger_error","data":{"code":3,"msg":"half)"));
    Engine::MainThreadQueue::Drain();
    // The same text goes two ways, as a recorded exception and as the err field of an audit, each
    // with the readable rest "half" behind "JsonEX:".
    EXPECT_EQ(Calls("crash", "RecordException").at(0).args["message"], "JsonEX:half");
    const auto audits = DevAudits();
    ASSERT_FALSE(audits.empty());
    EXPECT_NE(audits.back().find(R"("err":"JsonEX:half")"), std::string::npos);
}

TEST(AnalyticsAgentMockTest, CountsEveryEventAndUploadsMostOfThem)
{
    AnalyticsAgentMock mock;
    for (int i = 0; i < 200; ++i)
        mock.LogEvent("e", "", 10);
    EXPECT_EQ(mock.GetEventCountTotal(), 200);
    // The uploaded count is held between bounds, 101 to 199, while the total must be exact.
    EXPECT_GT(mock.GetEventCountUploaded(), 100);
    EXPECT_LT(mock.GetEventCountUploaded(), 200);
    EXPECT_EQ(mock.GetAuditSnapshot(), "");
}
} // namespace
