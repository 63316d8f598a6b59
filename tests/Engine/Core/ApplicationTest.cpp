/*
 * Checks the frame loop: the order of phases inside a frame, the clock, application events, the
 * conditions that end Run, and frame pacing. Most tests register hooks or listeners that write to
 * the fixture's journal, advance frames with Step or Run, and compare the whole journal, so a
 * callback that is missing, extra or out of place shows up at once. The callbacks keep references
 * to the test's locals and are dropped by the Reset in the fixture's teardown.
 */
#include "Engine/Core/Application.h"

#include "CoreFixture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/Routine.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace CoreTest
{
using Engine::Application;
using Engine::EFramePhase;
using Engine::GameObject;
using Engine::Time;
using Strings = std::vector<std::string>;

class ApplicationTest : public CoreFixture
{
};

// Never returns by itself; it lives as long as the component that started it. The journal is
// passed by pointer because a coroutine keeps its own copy of its parameters, and a copied vector
// would hide the notes from the test.
Engine::Routine NoteEachFrame(std::vector<std::string>* journal)
{
    while (true)
    {
        co_await Engine::WaitFrames{1};
        journal->push_back("routine");
    }
}

TEST_F(ApplicationTest, FramePhasesRunInOrder)
{
    // Listed from last phase to first, so the expected order can only come from the phases and not
    // from the order of registration.
    const std::pair<EFramePhase, const char*> phases[] = {
        {EFramePhase::EndOfFrame, "EndOfFrame"}, {EFramePhase::Render, "Render"},
        {EFramePhase::PreRender, "PreRender"},   {EFramePhase::LateUpdate, "LateUpdate hook"},
        {EFramePhase::Update, "Update hook"},    {EFramePhase::EarlyUpdate, "EarlyUpdate"},
    };
    // Each hook owns its text through an init-capture, which also avoids capturing a structured
    // binding directly.
    for (const auto& [phase, name] : phases)
        Application::AddFrameHook(phase, [this, name = std::string(name)] { journal.push_back(name); });
    Engine::MainThreadQueue::Post([this] { journal.push_back("queue"); });
    GameObject* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>(journal, "a");
    recorder->StartRoutine(NoteEachFrame(&journal));
    // Requested during LateUpdate but carried out later: OnDisable and OnDestroy appear after the
    // LateUpdate hook and before PreRender, so a doomed object is not drawn.
    recorder->onLateUpdate = [](Recorder& self) { GameObject::Destroy(self.GetGameObject()); };
    // Adding the component has already noted Awake and OnEnable, which are not part of the frame
    // under test.
    journal.clear();

    Step();
    // Posted work runs before the first Start, and routines resume after the components' Update
    // but before the Update hook.
    EXPECT_EQ(journal, (Strings{"EarlyUpdate", "queue", "a.Start", "a.Update", "routine", "Update hook",
                                "a.LateUpdate", "LateUpdate hook", "a.OnDisable", "a.OnDestroy", "PreRender",
                                "Render", "EndOfFrame"}));
}

TEST_F(ApplicationTest, HooksMayRemoveThemselvesAndThrowingHooksAreLogged)
{
    int calls = 0;
    // Declared before the hook, which captures it by reference and reads it only when a frame
    // runs. By then AddFrameHook has returned the number.
    int id = 0;
    id = Application::AddFrameHook(EFramePhase::Update,
                                   [&]
                                   {
                                       ++calls;
                                       Application::RemoveFrameHook(id);
                                   });
    // A throwing hook is logged and stays registered, so three frames give three lines. The hook
    // added after it still runs each time.
    Application::AddFrameHook(EFramePhase::Update, [] { throw std::runtime_error("hook failed"); });
    int after = 0;
    Application::AddFrameHook(EFramePhase::Update, [&] { ++after; });
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(after, 3);
    EXPECT_EQ(log.CountContaining("hook failed"), 3u);
}

TEST_F(ApplicationTest, ClockScalesDeltaAndCountsFrames)
{
    // Two frames of 0.25 s give 0.5. At half scale the next adds 0.125 to scaled time (0.625) and
    // 0.25 to unscaled time (0.75). These fractions are exact in binary, so no tolerance is
    // needed.
    Step(2, 0.25f);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_DOUBLE_EQ(Time::GetTime(), 0.5);
    Time::SetTimeScale(0.5f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(Time::GetTime(), 0.625);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 0.75);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.75) << "manual realtime follows the frames";
    // A negative scale is clamped to 0, so time can stop but not run backwards.
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(ApplicationTest, PauseFocusAndQuitReachListenersAndLiveBehaviours)
{
    GameObject::Create("A")->AddComponent<Recorder>(journal, "a");
    GameObject* hidden = GameObject::Create("Hidden");
    // Inactive before the component is added, so that component never wakes and must get none of
    // the events below.
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(journal, "hidden");
    Application::AddPauseListener([this](bool paused) { journal.push_back(paused ? "paused" : "resumed"); });
    Application::AddFocusListener([this](bool focused) { journal.push_back(focused ? "focus" : "blur"); });
    Application::AddQuitListener([this] { journal.push_back("quit"); });
    journal.clear();

    Application::NotifyPause(true);
    // Repeating the current state is ignored, and so is the second Quit: the journal shows each
    // change once. Listeners are told before behaviours.
    Application::NotifyPause(true);
    Application::NotifyFocus(false);
    Application::NotifyPause(false);
    Application::Quit();
    Application::Quit();
    EXPECT_EQ(journal,
              (Strings{"paused", "a.Pause1", "blur", "a.Focus0", "resumed", "a.Pause0", "quit", "a.Quit"}));
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_FALSE(Application::IsFocused());
}

TEST_F(ApplicationTest, RunStopsAfterTheFrameLimitOrOnQuit)
{
    Engine::RunOptions options;
    options.maxFrames = 5;
    options.fixedDeltaTime = 0.02f;
    // Without throttling, Run does not wait for real time and the test finishes at once.
    options.throttle = false;
    EXPECT_EQ(Application::Run(options), 5);
    EXPECT_EQ(Time::FrameCount(), 5);
    // 0.02 has no exact float form, so the sum of five frames is compared with a tolerance.
    EXPECT_NEAR(Time::GetTime(), 0.1, 1e-6);

    Application::Reset();
    int frames = 0;
    Application::AddFrameHook(EFramePhase::Update,
                              [&]
                              {
                                  // The frame that asks to quit is still finished and counted, so
                                  // Run returns 3 and not 2.
                                  if (++frames == 3)
                                      Application::Quit();
                              });
    bool quitRaised = false;
    Application::AddQuitListener([&] { quitRaised = true; });
    // Zero means no frame limit, which leaves the hook's Quit as the way out of Run.
    options.maxFrames = 0;
    EXPECT_EQ(Application::Run(options), 3);
    EXPECT_TRUE(quitRaised);
}

TEST_F(ApplicationTest, APacedRunGivesEachFrameAScreenSlotOnItsCadence)
{
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> deadlines;
    Application::AddFrameHook(EFramePhase::Render,
                              [&] { deadlines.push_back(Application::FrameDeadline()); });
    // 100 frames per second gives slots 10 ms apart, the smallest gap accepted below.
    Application::SetTargetFrameRate(100);
    Engine::RunOptions options;
    options.maxFrames = 4;
    EXPECT_EQ(Application::Run(options), 4);
    // The gap check starts at index 2 because entry 0 is the empty time point, and its distance to
    // entry 1 means nothing. Gaps may exceed 10 ms on a busy machine, so there is no upper bound.
    ASSERT_EQ(deadlines.size(), 4u);
    EXPECT_EQ(deadlines[0], Clock::time_point{}) << "the first frame is shown at once";
    // A slot that passed before its frame started moves the cadence on, never back.
    for (size_t i = 2; i < deadlines.size(); ++i)
        EXPECT_GE(deadlines[i] - deadlines[i - 1], std::chrono::milliseconds(10));
    EXPECT_EQ(Application::FrameDeadline(), Clock::time_point{}) << "no slot outside Run";

    deadlines.clear();
    // The hook, the frame rate and the limit of four carry over from the first run, so throttling
    // is the one difference.
    options.throttle = false;
    Application::Run(options);
    EXPECT_EQ(std::count(deadlines.begin(), deadlines.end(), Clock::time_point{}), 4) << "unthrottled";
}

TEST_F(ApplicationTest, DeviceFacts)
{
    // Has to come before the setters below, since it checks the defaults: with no safe area set,
    // the full screen is used.
    EXPECT_EQ(Application::SafeArea(), Engine::Rect(0.0f, 0.0f, 1080.0f, 1920.0f))
        << "whole screen by default";
    Application::SetScreenSize({720.0f, 1600.0f});
    Application::SetSafeArea({0.0f, 40.0f, 720.0f, 1500.0f});
    EXPECT_EQ(Application::SafeArea().y, 40.0f);
    EXPECT_GT(Application::SystemMemorySize(), 0);
    // An explicit size replaces the detected one, so code that depends on memory can be tested on
    // any machine.
    Application::SetSystemMemorySize(2048);
    EXPECT_EQ(Application::SystemMemorySize(), 2048);
    Application::SetTargetFrameRate(60);
    Application::SetQualityLevel(2);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::QualityLevel(), 2);
    EXPECT_FALSE(Application::AssetsPath().empty());
}
} // namespace CoreTest
