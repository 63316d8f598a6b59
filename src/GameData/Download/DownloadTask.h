#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Net/HttpClient.h"
#include "GameData/Download/TaskPriority.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VornFramework
{
// Where a download's body goes: memory (an empty file), or a file written beside its target and
// moved into place only when complete.
struct DownloadHandler
{
    std::filesystem::path file;
    int64_t maxBytes = 64 * 1024 * 1024;
};

// One HTTP GET of the download queue with its own tries and time-out. Every try rewrites the
// address by the content-host rules (CDNConfig): the last allowed try goes to the fallback host,
// and each try waits longer (time-out x try number). The time-out runs on the engine's unscaled
// clock, so a stepped clock steps it. Main thread only.
class DownloadTask : public std::enable_shared_from_this<DownloadTask>
{
public:
    static constexpr int32_t DefaultRetry = 3;
    static constexpr int32_t DefaultTimeout = 90;

    // The finished request of a successful try.
    using SuccessHandler = std::function<void(DownloadTask& task, const Engine::HttpResponse& request)>;
    using FailHandler = std::function<void(DownloadTask& task)>;
    using ProgressHandler = std::function<void(float progress)>;

    DownloadTask(std::string id, TaskPriority priority, std::string url, int32_t retry = DefaultRetry,
                 int32_t timeout = DefaultTimeout);
    virtual ~DownloadTask() = default;
    DownloadTask(const DownloadTask&) = delete;
    DownloadTask& operator=(const DownloadTask&) = delete;

    const std::string& Id() const { return _id; }
    TaskPriority Priority() const { return _priority; }
    const std::string& Url() const { return _url; }
    int32_t RetryCount() const { return _retry; }
    int32_t TimeoutSeconds() const { return _timeout; }
    int32_t ErrorCount() const { return _error; }
    std::string ToString() const { return _id; }

    // Handlers run in the order added, each inside a guard that logs what it throws.
    void AddSuccessHandler(SuccessHandler handler);
    void AddFailHandler(FailHandler handler);
    void AddProgressHandler(ProgressHandler handler);
    bool HasProgressHandlers() const { return !_onProgress.empty(); }

    // Starts the next try on the game's routine host.
    void Download();
    // The GET of the next try: its address on the main host, or on the fallback host for the last
    // allowed try, and a time-out of the base time-out times the try number.
    Engine::HttpRequest CreateRequest() const;
    // A failed try: the next one starts at once, or after the last one the failure handlers run.
    void DownloadFail(const std::string& error);

    void AddRequestError() { ++_error; }
    void ResetError() { _error = 0; }
    bool IsOutOfRetry() const { return _error >= _retry; }
    // Sets the priority only; the queue is not reordered.
    void ChangePriority(TaskPriority priority) { _priority = priority; }

    // Tasks are the same when their ids and their kinds are.
    bool Equals(const DownloadTask& other) const;

    // "[ID:<id>, URL:<address without its query>] <message>" under the queue's tag.
    void LogInfo(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

protected:
    virtual DownloadHandler CreateDownloadHandler() const = 0;

private:
    friend class AssetDownloader;

    static Engine::Routine DownloadRoutine(std::shared_ptr<DownloadTask> task);
    void CallSuccess(const Engine::HttpResponse& request);
    void CallFail();
    void CallProgress(float progress);
    std::string LogText(std::string_view message) const;

    TaskPriority _priority;
    std::string _id;
    std::string _url;
    int32_t _retry;
    int32_t _timeout;
    int32_t _error = 0;
    std::vector<SuccessHandler> _onSuccess;
    std::vector<FailHandler> _onFail;
    std::vector<ProgressHandler> _onProgress;
    // The queue's handlers go on once, however often the task is queued.
    bool _queueHandlersAttached = false;
};
} // namespace VornFramework
