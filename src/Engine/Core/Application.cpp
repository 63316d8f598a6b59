/*
 * Drives the frame loop and holds the application-wide settings and event listeners in one static
 * state. Run picks a time step, calls Tick for the frame's fixed sequence of passes and hooks,
 * then sleeps towards the next deadline. The renderer's call to WaitForFrameDeadline feeds the
 * ready time back into that pacing. The state has no lock of its own, so access from several
 * threads needs outside coordination.
 */
#include "Engine/Core/Application.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Core/FramePacer.h"
#include "Engine/Core/Internal/DetailAccess.h"
#include "Engine/Core/Internal/Lifecycle.h"
#include "Engine/Core/Internal/RoutineRunner.h"
#include "Engine/Core/Internal/SceneRegistry.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

namespace Engine
{
namespace
{
using A = DetailAccess;

// An empty fn marks a removed hook that still holds its place in the list.
struct Hook
{
    int id;
    std::function<void()> fn;
};

// One record serves the three kinds of event; each Add function fills one callback and the raising
// code skips the empty ones.
struct Listener
{
    int id;
    std::function<void(bool)> onPause;
    std::function<void(bool)> onFocus;
    std::function<void()> onQuit;
};

constexpr int kDefaultFrameRate = 60;
constexpr Vector2 kDefaultScreen{1080.0f, 1920.0f};
// A long stall (debugger, window drag) must not turn into one giant step of game time.
constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

struct AppState
{
    std::array<std::vector<Hook>, 6> hooks;
    // Depth of RunHooks calls per phase; a phase's list is compacted only at 0, since erasing
    // earlier would shift the indices in use.
    std::array<int, 6> hookIterating{};
    std::array<bool, 6> hookHoles{};
    std::vector<Listener> listeners;
    // Shared by hooks and listeners, so an id is unique across both until Reset starts again at 1.
    int nextId = 1;
    int targetFrameRate = kDefaultFrameRate;
    int qualityLevel = 0;
    Vector2 screenSize = kDefaultScreen;
    std::optional<Rect> safeArea;
    std::optional<int> systemMemory;
    std::string assetsPath;
    std::chrono::steady_clock::time_point frameDeadline{};
    // When this frame was drawn and ready to be presented (the epoch until then).
    std::chrono::steady_clock::time_point frameReady{};
    bool running = false;
    bool quitRequested = false;
    // Separate from quitRequested, because a Run that stops at maxFrames raises the quit event
    // without a request.
    bool quitRaised = false;
    bool paused = false;
    bool focused = true;
};

AppState& State()
{
    static AppState state;
    return state;
}

void RunHooks(EFramePhase phase)
{
    AppState& s = State();
    const auto index = static_cast<size_t>(phase);
    auto& hooks = s.hooks[index];
    ++s.hookIterating[index];
    // The count is fixed up front, so hooks added during this pass wait for the phase's next run.
    // If the first of three hooks removes the second, the list stays at three, the empty one is
    // skipped, and the list shrinks to two afterwards.
    const size_t count = hooks.size();
    for (size_t i = 0; i < count; ++i)
        if (hooks[i].fn)
            Detail::Guarded("A frame hook", nullptr,
                            [&]
                            {
                                // Copied: the hook may add hooks and move the vector.
                                auto fn = hooks[i].fn;
                                fn();
                            });
    --s.hookIterating[index];
    if (s.hookIterating[index] == 0 && s.hookHoles[index])
    {
        std::erase_if(hooks, [](const Hook& h) { return !h.fn; });
        s.hookHoles[index] = false;
    }
}

void ForLiveBehaviours(const std::function<void(Behaviour&)>& f)
{
    // Collected before any callback runs, so callbacks that enable or disable behaviours do not
    // disturb this loop.
    std::vector<Behaviour*> live;
    Detail::CollectLiveBehaviours(live);
    for (Behaviour* b : live)
        Detail::Guarded("An application event", b, [&] { f(*b); });
}

// Pause and focus: only a change is raised, to the listeners first, then to live behaviours.
void RaiseStateChange(bool& state, bool value, std::function<void(bool)> Listener::*slot, const char* what,
                      const std::function<void(Behaviour&)>& toBehaviour)
{
    if (state == value)
        return;
    // Stored before the callbacks, so IsPaused and IsFocused already give the new value inside
    // them.
    state = value;
    // Iterating a copy lets a listener add or remove listeners. One removed during the event is
    // still called this time, and one added is not.
    auto listeners = State().listeners;
    for (auto& l : listeners)
        if (l.*slot)
            Detail::Guarded(what, nullptr, [&] { (l.*slot)(value); });
    ForLiveBehaviours(toBehaviour);
}

void RaiseQuit()
{
    AppState& s = State();
    if (s.quitRaised)
        return;
    // Set before the callbacks: Run has already cleared running, so a listener calling Quit comes
    // back here and must return at once.
    s.quitRaised = true;
    auto listeners = s.listeners;
    for (auto& l : listeners)
        if (l.onQuit)
            Detail::Guarded("A quit listener", nullptr, l.onQuit);
    ForLiveBehaviours([](Behaviour& b) { A::OnApplicationQuit(b); });
}

int AddListener(Listener listener)
{
    AppState& s = State();
    listener.id = s.nextId++;
    s.listeners.push_back(std::move(listener));
    return s.listeners.back().id;
}

int ReadSystemMemoryMegabytes()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kilobytes = 0;
    std::string unit;
    while (meminfo >> key >> kilobytes >> unit)
        if (key == "MemTotal:")
            return static_cast<int>(kilobytes / 1024);
    return 0;
}

std::string DefaultAssetsPath()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
    {
        // Two parents up from the executable: /opt/game/bin/app looks for /opt/game/assets. A
        // failed link read or a missing folder falls through to the paths below.
        const auto packaged = exe.parent_path().parent_path() / "assets";
        if (std::filesystem::is_directory(packaged, ec))
            return packaged.string();
    }
#ifdef VORN_SOURCE_ASSETS
    return VORN_SOURCE_ASSETS;
#else
    return "assets";
#endif
}
} // namespace

