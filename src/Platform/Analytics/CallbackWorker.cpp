/*
 * Runs posted jobs one at a time on a single thread. Post appends to a guarded deque and wakes
 * Run, which leaves once the destructor has set the stop flag and the deque is empty.
 */
#include "Platform/Analytics/CallbackWorker.h"

#include "Engine/Debug.h"

#include <exception>
#include <string>

namespace Platform
{
// The thread copies the state pointer, so _state must be declared before _thread.
CallbackWorker::CallbackWorker() : _thread([state = _state] { Run(state); }) {}

CallbackWorker::~CallbackWorker()
{
    const bool ownThread = _thread.get_id() == std::this_thread::get_id();
    // Declared outside the lock, so the dropped jobs are destroyed after the mutex is released.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_state->mutex);
        _state->stopping = true;
        // Jobs still queued belong to the owner being destroyed by the running one.
        if (ownThread)
            dropped.swap(_state->jobs);
    }
    _state->wake.notify_all();
    // A thread cannot join itself.
    if (ownThread)
        _thread.detach();
    else
        _thread.join();
}

void CallbackWorker::Post(std::function<void()> job)
{
    if (!job)
        return;
    {
        std::lock_guard lock(_state->mutex);
        _state->jobs.push_back(std::move(job));
    }
    _state->wake.notify_one();
}

void CallbackWorker::Run(const std::shared_ptr<State>& state)
{
    for (;;)
    {
        std::function<void()> job;
        {
            std::unique_lock lock(state->mutex);
            state->wake.wait(lock, [&] { return state->stopping || !state->jobs.empty(); });
            // An empty deque here means stopping is set.
            if (state->jobs.empty())
                return;
            // Moved out so that it runs unlocked and may itself call Post.
            job = std::move(state->jobs.front());
            state->jobs.pop_front();
        }
        try
        {
            job();
        }
        catch (const std::exception& e)
        {
            Engine::Debug::LogException(std::string("[Platform] callback failed: ") + e.what());
        }
        catch (...)
        {
            Engine::Debug::LogException("[Platform] callback failed");
        }
    }
}
} // namespace Platform
