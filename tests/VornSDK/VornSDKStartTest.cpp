// The facade's start-up chain, frame loop, main-thread queue, delays, lifecycle and hubs, with a
// scripted cloud platform and remote configuration and a clock stepped by hand.
#include "Engine/Core/Application.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Platform/RemoteConfig/ScriptedRemoteConfigService.h"
#include "Platform/Vibration/LocalVibrationHandler.h"
#include "Platform/Vibration/VibrationPlatform.h"
#include "Support/LogCapture.h"
#include "Support/LogLines.h"
#include "Vorn.Runtime/FrameFixture.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigPlatform.h"
#include "Vorn.Runtime/Vibration/VibrationService.h"
#include "VornSDK/Internal/CoreServices.h"
#include "VornSDK/ThreadHandler.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKModel.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
using Vorn::UpdaterState;
using Vorn::VornSDK;
using Vorn::Detail::CloudStartCallbacks;
using Callbacks = Vorn::VornSDKCallbacks;

// Keeps a hub subscription for the length of a test.
template <class Event> struct Subscription
{
    // The handler type is not used to deduce `Event`, so a lambda can be passed directly and is
    // converted. In the initialiser list, `event` inside the parentheses is the parameter, which
    // refers to the same hub as the member.
    Subscription(Event& event, typename Event::Handler handler)
        : event(event), id(event.Add(std::move(handler)))
    {
    }
    // Handlers capture locals of the test by reference. A subscription declared after those locals
    // is destroyed before them, so the hub never keeps a handler whose locals are gone.
    ~Subscription() { event.Remove(id); }
    Event& event;
    int id;
};

// The index of the first line containing text, or -1.
int LineOf(const std::vector<std::string>& lines, const std::string& text)
{
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

// Counts lines and not occurrences: a line that holds the text twice counts once.
int CountOf(const std::vector<std::string>& lines, const std::string& text)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& line)
                                          { return line.find(text) != std::string::npos; }));
}

// Fixture that holds each request to the cloud platform open. A test answers by calling a callback
// in `cloudStarts`, so it chooses when an answer comes, what it says and whether it comes at all.
class VornSDKStartTest : public VornTest::FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Emptied before the model loads, so that each test begins with default values.
        Engine::PreferenceStore::Default().DeleteAll();
        VornSDK::Model().Load();
        VornSDK::Reset();
        remote = std::make_shared<Platform::ScriptedRemoteConfigService>();
        Vorn::RemoteConfigPlatform::SetService(remote);
        // In place before `Init`, which asks the cloud platform straight away. Each further
        // attempt adds one entry, so the size of the list is the number of times it was asked.
        Vorn::Detail::CoreServices::SetCloudStart([this](CloudStartCallbacks callbacks)
                                                  { cloudStarts.push_back(std::move(callbacks)); });
    }
    void TearDown() override
    {
        // The completion callback and the cloud start capture the fixture, so the facade is reset
        // while the fixture still exists.
        VornSDK::Reset();
        Vorn::RemoteConfigPlatform::SetService(nullptr);
        FrameFixture::TearDown();
    }

    void Start(Vorn::VornSDKInitConfig config = Vorn::VornSDKInitConfig::Builder().Build())
    {
        VornSDK::Init(std::move(config), [this](bool success) { completed.push_back(success); });
    }

    std::shared_ptr<Platform::ScriptedRemoteConfigService> remote;
    std::vector<CloudStartCallbacks> cloudStarts;
    std::vector<bool> completed;
    EngineTest::LogCapture log;
};

