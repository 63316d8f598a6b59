#pragma once

#include <algorithm>
#include <array>
#include <chrono>

namespace Engine
{
// The frame loop's one pacer. Frames reach the screen on a fixed cadence from the first, so a
// frame that wakes a little late does not push every later one back; a frame that ends after its
// slot has passed is followed by one shown as soon as it is drawn, and the cadence starts again
// from there, without a burst to catch up.
//
// A frame starts only as long before its slot as recent frames took to draw, so that what it
// shows (a tap, the clock) is as fresh as it can be when it reaches the screen.
class FramePacer
{
public:
    using Clock = std::chrono::steady_clock;

    void Start(Clock::time_point firstFrame)
    {
        _deadline = firstFrame;
        _started = true;
    }

    // When the next frame should reach the screen, for a frame that ends at now.
    Clock::time_point Next(Clock::time_point now, Clock::duration period)
    {
        if (!_started)
            Start(now);
        _deadline += period;
        if (_deadline < now)
            _deadline = now;
        return _deadline;
    }

    // How long a frame took from its start until it was ready to be presented.
    void AddDrawTime(Clock::duration drawn)
    {
        _drawTimes[_next] = drawn;
        _next = (_next + 1) % _drawTimes.size();
    }

    // How long before its slot the next frame should start: the longest of the recent draw times
    // and a margin for waking late, never more than the period.
    Clock::duration StartLead(Clock::duration period) const
    {
        const Clock::duration longest = *std::max_element(_drawTimes.begin(), _drawTimes.end());
        return std::min(longest + kWakeMargin, period);
    }

    static constexpr Clock::duration kWakeMargin = std::chrono::milliseconds(2);
    // Enough frames that a spike is remembered for half a second at 60 fps.
    static constexpr size_t kRecentFrames = 30;

private:
    Clock::time_point _deadline{};
    bool _started = false;
    std::array<Clock::duration, kRecentFrames> _drawTimes{};
    size_t _next = 0;
};
} // namespace Engine
