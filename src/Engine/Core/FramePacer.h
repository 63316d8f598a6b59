#pragma once

#include <chrono>

namespace Engine
{
// The frame loop's one pacer. Frames reach the screen on a fixed cadence from the first, so a
// frame that wakes a little late does not push every later one back; a frame that starts after
// its slot has passed is shown as soon as it is drawn and the cadence starts again from there,
// without a burst to catch up.
class FramePacer
{
public:
    using Clock = std::chrono::steady_clock;

    void Start(Clock::time_point firstFrame)
    {
        _deadline = firstFrame;
        _started = true;
    }

    // When the frame starting at now should reach the screen.
    Clock::time_point Next(Clock::time_point now, Clock::duration period)
    {
        if (!_started)
            Start(now);
        _deadline += period;
        if (_deadline < now)
            _deadline = now;
        return _deadline;
    }

private:
    Clock::time_point _deadline{};
    bool _started = false;
};
} // namespace Engine
