/*
 * Shared base for the analytics tests: it resets global state, pins time and replaces the platform
 * services with doubles that write to one recorder. A test acts on the real singletons, moves time
 * with StepSeconds, then reads the outcome through Calls, Trace, OwnEvents or the log helpers.
 * Because the singletons outlive a test, the same reset runs in SetUp and TearDown. A derived
 * fixture that overrides SetUp has to call this one first.
 */
#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Platform/Analytics/RecordingAnalyticsAgentPlugin.h"
#include "Platform/Analytics/RecordingAttribution.h"
#include "Platform/Analytics/RecordingCloudAnalytics.h"
#include "Platform/Analytics/RecordingCrashReporting.h"
#include "Platform/Analytics/RecordingSocialKit.h"
#include "Support/LogCapture.h"
#include "Vorn.Runtime/Analytics/AdjustService.h"
#include "Vorn.Runtime/Analytics/AnalyticRecordManager.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Analytics/AnalyticsEnvironment.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Analytics/CloudPlatformState.h"
#include "Vorn.Runtime/Analytics/CrashlyticsAgent.h"
#include "Vorn.Runtime/Analytics/FBService.h"
#include "Vorn.Runtime/Analytics/VornAnalytics.h"
#include "Vorn.Runtime/Analytics/VornAnalyticsConfigManager.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"
#include "Vorn.Runtime/Settings/VornSettings.h"
#include "Vorn.Runtime/Utils/WallClock.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKModel.h"

