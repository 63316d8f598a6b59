#include "VornFramework/Timer/VornTimer.h"

#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/CoroutineHelper.h"

#include <exception>

namespace Vorn
{
VornTimer::VornTimer(int32_t durationMilliseconds, int32_t repeatCount,
                     std::function<void(int32_t)> onTimerTick, std::function<void()> onTimerComplete,
                     std::function<void()> onRepeat)
    : _onTimerTick(std::move(onTimerTick)), _onTimerComplete(std::move(onTimerComplete)),
      _onRepeat(std::move(onRepeat)), _durationMilliseconds(durationMilliseconds), _repeatCount(repeatCount)
{
}

VornTimer::~VornTimer()
{
    // The loop refers to this timer; it must not outlive it.
    Stop();
}

void VornTimer::Start()
{
    // A loop whose host went away (the engine was reset) is not running any more.
    if (_isRunning && _routine.IsValid() && !_routine.IsRunning())
        _isRunning = false;
    if (_isRunning)
        return;
    _elapsedMilliseconds = 0;
    _isRunning = true;
    _currentRepeatCount = 0;
    uint64_t run = ++_run;
    CoroutineHelper* host = CoroutineHelper::Instance();
    if (host == nullptr)
    {
        _isRunning = false;
        return;
    }
    Engine::RoutineHandle handle = host->Begin(Loop(run));
    // A run that ended inside Begin has nothing left to cancel.
    if (_isRunning && _run == run)
        _routine = handle;
}

void VornTimer::Stop()
{
    if (!_isRunning)
        return;
    _isRunning = false;
    ++_run;
    if (CoroutineHelper::InstanceExists())
        CoroutineHelper::Instance()->Stop(_routine);
    _routine = {};
}

bool VornTimer::Invoke(const std::function<void()>& callback)
{
    if (!callback)
        return true;
    try
    {
        callback();
        return true;
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
        _isRunning = false;
        return false;
    }
}

Engine::Routine VornTimer::Loop(uint64_t run)
{
    // Every step checks the run number: Stop, or a callback that stopped and restarted the
    // timer, ends this loop without further callbacks.
    auto live = [this, run] { return _isRunning && _run == run; };
    while (_currentRepeatCount < _repeatCount && live())
    {
        while (_elapsedMilliseconds < _durationMilliseconds && live())
        {
            co_await Engine::WaitForSeconds{TIMER_TICK_INTERVAL / 1000.0f};
            if (!live())
                co_return;
            _elapsedMilliseconds += TIMER_TICK_INTERVAL;
            int32_t elapsed = _elapsedMilliseconds;
            if (_onTimerTick && !Invoke([&] { _onTimerTick(elapsed); }))
                co_return;
        }
        if (live())
        {
            if (!Invoke(_onRepeat))
                co_return;
            if (!live())
                co_return;
            _elapsedMilliseconds = 0;
            ++_currentRepeatCount;
        }
    }
    if (live())
    {
        if (!Invoke(_onTimerComplete))
            co_return;
        if (_run == run)
            _isRunning = false;
    }
    if (_run == run)
        _routine = {};
}
} // namespace Vorn