void Application::Tick(float dt)
{
    Time::BeginFrame(dt);
    RunHooks(EFramePhase::EarlyUpdate);
    Detail::ProcessAsyncLoads();
    MainThreadQueue::Drain();
    Detail::RunStartPass();
    Detail::RunUpdatePass();
    Detail::RunRoutinePass();
    RunHooks(EFramePhase::Update);
    Detail::RunLateUpdatePass();
    RunHooks(EFramePhase::LateUpdate);
    // Flushed before PreRender, so layout and rendering do not meet objects destroyed during the
    // updates. The second flush takes those destroyed by the PreRender and Render hooks; what
    // EndOfFrame hooks destroy waits for the next Tick.
    Detail::FlushDestroys();
    RunHooks(EFramePhase::PreRender);
    RunHooks(EFramePhase::Render);
    Detail::FlushDestroys();
    RunHooks(EFramePhase::EndOfFrame);
}

int Application::Run(const RunOptions& options)
{
    using Clock = std::chrono::steady_clock;
    AppState& s = State();
    s.running = true;
    int frames = 0;
    auto last = Clock::now();
    FramePacer pacer;
    Clock::time_point deadline{};
    // The request is not cleared here, so after Quit another Run returns 0 frames until Reset.
    while (!s.quitRequested)
    {
        const auto frameStart = Clock::now();
        // A fixed step wins. Otherwise the first frame, with nothing to measure, takes one target
        // period (1/60 s at 60 or when unthrottled), and later ones use the measured time, so a 2
        // second stall counts as 1/3 s.
        float dt;
        if (options.fixedDeltaTime > 0.0f)
            dt = options.fixedDeltaTime;
        else if (frames == 0)
            dt = 1.0f / static_cast<float>(s.targetFrameRate > 0 ? s.targetFrameRate : kDefaultFrameRate);
        else
            dt = std::min(std::chrono::duration<float>(frameStart - last).count(), kMaximumDeltaTime);
        last = frameStart;
        const bool paced = options.throttle && s.targetFrameRate > 0;
        // The first frame is shown as soon as it is drawn; the cadence counts from its start.
        if (frames == 0)
            pacer.Start(frameStart);
        s.frameDeadline = paced ? deadline : Clock::time_point{};
        // Cleared each frame, so a frame that does not present cannot reuse the previous ready
        // time.
        s.frameReady = {};
        Tick(dt);
        // A frame that presented nothing was ready when it ended.
        pacer.AddDrawTime((s.frameReady != Clock::time_point{} ? s.frameReady : Clock::now()) - frameStart);
        // Cleared so that a Tick called outside Run does not wait for an old deadline.
        s.frameDeadline = {};
        ++frames;
        if (options.maxFrames > 0 && frames >= options.maxFrames)
            break;
        if (paced)
        {
            const auto period = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / s.targetFrameRate));
            deadline = pacer.Next(Clock::now(), period);
            std::this_thread::sleep_until(deadline - pacer.StartLead(period));
        }
    }
    s.running = false;
    RaiseQuit();
    return frames;
}

void Application::Quit()
{
    AppState& s = State();
    s.quitRequested = true;
    // During a Run the event is left to Run, which raises it once the current frame has finished;
    // otherwise it is raised here.
    if (!s.running)
        RaiseQuit();
}

bool Application::IsQuitting()
{
    return State().quitRequested;
}

