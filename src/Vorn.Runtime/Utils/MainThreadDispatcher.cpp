/*
 * Immediate actions go straight to the engine's main-thread queue, while delayed ones wait in a
 * static list until Update finds them due. The list and the host flag are guarded by _mutex, so a
 * delay can be queued before the component exists.
 */
#include "Vorn.Runtime/Utils/MainThreadDispatcher.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/Time.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/ThreadPool.h"

#include <exception>

namespace Vorn
{
void MainThreadDispatcher::Awake()
{
    MonoSingletonBase::Awake();
    std::lock_guard lock(_mutex);
    _mainThread = std::this_thread::get_id();
    _hosted = true;
}

void MainThreadDispatcher::OnDestroy()
{
    std::lock_guard lock(_mutex);
    _hosted = false;
}

void MainThreadDispatcher::QueueOnMainThread(std::function<void()> action)
{
    if (action)
        Engine::MainThreadQueue::Post(std::move(action));
}

// Instance() is for the main thread only, so a missing host is requested through the queue, not
// created here.
void MainThreadDispatcher::QueueOnMainThread(std::function<void()> action, float seconds)
{
    if (!action)
        return;
    std::lock_guard lock(_mutex);
    Delayed item{-1.0, seconds, std::move(action)};
    // The clock is the main thread's: other threads leave the timing to the next frame.
    if (std::this_thread::get_id() == _mainThread)
        item.due = Engine::Time::RealtimeSinceStartup() + seconds;
    _delayed.push_back(std::move(item));
    // Without a host nothing would ever run the delayed actions.
    if (!_hosted)
        Engine::MainThreadQueue::Post([] { Instance(); });
}

void MainThreadDispatcher::RunAsync(std::function<void()> action)
{
    ThreadPool::Run(std::move(action));
}

void MainThreadDispatcher::Update()
{
    double now = Engine::Time::RealtimeSinceStartup();
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(_mutex);
        for (auto it = _delayed.begin(); it != _delayed.end();)
        {
            // With seconds = 2 and now = 10, due becomes 12; with 0 the action runs in this same
            // pass.
            if (it->due < 0.0)
                it->due = now + it->seconds;
            if (it->due <= now)
            {
                due.push_back(std::move(it->action));
                it = _delayed.erase(it);
            }
            else
            {
                ++it;
            }
        }
    }
    // The lock is released by now, so an action may queue another delayed one without deadlocking;
    // they run in queue order, not by due time.
    for (auto& action : due)
    {
        try
        {
            action();
        }
        catch (...)
        {
            Log::Exception(std::current_exception());
        }
    }
}
} // namespace Vorn
