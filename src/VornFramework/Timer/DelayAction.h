#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Vorn
{
// Pooled one-shot delayed calls in real (unscaled) seconds, resumed on the main thread from the
// frame loop. A delay that truncates to 0 ms runs the callback at once, inside Call. A callback
// that throws is logged and its runner still goes back to the pool.
class DelayAction
{
public:
    class AsyncActionRunner
    {
    public:
        // Stores the delay and the callback and starts the wait.
        void Run(float delaySeconds, std::function<void()> handler);
        // Clears the callback and the delay.
        void Dispose();
        // Back into the idle pool.
        void Recycle();

        float DelaySeconds() const { return _delaySeconds; }

    private:
        void Finish();

        std::function<void()> _handler;
        float _delaySeconds = 0.0f;
    };

    static void Call(float delaySeconds, std::function<void()> handler);

    // Idle runners waiting in the pool, and runners made so far.
    static size_t PoolCount();
    static size_t RunnerCount();

private:
    struct Pool
    {
        std::vector<std::unique_ptr<AsyncActionRunner>> all;
        std::deque<AsyncActionRunner*> idle;
    };
    static Pool& GetPool();
};
} // namespace Vorn
