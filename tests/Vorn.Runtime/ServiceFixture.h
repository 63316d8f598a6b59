/*
 * Gives tests of the SDK's services a known starting state and control over time. The state it
 * touches is process-wide, so set-up and tear-down both go through the same reset. A test waits
 * for asynchronous answers with Pump and lets game time pass with StepSeconds; the recorders and
 * the log then show what the services did. A test that runs several cases can call ResetServices
 * between them, but must then install its own platform packages again.
 */
#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Platform/Analytics/RecordingAttribution.h"
#include "Platform/Analytics/RecordingCloudAnalytics.h"
#include "Platform/Cloud/CloudServices.h"
#include "Platform/CloudStore/CloudAuthSession.h"
#include "Platform/Consent/ConsentPlatform.h"
#include "Platform/Network/ConnectivityPlatform.h"
#include "Platform/Notification/NotificationPlatform.h"
#include "Platform/Settings/PlatformSettings.h"
#include "Platform/Web/WebPlatform.h"
#include "Support/LogCapture.h"
#include "Support/PumpFrames.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Backend/ServerConst.h"
#include "Vorn.Runtime/Cloud/FirebaseUtil.h"
#include "Vorn.Runtime/Consent/VornConsent.h"
#include "Vorn.Runtime/Identity/DeviceUtil.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Notification/NotificationService.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigPlatform.h"
#include "Vorn.Runtime/Services/VornDeviceInfoUploader.h"
#include "Vorn.Runtime/Services/VornRating.h"
#include "Vorn.Runtime/Utils/NetworkUtil.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace VornTest
{
// 2025-06-01 00:00:00 UTC.
constexpr int64_t ServiceNow = 1748736000;

// A fresh run for the SDK's platform services: empty preferences and identifier store, the
// wall clock pinned, the engine clock stepped by hand, every platform stand-in and service back
// at its start, and the engine log kept.
class ServiceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(true);
        // ServiceNow is in seconds and the clock takes milliseconds; the constant is 64 bits wide,
        // so the product fits.
        Vorn::WallClock::SetFixed(ServiceNow * 1000);
        ResetServices();
        cloudAnalytics = std::make_shared<Platform::RecordingCloudAnalytics>();
        attribution = std::make_shared<Platform::RecordingAttribution>();
        // ResetServices makes no call to AnalyticsPlatform, which is why TearDown resets it
        // separately.
        Vorn::AnalyticsPlatform::SetCloudAnalytics(cloudAnalytics);
        Vorn::AnalyticsPlatform::SetAttribution(attribution);
    }

    void TearDown() override
    {
        ResetServices();
        Vorn::AnalyticsPlatform::Reset();
        // Cleared after the resets, so that work they may have posted does not run in the next
        // test.
        Engine::MainThreadQueue::Clear();
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(false);
        Vorn::WallClock::SetFixed(std::nullopt);
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Error);
    }

    // Static and free of fixture members, so it can run at any point in a test. It leaves the
    // clocks and the log level as they are.
    static void ResetServices()
    {
        auto& preferences = Engine::PreferenceStore::Default();
        preferences.DeleteAll();
        // The flush follows the deletion so that the emptied state is also the stored one.
        preferences.Flush();
        Vorn::ZEBConfig::ClearMemory();
        Vorn::DeviceUtil::Reset();
        Vorn::ServerConst::Reset();
        Vorn::FirebaseUtil::Reset();
        Vorn::VornConsent::Reset();
        Vorn::Notification::NotificationService::Reset();
        Vorn::VornDeviceInfoUploader::Instance().Reset();
        Vorn::VornRating::Instance().Reset();
        // An empty probe removes one that an earlier test may have set.
        Vorn::NetworkUtil::SetReachabilityProbe({});
        Vorn::RemoteConfigPlatform::Reset();
        Platform::PlatformSettings::Reset();
        Platform::CloudServices::Reset();
        Platform::ConsentPlatform::Reset();
        Platform::ConnectivityPlatform::Reset();
        Platform::NotificationPlatform::Reset();
        Platform::WebPlatform::Reset();
        Platform::CloudAuthSession::SetSignedInUser(std::nullopt);
    }

    // Frames without game time passing, until done() or the wall-clock bound (loopback I/O and
    // platform threads).
    static bool Pump(const std::function<bool()>& done, double wallSeconds = 5.0)
    {
        return TestSupport::PumpFrames(done, wallSeconds);
    }

    // Game time passes in frames of dt seconds; the wall clock follows.
    static void StepSeconds(double seconds, float dt = 0.5f)
    {
        // Whole frames only: 1.2 seconds at 0.5 takes three frames, so 1.5 seconds pass. The small
        // margin absorbs float rounding: three frames of 0.7f add up to slightly under 2.1, and
        // without it a fourth would run. dt must be above zero, or the loop does not end.
        for (double passed = 0; passed < seconds - 1e-6; passed += dt)
        {
            // Moved before the tick, so code running in the frame already sees the later time; 0.5
            // seconds becomes 500 milliseconds.
            Vorn::WallClock::Advance(static_cast<int64_t>(dt * 1000));
            Engine::Application::Tick(dt);
        }
    }

    // Every line of the engine log so far, joined: for "never in the log" checks.
    std::string AllLog() const
    {
        std::string all;
        // The newline after each entry keeps a search from matching text that spans two log lines.
        for (const auto& line : log.Lines())
            all += line.text + "\n";
        return all;
    }

    // Held here as well as by the platform, so a test can read what was recorded.
    std::shared_ptr<Platform::RecordingCloudAnalytics> cloudAnalytics;
    std::shared_ptr<Platform::RecordingAttribution> attribution;
    // A member, so it is constructed before SetUp runs and destroyed after TearDown.
    EngineTest::LogCapture log;
};
} // namespace VornTest
