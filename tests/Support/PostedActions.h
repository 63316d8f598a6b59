#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace TestSupport
{
// Actions posted from worker threads (an HTTP client's completions), run by the test thread as
// the frame loop would run them.
class PostedActions
{
public:
    // For a client's constructor.
    std::function<void(std::function<void()>)> Poster()
    {
        return [this](std::function<void()> action)
        {
            std::lock_guard lock(_mutex);
            _actions.push_back(std::move(action));
            _ready.notify_all();
        };
    }

    // Runs posted actions until done holds; false when 10 s pass without it.
    bool RunUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done())
        {
            if (!RunOne(deadline))
                return false;
        }
        return true;
    }

    // Waits for one action (until the deadline) and runs it.
    bool RunOne(std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() +
                                                                 std::chrono::seconds(10))
    {
        std::function<void()> action;
        {
            std::unique_lock lock(_mutex);
            if (!_ready.wait_until(lock, deadline, [this] { return !_actions.empty(); }))
                return false;
            action = std::move(_actions.front());
            _actions.pop_front();
        }
        action();
        return true;
    }

    bool Empty() const
    {
        std::lock_guard lock(_mutex);
        return _actions.empty();
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<std::function<void()>> _actions;
};
} // namespace TestSupport
