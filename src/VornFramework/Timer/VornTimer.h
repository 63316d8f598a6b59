#pragma once

#include "Engine/Core/Routine.h"

#include <cstdint>
#include <functional>

namespace Vorn
{
// A repeating countdown in nominal 100 ms ticks of scaled game time, checked once per frame:
// each tick adds exactly 100 to the elapsed time and reports it; reaching the duration calls
// the repeat callback and starts the next repeat; after the last repeat the complete callback
// runs. A callback that throws is logged and ends the timer cleanly (it can be started again).
class VornTimer
{
public:
    static constexpr int32_t TIMER_TICK_INTERVAL = 100;

    VornTimer(int32_t durationMilliseconds, int32_t repeatCount,
              std::function<void(int32_t)> onTimerTick = {}, std::function<void()> onTimerComplete = {},
              std::function<void()> onRepeat = {});
    ~VornTimer();
    VornTimer(const VornTimer&) = delete;
    VornTimer& operator=(const VornTimer&) = delete;

    // Ignored while running; otherwise starts from zero.
    void Start();
    // Ends a running timer without the repeat or complete callback.
    void Stop();

    bool IsRunning() const { return _isRunning; }
    int32_t ElapsedMilliseconds() const { return _elapsedMilliseconds; }
    int32_t CurrentRepeatCount() const { return _currentRepeatCount; }

private:
    Engine::Routine Loop(uint64_t run);
    // False when the callback threw (logged); the timer has then stopped.
    bool Invoke(const std::function<void()>& callback);

    std::function<void(int32_t)> _onTimerTick;
    std::function<void()> _onTimerComplete;
    std::function<void()> _onRepeat;
    int32_t _durationMilliseconds;
    int32_t _repeatCount;
    int32_t _elapsedMilliseconds = 0;
    bool _isRunning = false;
    int32_t _currentRepeatCount = 0;
    // The routine of the current run; a new run number cancels whatever an older one left.
    Engine::RoutineHandle _routine;
    uint64_t _run = 0;
};
} // namespace Vorn
