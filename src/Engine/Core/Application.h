#pragma once

#include "Engine/Core/Rect.h"

#include <chrono>
#include <functional>
#include <string>

namespace Engine
{
// The points of a frame where other subsystems hook in, in frame order:
//   EarlyUpdate hooks (input) -> async scene loads -> main-thread queue -> Start -> Update ->
//   routines -> Update hooks -> LateUpdate -> LateUpdate hooks -> deferred destroys ->
//   PreRender hooks (layout) -> Render hooks -> deferred destroys -> EndOfFrame hooks
enum class EFramePhase
{
    EarlyUpdate,
    Update,
    LateUpdate,
    PreRender,
    Render,
    EndOfFrame,
};

struct RunOptions
{
    // Stop after this many frames; 0 runs until Quit.
    int maxFrames = 0;
    // Fixed step per frame (headless runs); 0 uses the measured frame time.
    float fixedDeltaTime = 0.0f;
    // Sleep to hold the target frame rate.
    bool throttle = true;
};

// The frame loop and the device facts game code asks for.
class Application
{
public:
    // One frame of dt unscaled seconds. Tests call this.
    static void Tick(float dt);
    // Runs frames until Quit (or options.maxFrames); returns the number of frames run.
    static int Run(const RunOptions& options = {});
    // Ends Run after the current frame; raises the quit event once.
    static void Quit();
    static bool IsQuitting();

    // Returns an id for RemoveFrameHook. Hooks of one phase run in the order they were added.
    static int AddFrameHook(EFramePhase phase, std::function<void()> hook);
    static void RemoveFrameHook(int id);

    // Frames per second Run aims for; 0 or less means unthrottled.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // When the frame being run should reach the screen; the epoch when nothing paces it (an
    // unthrottled Run, the first frame, or Tick called on its own).
    static std::chrono::steady_clock::time_point FrameDeadline();
    // Holds the caller until FrameDeadline. The renderer calls it just before it presents, so
    // frames reach the screen at an even rate however long each took to draw.
    static void WaitForFrameDeadline();
    static int QualityLevel();
    static void SetQualityLevel(int level);

    // Screen size in pixels and the part of it free of notches and rounded corners.
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 size);
    // Defaults to the whole screen.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    // Installed memory in MB (read from the system; tests may set it).
    static int SystemMemorySize();
    static void SetSystemMemorySize(int megabytes);

    // The folder of packaged read-only assets (<exe dir>/../assets, else the source assets).
    static const std::string& AssetsPath();
    static void SetAssetsPath(std::string path);

    // App lifecycle events; behaviours also get OnApplicationPause/Focus/Quit.
    static int AddPauseListener(std::function<void(bool paused)> listener);
    static int AddFocusListener(std::function<void(bool focused)> listener);
    static int AddQuitListener(std::function<void()> listener);
    static void RemoveListener(int id);
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static bool IsPaused();
    static bool IsFocused();

    // Destroys every scene and object at once, drops hooks, listeners, queued actions and
    // routines, and returns the clock to zero. For tests and shutdown.
    static void Reset();
};
} // namespace Engine
