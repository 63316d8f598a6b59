/*
 * Runs callbacks after a delay on reusable runners. Call takes the runner that has been idle
 * longest or makes a new one, Run starts the wait or finishes at once, and Finish runs the
 * callback, clears the runner and returns it to the idle queue. The pool owns the runners and does
 * not free them, while the queue only points to them.
 */
#include "VornFramework/Timer/DelayAction.h"

#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/CoroutineHelper.h"

#include <exception>

namespace Vorn
{
DelayAction::Pool& DelayAction::GetPool()
{
    static Pool* pool = []
    {
        auto* created = new Pool();
        // A capacity hint, not a limit.
        created->all.reserve(10);
        return created;
    }();
    return *pool;
}

void DelayAction::Call(float delaySeconds, std::function<void()> handler)
{
    Pool& pool = GetPool();
    AsyncActionRunner* runner = nullptr;
    if (pool.idle.empty())
    {
        // Held by pointer, so a runner's address survives growth of the vector; the idle queue and
        // pending waits rely on it.
        pool.all.push_back(std::make_unique<AsyncActionRunner>());
        runner = pool.all.back().get();
    }
    else
    {
        runner = pool.idle.front();
        pool.idle.pop_front();
    }
    runner->Run(delaySeconds, std::move(handler));
}

size_t DelayAction::PoolCount()
{
    return GetPool().idle.size();
}
size_t DelayAction::RunnerCount()
{
    return GetPool().all.size();
}

void DelayAction::AsyncActionRunner::Run(float delaySeconds, std::function<void()> handler)
{
    _delaySeconds = delaySeconds;
    _handler = std::move(handler);
    // Milliseconds truncated: 0.0004 s is 0 ms, which is complete already.
    auto milliseconds = static_cast<int32_t>(delaySeconds * 1000.0f);
    if (milliseconds <= 0)
    {
        Finish();
        return;
    }
    CoroutineHelper* host = CoroutineHelper::Instance();
    // Without a host nothing could resume the wait, so the callback runs now, ahead of its delay.
    if (host == nullptr)
    {
        Finish();
        return;
    }
    EngineExtensions::StartDelayed(host, Engine::WaitForSecondsRealtime{milliseconds / 1000.0f},
                                   [this] { Finish(); });
}

void DelayAction::AsyncActionRunner::Finish()
{
    std::function<void()> handler = std::move(_handler);
    _handler = nullptr;
    if (handler)
    {
        try
        {
            handler();
        }
        catch (...)
        {
            Log::Exception(std::current_exception());
        }
    }
    Dispose();
    // Comes after the callback, so a Call made inside it gets a different runner.
    Recycle();
}

void DelayAction::AsyncActionRunner::Dispose()
{
    _handler = nullptr;
    _delaySeconds = 0.0f;
}

void DelayAction::AsyncActionRunner::Recycle()
{
    GetPool().idle.push_back(this);
}
} // namespace Vorn
