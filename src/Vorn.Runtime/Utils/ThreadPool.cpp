/*
 * Runs queued actions on a fixed set of detached threads. Run appends to the shared queue under
 * the mutex and wakes one worker, which moves the action out, counts it as running and calls it
 * with the lock released. The queue and the running count change only under that mutex.
 */
#include "Vorn.Runtime/Utils/ThreadPool.h"

#include "Vorn.Runtime/Log/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Vorn
{
namespace
{
struct Pool
{
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    size_t running = 0;
    std::vector<std::thread> workers;

    Pool()
    {
        for (int i = 0; i < ThreadPool::kWorkers; ++i)
            workers.emplace_back([this] { Work(); });
        // Workers live as long as the process; exit does not wait for them.
        for (auto& worker : workers)
            worker.detach();
    }

    void Work()
    {
        while (true)
        {
            std::function<void()> action;
            {
                std::unique_lock lock(mutex);
                // The predicate handles spurious wakes and actions queued before this worker began
                // to wait.
                wake.wait(lock, [this] { return !queue.empty(); });
                action = std::move(queue.front());
                queue.pop_front();
                // Raised under the same lock as the pop, so PendingCount cannot miss an action
                // between the two states.
                ++running;
            }
            try
            {
                action();
            }
            catch (...)
            {
                // An exception that left the thread's function would terminate the process.
                Log::Exception(std::current_exception());
            }
            std::lock_guard lock(mutex);
            --running;
        }
    }
};

Pool& Instance()
{
    // Never destroyed: detached workers keep using it until the process ends.
    static Pool* pool = new Pool();
    return *pool;
}
} // namespace

void ThreadPool::Run(std::function<void()> action)
{
    if (!action)
        return;
    Pool& pool = Instance();
    {
        std::lock_guard lock(pool.mutex);
        pool.queue.push_back(std::move(action));
    }
    pool.wake.notify_one();
}

size_t ThreadPool::PendingCount()
{
    Pool& pool = Instance();
    std::lock_guard lock(pool.mutex);
    return pool.queue.size() + pool.running;
}
} // namespace Vorn