// Start-up has two halves. `Init` reports success on its own, before the cloud platform has
// answered; that answer then brings remote configuration, the services and the consent flow, in
// this order.
TEST_F(VornSDKStartTest, SynchronousPhaseReportsSuccessBeforeTheCloudAnswersThenTheChainRunsInOrder)
{
    std::vector<std::string> heard;
    Subscription ready(Callbacks::SDK::OnFirebaseReady,
                       [&](bool ok) { heard.push_back(std::string("ready:") + (ok ? "1" : "0")); });
    Subscription consent(Callbacks::ConsentFlow::OnConsentResult,
                         [&](int code) { heard.push_back("consent:" + std::to_string(code)); });
    Subscription service(Callbacks::SDK::OnVornServiceReady, [&] { heard.push_back("service"); });

    Start();
    // Already true here, with no frame run and no answer given. Success therefore says nothing
    // about the cloud platform, which has its own flag.
    EXPECT_EQ(completed, std::vector<bool>{true});
    EXPECT_TRUE(VornSDK::IsInitialSuccess());
    EXPECT_FALSE(VornSDK::IsFirebaseReady());
    EXPECT_EQ(VornSDK::GetRemoteConfigManager(), nullptr);
    ASSERT_EQ(cloudStarts.size(), 1u);

    cloudStarts[0].onDepsCheckResult(true);
    EXPECT_TRUE(VornSDK::IsFirebaseReady());
    EXPECT_TRUE(VornSDK::IsServiceReady());
    EXPECT_NE(VornSDK::GetRemoteConfigManager(), nullptr);
    Frames(2);

    auto lines = VornTest::AllTexts(log);
    std::vector<std::string> steps = {"---- Vorn SDK [1.3.0] ----",
                                      "#1.1 ---- Init Analytics ----",
                                      "#1.2 --- InitFirebase ---",
                                      "#1.3 --- InitFacebook ---",
                                      "#3 --- On FirebaseDeps: True ---",
                                      "#3.5 --- Call InitRemoteConfig ---",
                                      "#4 --- Apply remote services config ---",
                                      "#4.6 --- Start Consent Flow ---"};
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_LT(LineOf(lines, steps[i - 1]), LineOf(lines, steps[i])) << steps[i];
    // `LineOf` gives -1 for a line that is not there. In the loop above this fails for each step
    // but the first, where -1 would count as earlier than the rest, so the first step needs its
    // own check.
    EXPECT_GE(LineOf(lines, steps.front()), 0);
    // Outside the consent region the flow answers "not required" on a later frame.
    EXPECT_EQ(heard, (std::vector<std::string>{"ready:1", "service", "consent:1"}));
}

// With custom consent the start-up chain leaves out the consent step, and the ready event must not
// depend on it.
TEST_F(VornSDKStartTest, CustomConsentSkipsTheFlowButTheServicesStillReportReady)
{
    int ready = 0;
    Subscription service(Callbacks::SDK::OnVornServiceReady, [&] { ++ready; });
    Vorn::VornSDKInitConfig config;
    config.UseCustomConsent = true;
    Start(config);
    cloudStarts[0].onDepsCheckResult(true);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(CountOf(VornTest::AllTexts(log), "#4.6"), 0);
}

// A failed check does not hold up the rest of the start-up, but the check itself is repeated after
// a wait that doubles from 2 s to 4 s. Each answer goes to the hub, while the steps that depend on
// the first one run only once.
TEST_F(VornSDKStartTest, AFailedCheckIsAskedAgainWithBackOffAndTheChainRunsOnce)
{
    std::vector<bool> heard;
    Subscription ready(Callbacks::SDK::OnFirebaseReady, [&](bool ok) { heard.push_back(ok); });
    Start();
    cloudStarts[0].onDepsCheckResult(false);
    EXPECT_FALSE(VornSDK::IsFirebaseReady());
    // Remote configuration and the services run on the failed answer, from cache and defaults.
    EXPECT_TRUE(VornSDK::IsServiceReady());
    EXPECT_NE(VornSDK::GetRemoteConfigManager(), nullptr);

    // Frames are 0.1 s long, so 19 of them make 1.9 s, just short of the 2 s wait, and the next
    // two pass it.
    Frames(19);
    EXPECT_EQ(cloudStarts.size(), 1u);
    Frames(2);
    ASSERT_EQ(cloudStarts.size(), 2u) << "asked again after 2 s";
    cloudStarts[1].onDepsCheckResult(false);
    // The same check around the second wait: 3.9 s is too early, and 4.1 s is past the 4 s.
    Frames(39);
    EXPECT_EQ(cloudStarts.size(), 2u);
    Frames(2);
    ASSERT_EQ(cloudStarts.size(), 3u) << "then after 4 s";
    cloudStarts[2].onDepsCheckResult(true);
    EXPECT_TRUE(VornSDK::IsFirebaseReady());
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(CountOf(VornTest::AllTexts(log), "#3.5 --- Call InitRemoteConfig"), 1);
    EXPECT_EQ(CountOf(VornTest::AllTexts(log), "#4 --- Apply remote services config"), 1);
}

