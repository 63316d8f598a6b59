#pragma once

#include <chrono>

namespace Engine
{
// The frame loop's one pacer. Frame starts fall on a fixed cadence from the first, so a frame
// that wakes a little late does not push every later one back; a frame that overruns its slot
// starts the next at once and the cadence starts again from there, without a burst to catch up.
class FramePacer
{
public:
    using Clock = std::chrono::steady_clock;

    void Start(Clock::time_point firstFrame)
    {
        _deadline = firstFrame;
        _started = true;
    }

    // When the next frame should start, for a frame that ends at now.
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
