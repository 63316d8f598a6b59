#include "Platform/Analytics/CallbackWorker.h"

#include "Engine/Debug.h"

#include <exception>
#include <string>

namespace Platform
{
CallbackWorker::CallbackWorker() : _thread([this] { Run(); }) {}

CallbackWorker::~CallbackWorker()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void CallbackWorker::Post(std::function<void()> job)
{
    if (!job)
        return;
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void CallbackWorker::Run()
{
    for (;;)
    {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty())
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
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
