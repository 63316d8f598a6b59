/*
 * Sends an HTTP request and repeats it after a pause until it succeeds or its tries run out. Send
 * asks CreateRequest for a new request on each attempt, and OnResponse either delivers the body or
 * schedules Send again. Closures holding a shared pointer keep the object alive meanwhile, so it
 * must be owned by a std::shared_ptr before Send is called.
 */
#include "GameServices/ZEB/RequestBase.h"

#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Coroutine/CoroutineUtil.h"

#include <utility>

namespace VornFramework::ZEB
{
namespace
{
// A query may carry a token: log lines show the address without it.
std::string ForLog(const std::string& url)
{
    // Without a '?' find returns npos and substr keeps the whole address; "/login?id=5" becomes
    // "/login".
    return url.substr(0, url.find('?'));
}

const char* ResultName(const Engine::HttpResponse& response)
{
    switch (response.error)
    {
    case Engine::EHttpError::HttpStatus:
        return "ProtocolError";
    case Engine::EHttpError::None:
        return "Success";
    default:
        return "ConnectionError";
    }
}
} // namespace

// Counts all tries, the first included. Zero or less means retrying without limit, and then the
// fail callback never runs.
RequestBase& RequestBase::SetRetryTimes(int retryTimes)
{
    _retryTimes = retryTimes;
    return *this;
}

RequestBase& RequestBase::SetTimeOut(int seconds)
{
    _timeOutSeconds = seconds;
    return *this;
}

RequestBase& RequestBase::SetSuccessCallBack(std::function<void()> callBack)
{
    _successCallBack = std::move(callBack);
    return *this;
}

RequestBase& RequestBase::SetFailCallBack(std::function<void(const std::string&)> callBack)
{
    _failCallBack = std::move(callBack);
    return *this;
}

void RequestBase::Send()
{
    std::optional<Engine::HttpRequest> request = CreateRequest();
    // When no request could be created the send ends here, and neither callback is called.
    if (!request)
        return;
    request->timeoutMs = _timeOutSeconds * 1000;
    Client().Send(std::move(*request), [self = shared_from_this()](const Engine::HttpResponse& response)
                  { self->OnResponse(response); });
}

void RequestBase::OnResponse(const Engine::HttpResponse& response)
{
    if (response.ok)
    {
        // Backend answers carry ids and tokens: the log shows them masked.
        Vorn::LogExtension::Log(*this, "{0} response : {1}", ForLog(RequestURL()),
                                Engine::SecretText::Redact(response.body));
        // The subclass handles the body first, so the success callback can rely on that work being
        // done.
        RequestSuccessCallBack(response.body);
        if (_successCallBack)
            _successCallBack();
        _tryCount = 0;
        return;
    }
    ++_tryCount;
    Engine::Debug::LogError(Vorn::SafeFormat("{0} reqeust fail. /n [responseCode:{1}, result:{2}, error:{3}]",
                                             ForLog(RequestURL()), response.status, ResultName(response),
                                             response.reason));
    // With a limit of 3, failures 1 and 2 schedule another try and failure 3 falls through to the
    // fail callback.
    if (_retryTimes <= 0 || _tryCount < _retryTimes)
    {
        CoroutineUtil::Instance()->StartDelayed(kRetryPauseSeconds,
                                                [self = shared_from_this()] { self->Send(); });
        return;
    }
    Engine::Debug::LogError(ForLog(RequestURL()) + " 请求超出重试次数限制，请求失败");
    // Cleared before the callback, so a Send made from inside it starts with a full set of tries.
    _tryCount = 0;
    if (_failCallBack)
        _failCallBack(response.reason);
}
} // namespace VornFramework::ZEB
