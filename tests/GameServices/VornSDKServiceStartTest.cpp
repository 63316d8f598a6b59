// The game service's start of the SDK, its wait for the cloud platform, its callbacks and the
// notification prompt, over a scripted cloud platform and a clock stepped by hand.
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameServices/GameServiceHooks.h"
#include "GameServices/VornSDKService.h"
#include "Platform/Cloud/CloudServices.h"
#include "Platform/Cloud/LocalCloudServices.h"
#include "Platform/RemoteConfig/ScriptedRemoteConfigService.h"
#include "Support/LogCapture.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigPlatform.h"
#include "VornSDK/Internal/CoreServices.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKModel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Vorn::VornSDK;
using Vorn::Detail::CloudStartCallbacks;
using VornFramework::VornSDKService;

// Runs the service start with the cloud start replaced by a recorder, so a test chooses when, and
// whether, the dependency check answers.
class VornSDKServiceStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        // With the clock under manual control, the waits pass in frames made by the test and not
        // in real time.
        Engine::Time::SetManualRealtime(true);
        Engine::Debug::SetEchoToStderr(false);
        _logLevel = Vorn::Log::GetLogLevel();
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
        // The store is emptied before the model loads, otherwise the model would pick up values
        // that an earlier test had saved.
        Engine::PreferenceStore::Default().DeleteAll();
        Vorn::ZEBConfig::ClearMemory();
        VornSDK::Model().Load();
        VornSDK::Reset();
        VornSDKService::Instance().Reset();
        remote = std::make_shared<Platform::ScriptedRemoteConfigService>();
        Vorn::RemoteConfigPlatform::SetService(remote);
        // Nothing is started here: the callbacks are kept, and a test answers by calling them. The
        // size of the list is also the number of starts requested.
        Vorn::Detail::CoreServices::SetCloudStart([this](CloudStartCallbacks callbacks)
                                                  { cloudStarts.push_back(std::move(callbacks)); });
        // The push token is the test's to give: the messaging double never answers.
        auto messaging = std::make_shared<Platform::ScriptedCloudMessaging>();
        messaging->SetMode(Platform::EAnswerMode::Never);
        Platform::CloudServices::SetMessaging(messaging);
    }
    void TearDown() override
    {
        Platform::CloudServices::Reset();
        VornSDKService::Instance().Reset();
        VornSDK::Reset();
        // Tests install hooks that capture their local variables by reference. Those locals are
        // gone once the test body ends, so the hooks must be replaced before anything can call
        // them again.
        VornFramework::GameServiceHooks::Install({});
        Vorn::RemoteConfigPlatform::SetService(nullptr);
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(false);
        // A start outside developer mode switches the engine log off for the whole process, so it
        // is switched on again for later tests.
        Engine::Debug::SetEnabled(true);
        Vorn::Log::SetLogLevel(_logLevel);
    }
    // One frame is 0.1 s, so 99 frames make 9.9 s and 600 frames make a minute.
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Engine::Application::Tick(0.1f);
    }
    // The flag has to be set before InitService, since the start takes the debug setting from it.
    void StartService(bool developer = true)
    {
        VornSDKService::SetSDKCheatFlag(developer);
        VornSDKService::Instance().InitService([this] { ++continuations; });
    }

    std::shared_ptr<Platform::ScriptedRemoteConfigService> remote;
    std::vector<CloudStartCallbacks> cloudStarts;
    // How often the service has let the launch go on; the tests want exactly one per start.
    int continuations = 0;
    Vorn::LogLevel _logLevel = Vorn::LogLevel::Info;
    EngineTest::LogCapture log;
};

