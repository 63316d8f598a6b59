/*
 * Runs a callback once after a wait, as a routine on the caller's behaviour. Each StartDelayed
 * overload builds a coroutine, AfterWait for times or AfterFrames for frame counts, and Start
 * hands it to the host. Both coroutines finish through Call, which contains exceptions.
 */
#include "Vorn.Runtime/Utils/EngineExtensions.h"

#include "Vorn.Runtime/Log/Log.h"

#include <exception>

namespace Vorn
{
namespace
{
// A callback that throws is logged here, so its routine always ends cleanly.
void Call(const EngineExtensions::Callback& callback)
{
    if (!callback)
        return;
    try
    {
        callback();
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
    }
}

// The wait and callback are taken by value so that they live in the coroutine's frame; references
// could dangle once StartDelayed has returned.
template <class Wait> Engine::Routine AfterWait(Wait wait, EngineExtensions::Callback callback)
{
    co_await wait;
    Call(callback);
}

Engine::Routine AfterFrames(int frames, EngineExtensions::Callback callback)
{
    // With frames at 3 this awaits a single frame three times before the call.
    while (frames > 0)
    {
        co_await Engine::WaitFrames{1};
        --frames;
    }
    Call(callback);
}

Engine::RoutineHandle Start(Engine::Behaviour* host, Engine::Routine routine)
{
    // A null host is logged and yields a default handle.
    if (host == nullptr)
    {
        Log::E("EngineExtensions", "StartDelayed without a host");
        return {};
    }
    return host->StartRoutine(std::move(routine));
}
} // namespace

Engine::RoutineHandle EngineExtensions::StartDelayed(Engine::Behaviour* host, float seconds,
                                                     Callback callback)
{
    return Start(host, AfterWait(Engine::WaitForSeconds{seconds}, std::move(callback)));
}

Engine::RoutineHandle EngineExtensions::StartDelayed(Engine::Behaviour* host, Engine::WaitForSeconds wait,
                                                     Callback callback)
{
    return Start(host, AfterWait(wait, std::move(callback)));
}

Engine::RoutineHandle EngineExtensions::StartDelayed(Engine::Behaviour* host,
                                                     Engine::WaitForSecondsRealtime wait, Callback callback)
{
    return Start(host, AfterWait(wait, std::move(callback)));
}

Engine::RoutineHandle EngineExtensions::StartDelayed(Engine::Behaviour* host, int frames, Callback callback)
{
    return Start(host, AfterFrames(frames, std::move(callback)));
}
} // namespace Vorn
