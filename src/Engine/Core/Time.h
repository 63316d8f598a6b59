#pragma once

#include <cstdint>

namespace Engine
{
// The frame clock. Advanced once per frame by Application::Tick; tests step it by hand.
class Time
{
public:
    // Scaled seconds of the current frame.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since start (at the start of this frame).
    static double GetTime();
    static double UnscaledTime();
    // Wall-clock seconds since start; in manual mode it advances only with the frames.
    static double RealtimeSinceStartup();
    static float TimeScale();
    // Negative values are clamped to 0.
    static void SetTimeScale(float scale);
    // Frames ticked so far (the current frame's number while it runs).
    static int64_t FrameCount();

    // Tests: make RealtimeSinceStartup follow the stepped frames instead of the wall clock.
    static void SetManualRealtime(bool manual);

    // Called by the frame loop; starts a new frame of unscaled length dt.
    static void BeginFrame(float unscaledDeltaTime);
    static void Reset();
};
} // namespace Engine