TEST_F(VornSDKStartTest, ACheckThatNeverAnswersStartsTheRestAfterTheWaitInRealTime)
{
    Start();
    // Scaled time standing still does not hold it back.
    Engine::Time::SetTimeScale(0.0f);
    // 99 frames are 9.9 s and two more make 10.1 s, so the wait without an answer is 10 s.
    Frames(99);
    EXPECT_FALSE(VornSDK::IsServiceReady());
    Frames(2);
    EXPECT_TRUE(VornSDK::IsServiceReady());
    EXPECT_NE(VornSDK::GetRemoteConfigManager(), nullptr);
    Engine::Time::SetTimeScale(1.0f);
    // A late answer brings the cloud alone.
    cloudStarts[0].onDepsCheckResult(true);
    EXPECT_TRUE(VornSDK::IsFirebaseReady());
    EXPECT_EQ(CountOf(VornTest::AllTexts(log), "#3.5 --- Call InitRemoteConfig"), 1);
}

// The custom key has no value in the scripted remote configuration. The start-up then logs the
// fallback once and still ends with a usable services config.
TEST_F(VornSDKStartTest, ACustomServiceKeyWithoutValueFallsBackToTheDefaultConfig)
{
    Vorn::VornSDKInitConfig config;
    config.CustomServiceKey = "my_services";
    Start(config);
    cloudStarts[0].onDepsCheckResult(true);
    EXPECT_EQ(CountOf(VornTest::AllTexts(log),
                      "--- No remote data found with: my_services  -> Using default key "
                      "vorn_services and local data!!!"),
              1);
    EXPECT_NE(VornSDK::ServicesConfig(), nullptr);
}

// The installation id comes through a callback of its own, after the check. It is what leads to
// the "#7" report at the end of the start-up.
TEST_F(VornSDKStartTest, TheInstallationIdStartsAttributionAndMeasuresTheBoost)
{
    Start();
    cloudStarts[0].onDepsCheckResult(true);
    cloudStarts[0].onGetFirebaseId("fid-1");
    EXPECT_GE(VornSDK::BoostDuration(), 0.0);
    EXPECT_GE(LineOf(VornTest::AllTexts(log), "#7 --- SDK is ready, report Info ---"), 0);
}

// The two sign-ins report separately: the first fails here and the second still succeeds and
// stores its user. Neither waits for the dependency check, which stays unanswered in this test.
TEST_F(VornSDKStartTest, SignInResultsReachTheHubs)
{
    std::vector<bool> own;
    std::vector<bool> cloud;
    Subscription ownHeard(Callbacks::SDK::OnUserAuthResult, [&](bool ok) { own.push_back(ok); });
    Subscription cloudHeard(Callbacks::SDK::OnFirebaseUserAuthResult,
                            [&](bool ok, const std::optional<Platform::CloudUser>&) { cloud.push_back(ok); });
    Start();
    cloudStarts[0].onGetVornUIDResult(false);
    cloudStarts[0].onFirebaseLoginResult(true, Platform::CloudUser{"u1", false});
    EXPECT_EQ(own, std::vector<bool>{false});
    EXPECT_EQ(cloud, std::vector<bool>{true});
    ASSERT_TRUE(VornSDK::FirebaseUser().has_value());
    EXPECT_EQ(VornSDK::FirebaseUser()->UserId, "u1");
}

// ---- Hubs ----

