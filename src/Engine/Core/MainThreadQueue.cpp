#include "Engine/Core/MainThreadQueue.h"

#include "Engine/Core/Internal/Lifecycle.h"

#include <mutex>
#include <vector>

namespace Engine
{
namespace
{
struct QueueState
{
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    // Reused between drains so a steady frame allocates nothing.
    std::vector<std::function<void()>> draining;
    bool busy = false;
};

QueueState& State()
{
    static QueueState state;
    return state;
}
} // namespace

void MainThreadQueue::Post(std::function<void()> action)
{
    if (!action)
        return;
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    s.pending.push_back(std::move(action));
}

void MainThreadQueue::Drain()
{
    QueueState& s = State();
    // An action that drains again would pull the vector out from under this loop.
    if (s.busy)
        return;
    {
        std::lock_guard lock(s.mutex);
        if (s.pending.empty())
            return;
        s.draining.swap(s.pending);
    }
    s.busy = true;
    for (auto& action : s.draining)
        Detail::Guarded("A main-thread action", nullptr, action);
    s.draining.clear();
    s.busy = false;
}

size_t MainThreadQueue::PendingCount()
{
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    return s.pending.size();
}

void MainThreadQueue::Clear()
{
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    s.pending.clear();
}
} // namespace Engine