TEST_F(VornSDKServiceStartTest, TheContinuationRunsOnceWhenTheCloudIsReadyAndASecondStartDoesNothing)
{
    StartService();
    EXPECT_TRUE(VornSDK::InitConfig().DebugMode);
    EXPECT_FALSE(VornSDK::InitConfig().AutoNotificationPermission);
    EXPECT_TRUE(VornSDK::InitConfig().AdjustDeferredReportAdRevenueEnabled);
    int second = 0;
    // A second start while the first still waits must neither ask for the cloud again nor keep its
    // continuation, hence one entry in cloudStarts and a final count of 0.
    VornSDKService::Instance().InitService([&] { ++second; });
    ASSERT_EQ(cloudStarts.size(), 1u);
    cloudStarts[0].onDepsCheckResult(true);
    EXPECT_EQ(continuations, 1);
    // The wait ends without running it again, and the ignored second continuation never runs.
    Frames(120);
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(log.CountContaining("[Game] --- OnFirebaseReady: success:True"), 1u);
}

TEST_F(VornSDKServiceStartTest, WithoutTheCloudTheLaunchGoesOnOnceAfterTheWait)
{
    struct Case
    {
        const char* name;
        bool answerFalse;
    } cases[] = {{"check fails", true}, {"check hangs", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh service inside one test, so the fixture is taken down and set up
        // by hand. SetUp doesn't clear the recorded starts or the counter, which is why both are
        // reset below.
        TearDown();
        SetUp();
        cloudStarts.clear();
        continuations = 0;
        StartService();
        // In the other case the callback is simply left uncalled, which is how a hanging check
        // looks to the service.
        if (c.answerFalse)
            cloudStarts[0].onDepsCheckResult(false);
        // A failed check doesn't shorten the wait. After 9.9 s the launch is still held, and two
        // frames later, at 10.1 s, it has gone on; the spare frame on either side keeps rounding
        // of the 0.1 s steps from deciding the result.
        Frames(99);
        EXPECT_EQ(continuations, 0);
        Frames(2);
        EXPECT_EQ(continuations, 1);
        // A check that succeeds later brings the cloud but not a second launch half.
        for (auto& start : cloudStarts)
            start.onDepsCheckResult(true);
        EXPECT_EQ(continuations, 1);
        EXPECT_TRUE(VornSDK::IsServiceReady());
    }
}

TEST_F(VornSDKServiceStartTest, OutsideDeveloperModeTheEngineLogFallsSilent)
{
    // The same flag drives both the SDK's debug mode and the engine log, so both are checked after
    // one start.
    StartService(false);
    EXPECT_FALSE(VornSDK::InitConfig().DebugMode);
    EXPECT_FALSE(Engine::Debug::IsEnabled());
    EXPECT_EQ(log.CountContaining("---- Vorn SDK ["), 0u);
}

TEST_F(VornSDKServiceStartTest, TheFirstBannerIsLoggedOnceAndConsentAndSignInReachTheGame)
{
    std::vector<std::string> synced;
    // Only the third hook is filled. It turns a missing user into an empty string, so a call
    // without a user would still leave a visible entry.
    VornFramework::GameServiceHooks::Install({{},
                                              {},
                                              [&](const std::optional<Platform::CloudUser>& user)
                                              { synced.push_back(user ? user->UserId : ""); },
                                              {}});
    StartService();
    Vorn::VornSDKCallbacks::Ads::OnBannerADLoaded.Raise();
    // The second raise shows that the banner line is written for the first load alone.
    Vorn::VornSDKCallbacks::Ads::OnBannerADLoaded.Raise();
    EXPECT_EQ(log.CountContaining("[VornCallback][OnBannerADLoaded]"), 1u);
    cloudStarts[0].onDepsCheckResult(true);
    Frames(2);
    EXPECT_EQ(log.CountContaining("[VornCallback][OnConsentResult] statusCode:1"), 1u);
    cloudStarts[0].onFirebaseLoginResult(false, std::nullopt);
    cloudStarts[0].onFirebaseLoginResult(true, Platform::CloudUser{"u7", false});
    // A list of just "u7" proves that the failed sign-in before it never reached the hook; it
    // would have added an empty entry in front.
    EXPECT_EQ(synced, std::vector<std::string>{"u7"});
    // The device id, the backend sign-in's secret, is never written out.
    Vorn::ZEBConfig::SetSavedDeviceId("device-secret-123");
    Vorn::VornSDKCallbacks::SDK::OnVornServiceReady.Raise();
    EXPECT_EQ(log.CountContaining("device-secret-123"), 0u);
}

TEST_F(VornSDKServiceStartTest, TheNotificationPromptAsksFromLevelTwoUntilATokenArrives)
{
    // The fourth hook supplies a current level of 3. That is why the -1 row below asks although 1
    // and 0 don't: the level then comes from the hook.
    VornFramework::GameServiceHooks::Install({{}, {}, {}, [] { return 3; }});
    struct Case
    {
        int level;
        bool tokenReceived;
        bool asks;
    } cases[] = {{1, false, false}, {0, false, false}, {2, false, true}, {-1, false, true}, {5, true, false}};
    for (const Case& c : cases)
    {
        VornSDKService::SetHasPushTokenReceived(c.tokenReceived);
        // The log keeps growing over the cases, so each one is judged by the difference and not by
        // the total.
        size_t before = log.CountContaining("[Game][SDK] --- GetNotificationStatus:");
        VornSDKService::CheckNotificationOnLevelEnd(c.level);
        // The OS answers the permission request on a later frame.
        Frames(1);
        EXPECT_EQ(log.CountContaining("[Game][SDK] --- GetNotificationStatus:") - before, c.asks ? 1u : 0u)
            << c.level;
    }
    // An answer without a push token leaves the flag down, so the next level asks again.
    VornSDKService::SetHasPushTokenReceived(false);
    VornSDKService::CheckNotificationOnLevelEnd(3);
    Frames(1);
    EXPECT_FALSE(VornSDKService::HasPushTokenReceived());
    // Once a token is stored, the next check raises the flag, and from then on level ends stop
    // asking, as in the row for level 5.
    Vorn::ZEBConfig::SetFIREBASE_PUSH_TOKEN("push-secret-token");
    VornSDKService::CheckNotificationOnLevelEnd(3);
    Frames(1);
    EXPECT_TRUE(VornSDKService::HasPushTokenReceived());
    EXPECT_EQ(log.CountContaining("push-secret-token"), 0u);
}
TEST_F(VornSDKServiceStartTest, AFailedFirstFetchIsFollowedByOneFullFetchAMinuteLater)
{
    int hooks = 0;
    struct Case
    {
        Platform::ERemoteTaskStatus status;
        int hooks;
        int fetchesAfterAMinute;
    } cases[] = {{Platform::ERemoteTaskStatus::RanToCompletion, 1, 0},
                 {Platform::ERemoteTaskStatus::Faulted, 0, 1}};
    for (const Case& c : cases)
    {
        TearDown();
        SetUp();
        // SetUp leaves this list alone, so without the clear the second case would find two starts
        // and fail the size check below.
        cloudStarts.clear();
        hooks = 0;
        // The second hook counts first fetches that succeeded: 1 after a completed fetch, 0 after
        // a faulted one.
        VornFramework::GameServiceHooks::Install({{}, [&] { ++hooks; }, {}, {}});
        Platform::ScriptedRemoteConfigService::FetchScript script;
        script.status = c.status;
        // The scripted result must be queued before the start, because the cloud's answer sets off
        // the first fetch.
        remote->EnqueueFetch(script);
        StartService();
        ASSERT_EQ(cloudStarts.size(), 1u);
        cloudStarts[0].onDepsCheckResult(true);
        Frames(3);
        EXPECT_EQ(hooks, c.hooks);
        // Taken after the first fetch is over, so the difference below holds just what the
        // following minute adds: none after a success, one after a failure.
        int fetches = remote->FetchCount();
        Frames(600);
        EXPECT_EQ(remote->FetchCount() - fetches, c.fetchesAfterAMinute);
        EXPECT_EQ(hooks, c.hooks) << "the later fetch raises no hook";
    }
}

TEST_F(VornSDKServiceStartTest, QuittingReportsHowLongTheAppRan)
{
    StartService();
    // The quit is raised as a callback, so the process keeps running and the log can be read
    // afterwards.
    Vorn::VornSDKCallbacks::App::OnAppQuit.Raise();
    EXPECT_EQ(log.CountContaining("[Game][OnAppQuit]"), 1u);
    EXPECT_EQ(log.CountContaining("[Game][SDK] --- AppQuit: "), 1u);
}
} // namespace