TEST(VornSDKHubTest, AThrowingSubscriberIsLoggedAndTheLaterOnesStillRun)
{
    EngineTest::LogCapture log;
    Engine::Debug::SetEchoToStderr(false);
    std::vector<int> calls;
    // The hub's name is part of the log line written when a subscriber throws, which is how the
    // line below is found.
    Vorn::HubEvent<bool> event("OnAppPaused");
    event.Add([&](bool) { calls.push_back(1); });
    int faulty = event.Add([&](bool) -> void { throw std::runtime_error("broken"); });
    auto twice = [&](bool) { calls.push_back(3); };
    // The same handler is added twice on purpose. Each addition counts as a subscription with its
    // own id, so it runs twice and the calls are 1, 3, 3.
    event.Add(twice);
    event.Add(twice);
    event.Raise(true);
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(CountOf(VornTest::Texts(log, Engine::ELogType::Exception), "[VornCallback][OnAppPaused]"), 1);

    event.Remove(faulty);
    // Removing an id that was never given out does nothing; the calls that follow are the same as
    // before.
    event.Remove(12345);
    calls.clear();
    event.Raise(false);
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
}

// ---- Frame loop, queue and delays ----

class Updater final : public Vorn::IUpdater
{
public:
    explicit Updater(UpdaterState state) : state(state) {}
    UpdaterState State() const override { return state; }
    void Start() override { started = true; }
    void OnUpdate() override { ++updates; }
    // Public so that a test can change the state between frames, as an updater would do by itself.
    UpdaterState state;
    bool started = false;
    int updates = 0;
};

// Only a running updater is updated, but each one is started when it is added, whatever its state.
// A killed one is taken off the list with the frame that finds it killed.
TEST_F(VornSDKStartTest, UpdatersRunByStateAndKilledOnesLeaveAtTheEndOfTheFrame)
{
    Updater running(UpdaterState::Running);
    Updater paused(UpdaterState::Pause);
    Updater killed(UpdaterState::Kill);
    VornSDK* sdk = VornSDK::Instance();
    // The null entry goes in first so that removing it could disturb the entry behind it, which is
    // the one whose updates are counted.
    sdk->AddUpdater(nullptr);
    sdk->AddUpdater(&running);
    VornSDK::RegisterUpdater(&paused);
    sdk->AddUpdater(&killed);
    EXPECT_TRUE(paused.started);
    Frames(1);
    // The null entry went without the one after it being skipped.
    EXPECT_EQ(running.updates, 1);
    EXPECT_EQ(paused.updates, 0);
    EXPECT_EQ(killed.updates, 0);
    // Setting the state back has no effect, because the entry has already left the list.
    killed.state = UpdaterState::Running;
    Frames(1);
    EXPECT_EQ(killed.updates, 0) << "removed with the first frame";
    EXPECT_EQ(running.updates, 2);
    // The list holds plain pointers to these locals, so the two that are still in it must be taken
    // out before the test returns.
    sdk->RemoveUpdater(&running);
    sdk->RemoveUpdater(&paused);
}

// The queue takes actions only once `Init` has run; an earlier one is dropped and not saved up.
// After that, actions from any thread wait for the next frame and run on the main thread.
TEST_F(VornSDKStartTest, ActionsPostedBeforeInitAreLostAndWorkerPostsRunOnTheNextFrame)
{
    int early = 0;
    VornSDK::RunOnMainThread([&] { ++early; });
    Start();
    Frames(1);
    EXPECT_EQ(early, 0);

    std::atomic<int> ran = 0;
    const auto mainThread = std::this_thread::get_id();
    // Counts actions that ran on a thread other than the main one. Both counters are atomic, so
    // that the test itself stays well defined if an action did run on a worker.
    std::atomic<int> offThread = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back(
            [&]
            {
                for (int i = 0; i < 250; ++i)
                    VornSDK::RunOnMainThread(
                        [&]
                        {
                            ++ran;
                            offThread += std::this_thread::get_id() != mainThread;
                        });
            });
    for (auto& worker : workers)
        worker.join();
    // The workers have ended, yet nothing has run, because only a frame empties the queue. The
    // next one runs all 1000 actions, 250 from each of 4 workers.
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1000);
    EXPECT_EQ(offThread, 0);
}

