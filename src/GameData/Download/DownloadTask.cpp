/*
 * Runs each try of a download as a routine that sends the request and then looks once per frame
 * for the answer or the deadline. A good answer goes to the success handlers. A refused address,
 * an error or a time-out goes to DownloadFail, which starts another routine or, with the tries
 * used up, calls the failure handlers. The error count links the tries, as it decides the host and
 * the time-out of the next request.
 */
#include "GameData/Download/DownloadTask.h"

#include "Engine/Core/Time.h"
#include "Engine/EscapeForLog.h"
#include "Engine/Net/UrlRules.h"
#include "GameData/Download/AssetDownloader.h"
#include "GameData/Download/CDNConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Coroutine/CoroutineUtil.h"

#include <exception>
#include <fmt/format.h>
#include <typeinfo>
#include <utility>

namespace VornFramework
{
namespace
{
// What the routine learns of its request; the completion may arrive after the routine has gone.
struct TryState
{
    // Set by the completion or by the time-out; the routine leaves its loop on either.
    bool done = false;
    Engine::HttpResponse response;
};

// Keeps a throwing handler from stopping those behind it and from unwinding into the routine that
// called it.
template <class F> void Guarded(const DownloadTask& task, const char* what, F&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        task.LogError(fmt::format("{} handler threw: {}", what, e.what()));
    }
    catch (...)
    {
        task.LogError(fmt::format("{} handler threw", what));
    }
}
} // namespace

DownloadTask::DownloadTask(std::string id, TaskPriority priority, std::string url, int32_t retry,
                           int32_t timeout)
    : _priority(priority), _id(std::move(id)), _url(std::move(url)), _retry(retry), _timeout(timeout)
{
}

void DownloadTask::AddSuccessHandler(SuccessHandler handler)
{
    if (handler)
        _onSuccess.push_back(std::move(handler));
}

void DownloadTask::AddFailHandler(FailHandler handler)
{
    if (handler)
        _onFail.push_back(std::move(handler));
}

void DownloadTask::AddProgressHandler(ProgressHandler handler)
{
    if (handler)
        _onProgress.push_back(std::move(handler));
}

bool DownloadTask::Equals(const DownloadTask& other) const
{
    // typeid on the objects gives their dynamic types, so a buffer task and another kind of task
    // with the same id are different.
    return typeid(*this) == typeid(other) && _id == other._id;
}

Engine::HttpRequest DownloadTask::CreateRequest() const
{
    // With 3 tries, error counts 0 and 1 use the main host and 2 the fallback. With a single try
    // the first request already goes to the fallback.
    const bool useFallback = _error >= _retry - 1;
    auto rules = CDNConfig::Instance();
    Engine::HttpRequest request;
    request.url = rules ? rules->GetUrl(_url, useFallback) : CDNConfig().GetUrl(_url, useFallback);
    // A base of 90 s gives 90000, 180000 and 270000 ms for error counts 0, 1 and 2.
    request.timeoutMs = _timeout * (_error + 1) * 1000;
    DownloadHandler handler = CreateDownloadHandler();
    request.destination = std::move(handler.file);
    request.maxBytes = handler.maxBytes;
    return request;
}

void DownloadTask::Download()
{
    CoroutineUtil* host = CoroutineUtil::Instance();
    if (!host)
    {
        LogError("no routine host, the download cannot start");
        return;
    }
    // shared_from_this needs a task already owned by a shared_ptr; for any other it throws
    // std::bad_weak_ptr.
    host->Begin(DownloadRoutine(shared_from_this()));
}

// Static, with the pointer taken by value, so that the routine's own frame keeps the task alive
// across each wait, even if nobody else holds it any longer.
Engine::Routine DownloadTask::DownloadRoutine(std::shared_ptr<DownloadTask> task)
{
    Engine::HttpRequest request = task->CreateRequest();
    task->LogInfo("开始请求");
    std::string refused;
    if (!Engine::UrlRules::CheckServerUrl(request.url, refused))
    {
        // A refused address uses up a try like a network error, so a bad main root still lets the
        // last try reach the fallback.
        task->DownloadFail(refused + ": " + Engine::UrlRules::ForLog(request.url));
        co_return;
    }

    auto state = std::make_shared<TryState>();
    // The deadline and the seconds are worked out before Send, because the request is moved away
    // there.
    const double deadline = Engine::Time::RealtimeSinceStartup() + request.timeoutMs / 1000.0;
    const int timeoutSeconds = request.timeoutMs / 1000;
    Engine::HttpClient& http = AssetDownloader::Http();
    uint64_t requestId = http.Send(std::move(request),
                                   [state](const Engine::HttpResponse& response)
                                   {
                                       state->done = true;
                                       state->response = response;
                                   });
    // Asked once per try: a progress handler added to a task that had none is first called in the
    // next try.
    const bool reportProgress = task->HasProgressHandlers();
    if (reportProgress)
        task->CallProgress(0.0f);
    while (!state->done)
    {
        if (Engine::Time::RealtimeSinceStartup() >= deadline)
        {
            // The request is cancelled before the result is filled in by hand, so that the code
            // after the loop treats a time-out like any other failed response.
            http.Cancel(requestId);
            state->done = true;
            state->response.ok = false;
            state->response.error = Engine::EHttpError::Timeout;
            state->response.reason = fmt::format("no answer within {} s", timeoutSeconds);
            break;
        }
        if (reportProgress)
            task->CallProgress(http.Progress(requestId));
        co_await Engine::WaitFrames{1};
    }

    if (!state->response.ok)
    {
        task->DownloadFail(state->response.reason);
        co_return;
    }
    if (reportProgress)
        task->CallProgress(1.0f);
    task->CallSuccess(state->response);
}

void DownloadTask::DownloadFail(const std::string& error)
{
    LogError("下载失败 error:" + error);
    AddRequestError();
    // The count already includes this failure: with 3 tries, counts 1 and 2 start another, and 3
    // gives up.
    if (_error < _retry)
    {
        Download();
        return;
    }
    LogError("下载失败，超出重试次数");
    // Cleared before the handlers run, so that one which queues the task again gets the full
    // number of tries, starting on the base time-out.
    ResetError();
    CallFail();
}

void DownloadTask::CallSuccess(const Engine::HttpResponse& request)
{
    // Handlers added while running (none in the game) wait for the next completion.
    auto handlers = _onSuccess;
    for (const auto& handler : handlers)
        Guarded(*this, "success", [&] { handler(*this, request); });
}

void DownloadTask::CallFail()
{
    // The loop runs over a copy, as a handler that adds another could reallocate the list under
    // it.
    auto handlers = _onFail;
    for (const auto& handler : handlers)
        Guarded(*this, "failure", [&] { handler(*this); });
}

void DownloadTask::CallProgress(float progress)
{
    auto handlers = _onProgress;
    for (const auto& handler : handlers)
        Guarded(*this, "progress", [&] { handler(progress); });
}

std::string DownloadTask::LogText(std::string_view message) const
{
    // The message may quote a server's answer.
    return "[ID:" + Engine::EscapeForLog(_id) + ", URL:" + Engine::UrlRules::ForLog(_url) + "] " +
           Engine::EscapeForLog(message);
}

void DownloadTask::LogInfo(std::string_view message) const
{
    Vorn::Log::I(AssetDownloader::TAG, LogText(message));
}

void DownloadTask::LogWarning(std::string_view message) const
{
    Vorn::Log::W(AssetDownloader::TAG, LogText(message));
}

void DownloadTask::LogError(std::string_view message) const
{
    Vorn::Log::E(AssetDownloader::TAG, LogText(message));
}
} // namespace VornFramework