int Application::AddFrameHook(EFramePhase phase, std::function<void()> hook)
{
    AppState& s = State();
    const int id = s.nextId++;
    s.hooks[static_cast<size_t>(phase)].push_back({id, std::move(hook)});
    return id;
}

void Application::RemoveFrameHook(int id)
{
    AppState& s = State();
    for (size_t phase = 0; phase < s.hooks.size(); ++phase)
        for (Hook& h : s.hooks[phase])
            if (h.id == id)
            {
                // Only emptied here, because a hook may remove itself or another while its phase
                // is running. The loop below compacts the idle phases, and RunHooks does so for a
                // running one.
                h.fn = nullptr;
                s.hookHoles[phase] = true;
            }
    for (size_t phase = 0; phase < s.hooks.size(); ++phase)
        if (s.hookIterating[phase] == 0 && s.hookHoles[phase])
        {
            std::erase_if(s.hooks[phase], [](const Hook& h) { return !h.fn; });
            s.hookHoles[phase] = false;
        }
}

int Application::TargetFrameRate()
{
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int fps)
{
    State().targetFrameRate = fps;
}

std::chrono::steady_clock::time_point Application::FrameDeadline()
{
    return State().frameDeadline;
}

void Application::WaitForFrameDeadline()
{
    AppState& s = State();
    // Taken before the sleep, so waiting for the deadline does not count as drawing time.
    s.frameReady = std::chrono::steady_clock::now();
    if (s.frameDeadline != std::chrono::steady_clock::time_point{} && s.frameReady < s.frameDeadline)
        std::this_thread::sleep_until(s.frameDeadline);
}

int Application::QualityLevel()
{
    return State().qualityLevel;
}

void Application::SetQualityLevel(int level)
{
    State().qualityLevel = level;
}

Vector2 Application::ScreenSize()
{
    return State().screenSize;
}

void Application::SetScreenSize(Vector2 size)
{
    State().screenSize = size;
}

Rect Application::SafeArea()
{
    const AppState& s = State();
    // Worked out on each call, so the default follows later changes of screen size until
    // SetSafeArea fixes an area.
    return s.safeArea.value_or(Rect{0.0f, 0.0f, s.screenSize.x, s.screenSize.y});
}

void Application::SetSafeArea(Rect area)
{
    State().safeArea = area;
}

int Application::SystemMemorySize()
{
    AppState& s = State();
    // Read once and kept, including the 0 that stands for a failed read.
    if (!s.systemMemory)
        s.systemMemory = ReadSystemMemoryMegabytes();
    return *s.systemMemory;
}

void Application::SetSystemMemorySize(int megabytes)
{
    State().systemMemory = megabytes;
}

const std::string& Application::AssetsPath()
{
    AppState& s = State();
    // Empty means not yet resolved, so setting an empty path brings the default back on the next
    // call.
    if (s.assetsPath.empty())
        s.assetsPath = DefaultAssetsPath();
    return s.assetsPath;
}

void Application::SetAssetsPath(std::string path)
{
    State().assetsPath = std::move(path);
    ObjectTemplate::ClearCache();
    AssetCatalogue::ResetDefault();
}

int Application::AddPauseListener(std::function<void(bool)> listener)
{
    return AddListener({0, std::move(listener), {}, {}});
}

int Application::AddFocusListener(std::function<void(bool)> listener)
{
    return AddListener({0, {}, std::move(listener), {}});
}

int Application::AddQuitListener(std::function<void()> listener)
{
    return AddListener({0, {}, {}, std::move(listener)});
}

void Application::RemoveListener(int id)
{
    std::erase_if(State().listeners, [id](const Listener& l) { return l.id == id; });
}

void Application::NotifyPause(bool paused)
{
    // Only raises the event: Run and Tick do not consult the paused flag, so frames go on.
    RaiseStateChange(State().paused, paused, &Listener::onPause, "A pause listener",
                     [paused](Behaviour& b) { A::OnApplicationPause(b, paused); });
}

void Application::NotifyFocus(bool focused)
{
    RaiseStateChange(State().focused, focused, &Listener::onFocus, "A focus listener",
                     [focused](Behaviour& b) { A::OnApplicationFocus(b, focused); });
}

bool Application::IsPaused()
{
    return State().paused;
}

bool Application::IsFocused()
{
    return State().focused;
}

void Application::Reset()
{
    Detail::ResetScenes();
    Detail::ResetLifecycle();
    Detail::ResetRoutines();
    MainThreadQueue::Clear();
    ObjectTemplate::ClearCache();
    Time::Reset();
    // Replaced after the scenes are gone, so code run by their destruction still sees the old
    // settings. Frame rate, screen size, memory and assets path return to their defaults too.
    State() = AppState();
    AssetCatalogue::ResetDefault();
}
} // namespace Engine
