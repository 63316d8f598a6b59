/*
 * Plays a configuration server under a test's control. Fetch and Activate take the next script
 * from their queue, or a default success, and wrap the outcome in an answer for Schedule. That
 * passes it straight to Deliver or parks it until Advance moves the clock far enough, and Deliver
 * runs it inline or on the worker. The base class's mutex guards the state here too, so answers
 * must start with it released.
 */
#include "Platform/RemoteConfig/ScriptedRemoteConfigService.h"

#include "Platform/Analytics/CallbackWorker.h"

#include <chrono>
#include <condition_variable>
#include <utility>

namespace Platform
{
ScriptedRemoteConfigService::ScriptedRemoteConfigService() = default;

ScriptedRemoteConfigService::~ScriptedRemoteConfigService()
{
    // Joins the worker first: its jobs still reach this object.
    std::unique_ptr<CallbackWorker> worker;
    {
        // The worker is taken out under the lock but joined after it, since a job waiting for the
        // mutex could otherwise never finish. A job that calls Deliver meanwhile finds no worker
        // and runs its completion inline.
        std::lock_guard lock(_mutex);
        worker = std::move(_worker);
    }
    worker.reset();
}

void ScriptedRemoteConfigService::Fetch(int64_t cacheExpirationSeconds, FetchCallback onComplete)
{
    FetchScript script;
    {
        std::lock_guard lock(_mutex);
        ++_fetchCount;
        _lastCacheExpiration = cacheExpirationSeconds;
        if (!_fetchScripts.empty())
        {
            script = std::move(_fetchScripts.front());
            _fetchScripts.pop_front();
        }
        else
        {
            script.values = _server;
        }
    }
    // Must come before Schedule: an undelayed answer may run inside that call, and Pending would
    // then overwrite its final status.
    SetLastFetchStatus(ERemoteFetchStatus::Pending);
    Schedule(script.delaySeconds,
             [this, script, onComplete = std::move(onComplete)]
             {
                 if (script.status == ERemoteTaskStatus::RanToCompletion)
                 {
                     {
                         // Scoped so that the mutex is free again before StoreFetched locks it.
                         std::lock_guard lock(_mutex);
                         _server = script.values;
                     }
                     StoreFetched(script.values);
                 }
                 else
                 {
                     SetLastFetchStatus(ERemoteFetchStatus::Failure);
                 }
                 // Called last and unlocked, so the callback can activate or read the values just
                 // stored. The error is blanked on success because a script carries a non-empty
                 // error text by default.
                 if (onComplete)
                     onComplete(script.status,
                                script.status == ERemoteTaskStatus::RanToCompletion ? "" : script.error);
             });
}

void ScriptedRemoteConfigService::Activate(ActivateCallback onComplete)
{
    ActivateScript script;
    {
        std::lock_guard lock(_mutex);
        ++_activateCount;
        if (!_activateScripts.empty())
        {
            script = _activateScripts.front();
            _activateScripts.pop_front();
        }
    }
    Schedule(script.delaySeconds,
             [this, script, onComplete = std::move(onComplete)]
             {
                 // The values are swapped when the answer runs, not when Activate is called. The
                 // short circuit leaves fetched values waiting after a scripted failure or cancel,
                 // so a later activation can still apply them.
                 bool activated = script.status == ERemoteTaskStatus::RanToCompletion && ActivateFetched();
                 if (onComplete)
                     onComplete(script.status, activated);
             });
}

void ScriptedRemoteConfigService::SetServerValues(std::map<std::string, std::string> values)
{
    std::lock_guard lock(_mutex);
    _server = std::move(values);
}

void ScriptedRemoteConfigService::EnqueueFetch(FetchScript script)
{
    std::lock_guard lock(_mutex);
    _fetchScripts.push_back(std::move(script));
}

void ScriptedRemoteConfigService::EnqueueActivate(ActivateScript script)
{
    std::lock_guard lock(_mutex);
    _activateScripts.push_back(script);
}

void ScriptedRemoteConfigService::SetAnswerOnWorkerThread(bool onWorker)
{
    // A worker that is switched off is joined outside the lock: its jobs take the lock.
    std::unique_ptr<CallbackWorker> old;
    {
        std::lock_guard lock(_mutex);
        // Switching on twice keeps the existing worker, and with it the jobs already posted.
        if (onWorker && !_worker)
            _worker = std::make_unique<CallbackWorker>();
        else if (!onWorker)
            old = std::move(_worker);
    }
}

void ScriptedRemoteConfigService::PushUpdate(std::map<std::string, std::string> values)
{
    RemoteConfigUpdate update;
    std::map<std::string, std::string> fetched;
    {
        std::lock_guard lock(_mutex);
        for (auto& [key, text] : values)
        {
            update.keys.push_back(key);
            _server[key] = text;
        }
        // The full server map is stored, not just the pushed part, because activation replaces all
        // active values. Server {a=1, b=2} with a push of {b=3} stores {a=1, b=3} and reports only
        // key b.
        fetched = _server;
    }
    // Stored before the listeners hear of it, so a listener may activate at once and get the new
    // values.
    StoreFetched(std::move(fetched));
    Deliver([this, update] { NotifyListeners(update); });
}

// Listeners get the code with no keys; server and fetched values stay as they are.
void ScriptedRemoteConfigService::PushUpdateError(int errorCode)
{
    RemoteConfigUpdate update;
    update.errorCode = errorCode;
    Deliver([this, update] { NotifyListeners(update); });
}

void ScriptedRemoteConfigService::Schedule(double delaySeconds, std::function<void()> answer)
{
    if (delaySeconds <= 0.0)
    {
        Deliver(std::move(answer));
        return;
    }
    std::lock_guard lock(_mutex);
    // Due times are absolute: at clock 2 a delay of 3 is due at 5. Advance(2) reaches 4 and leaves
    // it parked, and a further Advance(1) releases it.
    _pending.push_back({_clock + delaySeconds, std::move(answer)});
}

void ScriptedRemoteConfigService::Advance(double seconds)
{
    // Due answers are collected under the lock and delivered after it, as they lock the mutex
    // themselves and may schedule more. Those released together go out in the order they were
    // scheduled, not by due time.
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(_mutex);
        _clock += seconds;
        for (auto it = _pending.begin(); it != _pending.end();)
        {
            if (it->dueAt <= _clock)
            {
                due.push_back(std::move(it->answer));
                it = _pending.erase(it);
            }
            else
            {
                ++it;
            }
        }
    }
    for (auto& answer : due)
        Deliver(std::move(answer));
}

