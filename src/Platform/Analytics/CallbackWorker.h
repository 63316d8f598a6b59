#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Platform
{
// One background thread that runs posted jobs in order, the way platform SDKs deliver their
// answers off the main thread. Jobs still queued at destruction run before the thread ends; a
// job that throws is logged and the next one runs. A job may hold the last reference to the
// worker's owner: destroyed from its own thread, the worker lets the thread finish on its own.
class CallbackWorker
{
public:
    CallbackWorker();
    ~CallbackWorker();
    CallbackWorker(const CallbackWorker&) = delete;
    CallbackWorker& operator=(const CallbackWorker&) = delete;

    void Post(std::function<void()> job);

private:
    // Shared with the thread, which may outlive the worker when it is the one destroying it.
    struct State
    {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::function<void()>> jobs;
        bool stopping = false;
    };
    static void Run(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state = std::make_shared<State>();
    std::thread _thread;
};
} // namespace Platform
