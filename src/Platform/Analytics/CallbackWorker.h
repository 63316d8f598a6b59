#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform
{
// One background thread that runs posted jobs in order, the way platform SDKs deliver their
// answers off the main thread. Jobs still queued at destruction run before the thread ends; a
// job that throws is logged and the next one runs.
class CallbackWorker
{
public:
    CallbackWorker();
    ~CallbackWorker();
    CallbackWorker(const CallbackWorker&) = delete;
    CallbackWorker& operator=(const CallbackWorker&) = delete;

    void Post(std::function<void()> job);

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::thread _thread;
};
} // namespace Platform