void ScriptedRemoteConfigService::Deliver(std::function<void()> completion)
{
    CallbackWorker* worker = nullptr;
    {
        std::lock_guard lock(_mutex);
        worker = _worker.get();
    }
    if (worker)
        worker->Post(std::move(completion));
    else
        completion();
}

bool ScriptedRemoteConfigService::WaitForWorker()
{
    CallbackWorker* worker = nullptr;
    {
        std::lock_guard lock(_mutex);
        worker = _worker.get();
    }
    if (!worker)
        return true;
    // Shared with the posted job, which may still run after the wait has timed out and this frame
    // is gone.
    auto state = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
    auto done = std::make_shared<bool>(false);
    worker->Post(
        [state, done]
        {
            std::lock_guard lock(state->first);
            *done = true;
            state->second.notify_all();
        });
    std::unique_lock lock(state->first);
    // The predicate covers a job that ran before the wait began. False means five seconds passed
    // first; answers still parked for Advance are not waited for.
    return state->second.wait_for(lock, std::chrono::seconds(5), [&] { return *done; });
}

int ScriptedRemoteConfigService::FetchCount() const
{
    std::lock_guard lock(_mutex);
    return _fetchCount;
}

int ScriptedRemoteConfigService::ActivateCount() const
{
    std::lock_guard lock(_mutex);
    return _activateCount;
}

int64_t ScriptedRemoteConfigService::LastCacheExpiration() const
{
    std::lock_guard lock(_mutex);
    return _lastCacheExpiration;
}

// Counts delayed answers that Advance has not released; those already posted to the worker are not
// included.
size_t ScriptedRemoteConfigService::PendingCount() const
{
    std::lock_guard lock(_mutex);
    return _pending.size();
}

} // namespace Platform