// An exception ends the current drain but does not leave `OnUpdate`. The first drain runs action
// 1, stops at the throwing one and leaves action 3 for the next; the null action is passed over.
TEST(ThreadHandlerTest, AThrowingActionEndsTheDrainAndTheRestRunNextTime)
{
    EngineTest::LogCapture log;
    Engine::Debug::SetEchoToStderr(false);
    Vorn::ThreadHandler handler;
    std::vector<int> ran;
    handler.AddAction([&] { ran.push_back(1); });
    handler.AddAction([&]() -> void { throw std::runtime_error("x"); });
    handler.AddAction([&] { ran.push_back(3); });
    handler.AddAction(nullptr);
    handler.OnUpdate();
    EXPECT_EQ(ran, std::vector<int>{1});
    // Posted behind action 3, this one adds another while the queue is being emptied. The drain
    // goes on until nothing is left, so the second call runs 3 and then 5.
    handler.AddAction([&] { handler.AddAction([&] { ran.push_back(5); }); });
    handler.OnUpdate();
    // An action posted by the drain runs in the same drain.
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 5}));
}

// A delay of zero or less still waits for the next frame and does not run inside the call. Such
// delays run in the order they were made.
TEST_F(VornSDKStartTest, DelaysOfZeroOrLessRunOnTheNextFrameAndOthersInScaledTime)
{
    std::vector<std::string> ran;
    VornSDK::Delay(0.0f, [&] { ran.push_back("zero"); });
    VornSDK::Delay(-1.0f, [&] { ran.push_back("negative"); });
    VornSDK::Delay(0.5f, [&] { ran.push_back("half"); });
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"zero", "negative"}));
    // Together with the first frame this makes 0.6 s, enough for the delay of 0.5 s.
    Frames(5);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(VornSDKStartTest, LosingFocusForceSavesTheModelAndCountsAsAPause)
{
    std::vector<bool> paused;
    Subscription heard(Callbacks::App::OnAppPaused, [&](bool p) { paused.push_back(p); });
    // The facade has to exist before it can be told about a change of focus.
    VornSDK::Instance();
    VornSDK::Model().SetBPlay(3);
    // This change follows the previous one at once, within the flush interval, so the 4 is only in
    // memory. It reaches the file because losing focus saves by force.
    VornSDK::Model().SetBPlay(4);
    Engine::Application::NotifyFocus(false);
    Engine::Application::NotifyFocus(true);
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
    // Reads the file through a second store, as a new process would.
    Engine::PreferenceStore reopened(Engine::PreferenceStore::Default().File());
    EXPECT_NE(reopened.GetString(Vorn::VornSDKModel::kPreferenceKey).find(R"("b_play":4)"),
              std::string::npos);
}

// ---- Vibration ----

TEST(VornSDKVibrationTest, ParametersAreCheckedInOrder)
{
    EngineTest::LogCapture log;
    Engine::Debug::SetEchoToStderr(false);
    // The lengths are compared before the values: the row with three intensities gets the length
    // message although it also contains a 0. Values are then checked in list order, so {0, 300}
    // names 0 and {5, 256} names 256. Two empty lists are valid.
    struct Case
    {
        std::vector<int> pattern;
        std::vector<int> intensities;
        bool valid;
        const char* message;
    } cases[] = {
        {{10, 20}, {1, 255}, true, ""},
        {{}, {}, true, ""},
        {{10, 20}, {0, 300}, false, "Invalid intensity: 0. Must be between 1 and 255"},
        {{10, 20}, {5, 256}, false, "Invalid intensity: 256. Must be between 1 and 255"},
        {{10, 20}, {0, 1, 2}, false, "Pattern and intensities must have same length!"},
    };
    for (const Case& c : cases)
    {
        // The log is shared by the rows, so a valid row is checked by the number of lines staying
        // the same.
        size_t before = log.Lines().size();
        EXPECT_EQ(VornSDK::ValidateVibrationParams(&c.pattern, &c.intensities), c.valid) << c.message;
        auto lines = log.Lines();
        if (c.valid)
            EXPECT_EQ(lines.size(), before);
        else
            EXPECT_NE(lines.back().text.find(c.message), std::string::npos) << lines.back().text;
    }
    std::vector<int> one{1};
    EXPECT_FALSE(VornSDK::ValidateVibrationParams(nullptr, &one));
}

