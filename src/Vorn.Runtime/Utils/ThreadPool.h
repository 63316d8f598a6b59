#pragma once

#include <cstddef>
#include <functional>

namespace Vorn
{
// The SDK's background workers: a fixed set of threads, started on first use, that run queued
// actions in queue order. Run never blocks the caller: when every worker is busy the action
// waits in the queue. What an action throws is logged.
class ThreadPool
{
public:
    static constexpr int kWorkers = 8;

    static void Run(std::function<void()> action);
    // Actions queued or running.
    static size_t PendingCount();
};
} // namespace Vorn
