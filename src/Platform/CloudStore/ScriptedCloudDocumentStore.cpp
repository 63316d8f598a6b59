#include "Platform/CloudStore/ScriptedCloudDocumentStore.h"

#include "Platform/Analytics/CallbackWorker.h"

#include <chrono>
#include <condition_variable>
#include <utility>

namespace Platform
{
ScriptedCloudDocumentStore::ScriptedCloudDocumentStore() = default;

ScriptedCloudDocumentStore::~ScriptedCloudDocumentStore()
{
    // The worker's queued requests use this object: finish them while it is whole.
    _worker.reset();
}

void ScriptedCloudDocumentStore::SetOffline(bool offline)
{
    std::lock_guard lock(_mutex);
    _offline = offline;
}

void ScriptedCloudDocumentStore::FailNext(ECloudErrorCode code, std::string message, int count)
{
    std::lock_guard lock(_mutex);
    for (int i = 0; i < count; ++i)
        _failures.push_back(CloudTaskResult::Failure(code, message));
}

void ScriptedCloudDocumentStore::CancelNext(int count)
{
    std::lock_guard lock(_mutex);
    for (int i = 0; i < count; ++i)
        _failures.push_back(CloudTaskResult::Cancelled());
}

void ScriptedCloudDocumentStore::SetAnswerOnWorkerThread(bool onWorker)
{
    std::lock_guard lock(_mutex);
    _onWorker = onWorker;
    if (onWorker && !_worker)
        _worker = std::make_unique<CallbackWorker>();
}

int ScriptedCloudDocumentStore::RunPending()
{
    int ran = 0;
    for (;;)
    {
        std::function<void()> request;
        {
            std::lock_guard lock(_mutex);
            if (_pending.empty())
                return ran;
            request = std::move(_pending.front());
            _pending.pop_front();
        }
        request();
        ++ran;
    }
}

size_t ScriptedCloudDocumentStore::PendingCount() const
{
    std::lock_guard lock(_mutex);
    return _pending.size();
}

bool ScriptedCloudDocumentStore::WaitForWorker()
{
    CallbackWorker* worker = nullptr;
    {
        std::lock_guard lock(_mutex);
        worker = _worker.get();
    }
    if (!worker)
        return true;
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    bool done = false;
    worker->Post(
        [&]
        {
            std::lock_guard lock(doneMutex);
            done = true;
            doneSignal.notify_all();
        });
    std::unique_lock lock(doneMutex);
    return doneSignal.wait_for(lock, std::chrono::seconds(5), [&] { return done; });
}

void ScriptedCloudDocumentStore::PutDocument(const std::string& collection, const std::string& documentId,
                                             nlohmann::json fields)
{
    std::lock_guard lock(_mutex);
    _documents[collection][documentId] = std::move(fields);
}

std::optional<nlohmann::json> ScriptedCloudDocumentStore::Document(const std::string& collection,
                                                                   const std::string& documentId) const
{
    std::lock_guard lock(_mutex);
    auto inCollection = _documents.find(collection);
    if (inCollection == _documents.end())
        return std::nullopt;
    auto found = inCollection->second.find(documentId);
    if (found == inCollection->second.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> ScriptedCloudDocumentStore::StorageLog() const
{
    std::lock_guard lock(_mutex);
    return _storageLog;
}

std::optional<nlohmann::json> ScriptedCloudDocumentStore::ReadDocument(const std::string& collection,
                                                                       const std::string& documentId)
{
    {
        std::lock_guard lock(_mutex);
        _storageLog.push_back("read " + collection + "/" + documentId);
    }
    return Document(collection, documentId);
}

bool ScriptedCloudDocumentStore::WriteDocument(const std::string& collection, const std::string& documentId,
                                               const nlohmann::json& fields, std::string&)
{
    std::lock_guard lock(_mutex);
    _storageLog.push_back("write " + collection + "/" + documentId);
    _documents[collection][documentId] = fields;
    return true;
}

std::vector<CloudDocumentStoreBase::StoredDocument>
ScriptedCloudDocumentStore::ReadCollection(const std::string& collection)
{
    std::lock_guard lock(_mutex);
    _storageLog.push_back("list " + collection);
    std::vector<StoredDocument> documents;
    auto inCollection = _documents.find(collection);
    if (inCollection != _documents.end())
        for (const auto& [id, fields] : inCollection->second)
            documents.push_back({id, fields});
    return documents;
}

void ScriptedCloudDocumentStore::Run(std::function<void()> request)
{
    std::lock_guard lock(_mutex);
    if (_onWorker && _worker)
        _worker->Post(std::move(request));
    else
        _pending.push_back(std::move(request));
}

std::optional<CloudTaskResult> ScriptedCloudDocumentStore::Intercept()
{
    std::lock_guard lock(_mutex);
    if (_offline)
        return CloudTaskResult::Failure(ECloudErrorCode::Unavailable,
                                        "The service is currently unavailable.");
    if (_failures.empty())
        return std::nullopt;
    CloudTaskResult failure = std::move(_failures.front());
    _failures.pop_front();
    return failure;
}
} // namespace Platform