TEST(VornSDKVibrationTest, WhatTheDeviceCannotDoTriggersNothing)
{
    EngineTest::LogCapture log;
    Engine::Debug::SetEchoToStderr(false);
    // The rows go from a device without vibration, to one with presets only, to one that can do
    // everything.
    struct Case
    {
        Platform::VibrationCapabilities capabilities;
        bool preset;
        bool custom;
    } cases[] = {{{}, false, false},
                 {{true, false, false, false}, true, false},
                 {{true, true, true, true}, true, true}};
    for (const Case& c : cases)
    {
        Platform::VibrationPlatform::SetHandler(
            std::make_unique<Platform::LocalVibrationHandler>(c.capabilities));
        // The service is reset after the handler is replaced, so that it starts anew on the
        // capabilities of this row.
        Vorn::Vibration::VibrationService::Reset();
        std::vector<int> pattern{10, 20};
        // Invalid on purpose, so the custom call returns false in each row. Whether the check was
        // reached shows only in the log: it complains in the last row, where the device supports
        // custom patterns.
        std::vector<int> wrong{0, 300};
        EXPECT_EQ(VornSDK::Vibrate(Vorn::VibrateType::Selection), c.preset);
        // Without custom support the lists are not even checked.
        size_t before = log.CountContaining("Invalid intensity");
        EXPECT_FALSE(VornSDK::CustomVibrate(&pattern, &wrong));
        EXPECT_EQ(log.CountContaining("Invalid intensity") - before, c.custom ? 1u : 0u);
        // Each row has a new handler, so its calls count from zero. The refused custom call must
        // not appear among them.
        EXPECT_EQ(Platform::VibrationPlatform::LocalHandler()->VibrateCalls().size(), c.preset ? 1u : 0u);
    }
    // Handler and service are shared by the process, so a default handler is put back for later
    // tests.
    Platform::VibrationPlatform::SetHandler(std::make_unique<Platform::LocalVibrationHandler>());
    Vorn::Vibration::VibrationService::Reset();
}

// ---- Init config ----

TEST(VornSDKInitConfigTest, TextFormListsTheFieldsAndNullDefaultsChangeNothing)
{
    // Two entries, which is the count the text form must still show after the second call below
    // passes null.
    Vorn::RemoteDefaults defaults{{"a", 1}, {"b", std::string("x")}};
    auto config = Vorn::VornSDKInitConfig::Builder()
                      .SetDefaultRemoteData(&defaults)
                      .SetDefaultRemoteData(nullptr)
                      .Build();
    // The whole text is compared, so the order of the fields, the tabs and the space after an
    // empty `CustomServiceKey` all count. The values shown are the builder's defaults.
    EXPECT_EQ(config.ToString(), "------- Custom InitConfig -------\n"
                                 "\t  UseCustomConsent: False\n"
                                 "\t  AutoLoadWhenAdsReady: True\n"
                                 "\t  IAPEnabled: True\n"
                                 "\t  AutoNotificationPermission: True\n"
                                 "\t  CustomServiceKey: \n"
                                 "\t  BannerBgColor: #000000\n"
                                 "\t  BannerWidth: 0\n"
                                 "\t  IsBuyNoAds: False\n"
                                 "\t  DebugMode: False\n"
                                 "\t  DefaultRemote: Count: 2\n"
                                 "------- Custom InitConfig -------\n");
}

// The final step runs after a success and after an exception, and the exception goes to its
// handler first. With no action there is nothing to try, so the final step is left out too and
// "never" does not appear.
TEST(VornSDKTryTest, FinalRunsInEveryCaseAndTheExceptionGoesToItsHandler)
{
    Engine::Debug::SetEchoToStderr(false);
    std::vector<std::string> steps;
    VornSDK::Try([&] { steps.push_back("ok"); }, nullptr, [&] { steps.push_back("final"); });
    VornSDK::Try([]() -> void { throw std::runtime_error("bad"); },
                 [&](const std::exception& e) { steps.push_back(e.what()); },
                 [&] { steps.push_back("final"); });
    VornSDK::Try(nullptr, nullptr, [&] { steps.push_back("never"); });
    EXPECT_EQ(steps, (std::vector<std::string>{"ok", "final", "bad", "final"}));
}
} // namespace
