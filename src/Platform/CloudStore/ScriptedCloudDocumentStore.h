#pragma once

#include "Platform/CloudStore/CloudDocumentStoreBase.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class CallbackWorker;

// The document store for tests: documents in memory, the same rules as the real service, and
// scripted trouble. Requests wait in a queue until the test runs them (RunPending), so a test
// decides when a request completes (a delay is simply not running it yet); with
// SetAnswerOnWorkerThread they run on a worker thread at once instead. Offline answers every
// request with Unavailable; FailNext makes the next requests fail with the given error.
class ScriptedCloudDocumentStore : public CloudDocumentStoreBase
{
public:
    ScriptedCloudDocumentStore();
    ~ScriptedCloudDocumentStore() override;

    void SetOffline(bool offline);
    void FailNext(ECloudErrorCode code, std::string message, int count = 1);
    void CancelNext(int count = 1);
    void SetAnswerOnWorkerThread(bool onWorker);

    // Runs the queued requests (and those they queue) on the calling thread; returns how many ran.
    int RunPending();
    size_t PendingCount() const;
    // Waits (bounded) until the worker thread has run everything handed to it.
    bool WaitForWorker();

    // Seeds or reads a document past the rules, as the service's console would.
    void PutDocument(const std::string& collection, const std::string& documentId, nlohmann::json fields);
    std::optional<nlohmann::json> Document(const std::string& collection,
                                           const std::string& documentId) const;
    // Requests that reached storage (not intercepted, not refused), as "write users/u1".
    std::vector<std::string> StorageLog() const;

protected:
    std::optional<nlohmann::json> ReadDocument(const std::string& collection,
                                               const std::string& documentId) override;
    bool WriteDocument(const std::string& collection, const std::string& documentId,
                       const nlohmann::json& fields, std::string& error) override;
    std::vector<StoredDocument> ReadCollection(const std::string& collection) override;
    void Run(std::function<void()> request) override;
    std::optional<CloudTaskResult> Intercept() override;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::map<std::string, nlohmann::json>> _documents;
    std::deque<std::function<void()>> _pending;
    std::deque<CloudTaskResult> _failures;
    std::vector<std::string> _storageLog;
    bool _offline = false;
    bool _onWorker = false;
    std::unique_ptr<CallbackWorker> _worker;
};
} // namespace Platform