#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace AnalyticsTesting
{
// 2024-01-05 09:30:00 UTC.
constexpr int64_t StartMs = 1704447000LL * 1000;

// One event as the agent's plugin received it. Equality compares the parameters as plain text, so
// key order and number format count.
struct OwnEvent
{
    std::string name;
    std::string parameters;
    int priority;
    bool operator==(const OwnEvent&) const = default;
};

// Every analytics singleton back at its start, the four services replaced by recording doubles
// sharing one call list, the clock pinned and the engine log captured.
class AnalyticsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Capture starts before anything else, so messages logged while the singletons are reset
        // are caught too.
        _log.emplace(EngineTest::LogCapture::Echo::Off);
        Vorn::WallClock::SetFixed(StartMs);
        Engine::Time::Reset();
        Engine::Time::SetManualRealtime(true);
        auto& preferences = Engine::PreferenceStore::Default();
        // Emptied before the singletons are reset, so whatever they reload from preferences finds
        // nothing left by an earlier test.
        preferences.DeleteAll();
        preferences.Flush();
        ResetSingletons();

        // One recorder shared by all the doubles keeps calls to different services in a single
        // order, so a test can compare across services.
        recorder = std::make_shared<Platform::CallRecorder>();
        cloud = std::make_shared<Platform::RecordingCloudAnalytics>(recorder);
        crash = std::make_shared<Platform::RecordingCrashReporting>(recorder);
        attribution = std::make_shared<Platform::RecordingAttribution>(recorder);
        social = std::make_shared<Platform::RecordingSocialKit>(recorder);
        agent = std::make_shared<Platform::RecordingAnalyticsAgentPlugin>(recorder);
        Vorn::AnalyticsPlatform::SetCloudAnalytics(cloud);
        Vorn::AnalyticsPlatform::SetCrashReporting(crash);
        Vorn::AnalyticsPlatform::SetAttribution(attribution);
        Vorn::AnalyticsPlatform::SetSocialKit(social);
        Vorn::AnalyticsPlatform::SetAgentPlugin(agent);
        // Both flags are global. They are set here so that tests begin with the cloud platform
        // ready, and cleared in TearDown.
        Vorn::CloudPlatformState::SetFirebaseInitialized(true);
        Vorn::CloudPlatformState::SetReady(true);
    }

    void TearDown() override
    {
        // The singletons are reset while the doubles are still installed, so any call they make on
        // the way out reaches a double.
        ResetSingletons();
        Vorn::AnalyticsPlatform::Reset();
        Vorn::CloudPlatformState::SetFirebaseInitialized(false);
        Vorn::CloudPlatformState::SetReady(false);
        Vorn::AnalyticsEnvironment::SetReachabilityOverride(std::nullopt);
        Vorn::WallClock::SetFixed(std::nullopt);
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(false);
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Error);
        // Released last, so output from the teardown itself is still captured.
        _log.reset();
    }

    // Returns the analytics singletons and the SDK state they use to their start. Preferences are
    // left alone; SetUp clears those separately. A new singleton with state of its own belongs in
    // this list, or one test's data will show up in the next.
    static void ResetSingletons()
    {
        Vorn::Analytics::Reset();
        Vorn::VornAnalytics::Instance().Reset();
        Vorn::FBService::Instance().Reset();
        Vorn::CrashlyticsAgent::Reset();
        Vorn::AnalyticRecordManager::Instance().Reset();
        Vorn::VornAnalyticsConfigManager::ResetCache();
        Vorn::ZEBConfig::ClearMemory();
        Vorn::VornSettings::Unload();
        Vorn::VornSDK::SetRemoteConfigManager(nullptr);
        Vorn::VornSDK::Model().Load();
        Vorn::AdjustService::Instance().Reset();
    }

    // Every service started and every driver delivering.
    void StartAllServices()
    {
        // The user id is set before Init, so it is available from the first step of the start.
        Vorn::ZEBConfig::SetZEB_UID("uid-1");
        Vorn::Analytics::Init();
        Vorn::Analytics::OnFirebaseInitCompleted();
        Vorn::FBService::Instance().StartService(&Vorn::Analytics::OnFBInitComplete);
        // The completion handler is called directly, without starting AdjustService here.
        Vorn::Analytics::OnAdjustInitComplete();
        Vorn::Analytics::InitVornAnalyticService("fid-1", "1.3.0");
        Vorn::Analytics::ShouldFlushVornEvents();
        // Drops the calls made during the start, so a test sees only what it causes itself.
        recorder->Clear();
    }

    // What the own agent's plugin received, in order.
    std::vector<OwnEvent> OwnEvents() const
    {
        std::vector<OwnEvent> events;
        for (const auto& call : Calls("agent", "LogEvent"))
            events.push_back({call.args["name"], call.args["parameters"], call.args["priority"]});
        return events;
    }

    // Runs frames of dt seconds, the wall clock moving with them.
    void StepSeconds(double seconds, float dt = 0.05f)
    {
        for (double done = 0; done < seconds - 1e-9; done += dt)
        {
            // The clock moves before the tick, so code run by the frame sees the new time. The
            // step is cut to whole milliseconds: 0.05 gives 50, and a dt under 0.001 would not
            // move the clock.
            Vorn::WallClock::Advance(static_cast<int64_t>(dt * 1000.0));
            Engine::Application::Tick(dt);
        }
    }

    // Usable only between SetUp and TearDown, since the capture does not exist outside them.
    bool LogContains(const std::string& text) const { return _log->Contains(text); }
    std::vector<std::string> LogLines() const { return _log->Texts(); }

    // The recorder selects by method name alone, and two services may share one, so the service is
    // checked here. The result is a copy and does not grow with later calls.
    std::vector<Platform::RecordedCall> Calls(const std::string& service, const std::string& method) const
    {
        std::vector<Platform::RecordedCall> matching;
        for (const auto& call : recorder->Calls(method))
            if (call.service == service)
                matching.push_back(call);
        return matching;
    }

    // "service.method[:name]" for every call, in order, leaving out the given methods.
    std::vector<std::string> Trace(const std::string& service) const
    {
        std::vector<std::string> trace;
        for (const auto& call : recorder->Calls())
        {
            if (call.service != service)
                continue;
            std::string entry = call.method;
            // A name takes precedence over a key, and a call with neither leaves just its method.
            // A key of "device_id" gives "AddGlobalCallbackParameter:device_id".
            if (call.args.contains("name"))
                entry += ":" + call.args["name"].get<std::string>();
            else if (call.args.contains("key"))
                entry += ":" + call.args["key"].get<std::string>();
            trace.push_back(entry);
        }
        return trace;
    }

    Platform::CallRecorderPtr recorder;
    std::shared_ptr<Platform::RecordingCloudAnalytics> cloud;
    std::shared_ptr<Platform::RecordingCrashReporting> crash;
    std::shared_ptr<Platform::RecordingAttribution> attribution;
    std::shared_ptr<Platform::RecordingSocialKit> social;
    std::shared_ptr<Platform::RecordingAnalyticsAgentPlugin> agent;

private:
    // Optional, so the capture can begin and end at chosen points in SetUp and TearDown instead of
    // living as long as the fixture object.
    std::optional<EngineTest::LogCapture> _log;
};
// Lets GoogleTest print readable events when a comparison fails. It must stay in the namespace of
// OwnEvent to be found by argument-dependent lookup.
inline std::ostream& operator<<(std::ostream& out, const OwnEvent& e)
{
    return out << e.name << " " << e.parameters << " p" << e.priority;
}
} // namespace AnalyticsTesting
