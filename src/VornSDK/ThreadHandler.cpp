/*
 * Drains a mutex-guarded queue in posting order, taking the lock anew for each action and running
 * it unlocked.
 */
#include "VornSDK/ThreadHandler.h"

#include "Vorn.Runtime/Log/Log.h"

#include <exception>
#include <utility>

namespace Vorn
{
void ThreadHandler::AddAction(std::function<void()> action)
{
    if (!action)
        return;
    std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

void ThreadHandler::OnUpdate()
{
    while (true)
    {
        std::function<void()> action;
        {
            std::lock_guard lock(_mutex);
            if (_actions.empty())
                return;
            // Taken off the queue before it runs, so an action that throws is not repeated next
            // frame.
            action = std::move(_actions.front());
            _actions.pop_front();
        }
        // The lock is free while the action runs, so it may post again.
        try
        {
            action();
        }
        catch (...)
        {
            Log::Exception(std::current_exception());
            return;
        }
    }
}

size_t ThreadHandler::PendingCount() const
{
    std::lock_guard lock(_mutex);
    // An action that is running has already left the queue and is not counted.
    return _actions.size();
}
} // namespace Vorn
