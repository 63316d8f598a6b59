/*
 * Holds one process-wide clock that BeginFrame moves forward and the getters read. Values
 * therefore stay the same within a frame, except real time when it follows the steady clock.
 */
#include "Engine/Core/Time.h"

#include <algorithm>
#include <chrono>

namespace Engine
{
namespace
{
struct Clock
{
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double manualRealtime = 0.0;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    bool manualRealtimeOn = false;
    // Set when the clock is first used, and again by Reset.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Clock& State()
{
    static Clock clock;
    return clock;
}
} // namespace

float Time::DeltaTime()
{
    return State().deltaTime;
}

float Time::UnscaledDeltaTime()
{
    return State().unscaledDeltaTime;
}

double Time::GetTime()
{
    return State().time;
}

double Time::UnscaledTime()
{
    return State().unscaledTime;
}

double Time::RealtimeSinceStartup()
{
    const Clock& c = State();
    if (c.manualRealtimeOn)
        return c.manualRealtime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - c.start).count();
}

float Time::TimeScale()
{
    return State().timeScale;
}

void Time::SetTimeScale(float scale)
{
    // Takes effect at the next BeginFrame; the current DeltaTime stays as it is.
    State().timeScale = std::max(0.0f, scale);
}

int64_t Time::FrameCount()
{
    return State().frameCount;
}

void Time::SetManualRealtime(bool manual)
{
    State().manualRealtimeOn = manual;
}

void Time::BeginFrame(float unscaledDeltaTime)
{
    Clock& c = State();
    const float dt = std::max(0.0f, unscaledDeltaTime);
    ++c.frameCount;
    c.unscaledDeltaTime = dt;
    // A step of 0.02 at scale 0.5 adds 0.01 to time and 0.02 to unscaledTime.
    c.deltaTime = dt * c.timeScale;
    c.unscaledTime += dt;
    c.time += c.deltaTime;
    // Counted in both modes, so switching to manual includes the frames already stepped.
    c.manualRealtime += dt;
}

void Time::Reset()
{
    // The manual setting outlives a reset; everything else, time scale included, returns to its
    // default.
    const bool manual = State().manualRealtimeOn;
    State() = Clock();
    State().manualRealtimeOn = manual;
}
} // namespace Engine
