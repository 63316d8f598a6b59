#pragma once

#include "Platform/RemoteConfig/RemoteConfigServiceBase.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class CallbackWorker;

// The remote configuration service for tests. Fetches and activations answer as scripted
// (success with values, failure, cancel), at once or after a delay that elapses only when the
// test calls Advance, on the calling thread or on a worker thread; the server may push updates.
// An unscripted fetch succeeds with the server values.
class ScriptedRemoteConfigService : public RemoteConfigServiceBase
{
public:
    struct FetchScript
    {
        ERemoteTaskStatus status = ERemoteTaskStatus::RanToCompletion;
        // Replaces the server values when the fetch succeeds.
        std::map<std::string, std::string> values;
        double delaySeconds = 0.0;
        std::string error = "scripted failure";
    };
    struct ActivateScript
    {
        ERemoteTaskStatus status = ERemoteTaskStatus::RanToCompletion;
        double delaySeconds = 0.0;
    };

    ScriptedRemoteConfigService();
    ~ScriptedRemoteConfigService() override;

    void Fetch(int64_t cacheExpirationSeconds, FetchCallback onComplete) override;
    void Activate(ActivateCallback onComplete) override;

    void SetServerValues(std::map<std::string, std::string> values);
    void EnqueueFetch(FetchScript script);
    void EnqueueActivate(ActivateScript script);
    // Answers (and pushed updates) from now on come from one worker thread.
    void SetAnswerOnWorkerThread(bool onWorker);
    // The server changes these values and pushes their keys; they wait for activation.
    void PushUpdate(std::map<std::string, std::string> values);
    void PushUpdateError(int errorCode);

    // Moves the double's clock on and releases the answers that are due.
    void Advance(double seconds);
    // Waits (bounded) until everything handed to the worker thread has run.
    bool WaitForWorker();

    int FetchCount() const;
    int ActivateCount() const;
    int64_t LastCacheExpiration() const;
    size_t PendingCount() const;

protected:
    void Deliver(std::function<void()> completion) override;

private:
    struct Pending
    {
        double dueAt;
        std::function<void()> answer;
    };

    void Schedule(double delaySeconds, std::function<void()> answer);

    std::map<std::string, std::string> _server;
    std::deque<FetchScript> _fetchScripts;
    std::deque<ActivateScript> _activateScripts;
    std::vector<Pending> _pending;
    double _clock = 0.0;
    int _fetchCount = 0;
    int _activateCount = 0;
    int64_t _lastCacheExpiration = -1;
    std::unique_ptr<CallbackWorker> _worker;
};
} // namespace Platform
