/*
 * Runs one backend request through its tries. Send builds the HTTP request and starts a routine
 * that waits for the transport; OnTryEnded then sorts the answer into refused, failed, unusable or
 * successful. Failures go to OnTryFailed, which either reports the end or starts a pause that
 * leads back to Send. The try counter is kept on the object across these rounds and goes back to
 * zero when the request ends in a callback.
 */
#include "Vorn.Runtime/Backend/RequestBase.h"

#include "Engine/Core/Routine.h"
#include "Engine/SecretText.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Utils/CoroutineHelper.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"

#include <algorithm>
#include <exception>

namespace Vorn
{
namespace
{
// Shared by the waiting routine and the transport's callback, so it stays valid whichever of them
// is released first.
struct PendingTry
{
    bool done = false;
    Engine::HttpResponse response;
};

// The transport's result kinds, as the engine's web request names them.
const char* ResultName(Engine::EHttpError error)
{
    switch (error)
    {
    case Engine::EHttpError::None:
        return "Success";
    case Engine::EHttpError::UnsupportedUrl:
    case Engine::EHttpError::Network:
    case Engine::EHttpError::Timeout:
        return "ConnectionError";
    case Engine::EHttpError::HttpStatus:
    case Engine::EHttpError::TooLarge:
    case Engine::EHttpError::Truncated:
        return "ProtocolError";
    case Engine::EHttpError::File:
        return "DataProcessingError";
    }
    // Reached only for a value outside the listed kinds. Leaving out a default label lets the
    // compiler warn when a new kind is not handled.
    return "ConnectionError";
}

// Takes its arguments by value: a coroutine's frame keeps copies of them, while a reference could
// dangle after the first suspension.
Engine::Routine SendingRoutine(Engine::HttpRequest http,
                               std::function<void(const Engine::HttpResponse&)> onEnded)
{
    auto pending = std::make_shared<PendingTry>();
    Engine::HttpClient::Default().Send(std::move(http),
                                       [pending](const Engine::HttpResponse& response)
                                       {
                                           // The response is stored before the flag is set,
                                           // because the waiting loop goes on to read it once the
                                           // flag is true.
                                           pending->response = response;
                                           pending->done = true;
                                       });
    // Frame by frame: a temporary with a destructor inside a co_await expression is
    // miscompiled by g++ 12.
    while (!pending->done)
        co_await Engine::WaitFrames{1};
    onEnded(pending->response);
}

// The shared pointer in the coroutine frame keeps the request alive through the pause, even if its
// creator has let go of it.
Engine::Routine PauseThenSend(std::shared_ptr<RequestBase> request, float seconds)
{
    co_await Engine::WaitForSeconds{seconds};
    request->Send();
}
} // namespace

RequestBase& RequestBase::SetRetryTimes(int times)
{
    _retryTimes = times;
    return *this;
}

RequestBase& RequestBase::SetRetryWaitSeconds(int seconds)
{
    _retryWaitSeconds = static_cast<float>(seconds);
    return *this;
}

RequestBase& RequestBase::SetTimeOut(int seconds)
{
    _timeOut = seconds;
    return *this;
}

RequestBase& RequestBase::SetSuccessCallBack(Callback callback)
{
    _successCallback = std::move(callback);
    return *this;
}

RequestBase& RequestBase::SetFailCallBack(Callback callback)
{
    _failCallback = std::move(callback);
    return *this;
}

RequestBase& RequestBase::SetRejectedCallBack(Callback callback)
{
    _rejectedCallback = std::move(callback);
    return *this;
}

void RequestBase::Send()
{
    std::optional<Engine::HttpRequest> request;
    try
    {
        request = CreateRequest();
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
    }
    // Also reached when CreateRequest threw: the exception is logged, and no try is counted and no
    // callback runs.
    if (!request)
        return;
    request->timeoutMs = _timeOut * 1000;
    // Connecting may not outlast the whole try: with a time-out of 5 seconds, a connect limit
    // above 5000 ms is cut to 5000.
    request->connectTimeoutMs = std::min(request->connectTimeoutMs, request->timeoutMs);
    request->maxBytes = MaxResponseBytes;
    // shared_from_this throws unless a shared_ptr owns the object, so a request made on the stack
    // cannot be sent.
    CoroutineHelper::Instance()->Begin(
        SendingRoutine(std::move(*request),
                       [self = shared_from_this()](const Engine::HttpResponse& r) { self->OnTryEnded(r); }));
}

void RequestBase::OnTryEnded(const Engine::HttpResponse& response)
{
    if (!response.ok)
    {
        // Without a rejected callback, a 401 falls through and is retried like other failures.
        if (response.status == 401 && _rejectedCallback)
        {
            LogExtension::LogError(*this, "{0} credentials refused (responseCode:401), not sent again",
                                   RequestURL());
            // Reset before the callback, so a callback that signs in and sends this object again
            // starts with a full set of tries.
            _currentRetryTimes = 0;
            GuardedCall(_rejectedCallback);
            return;
        }
        OnTryFailed(response.status, ResultName(response.error), response.reason);
        return;
    }
    LogExtension::Log(*this, "{0}{1} response : {2}", TAG, RequestURL(),
                      ResponseCarriesSecrets() ? std::string() : Engine::SecretText::Mask(response.body));
    // Stays false when the subclass throws while reading, so an exception there becomes a failed
    // try and not a lost request.
    bool usable = false;
    try
    {
        usable = RequestSuccessCallBack(response.body);
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
    }
    if (!usable)
    {
        OnTryFailed(response.status, "DataProcessingError", "the answer is not JSON with a \"data\" object");
        return;
    }
    GuardedCall(_successCallback);
    _currentRetryTimes = 0;
}

void RequestBase::OnTryFailed(long status, const std::string& result, const std::string& error)
{
    ++_currentRetryTimes;
    LogExtension::LogError(*this, "{0} reqeust fail. /n [responseCode:{1}, result:{2}, error:{3}]",
                           RequestURL(), status, result, error);
    // With the default of 3, the first and second failures pause and send again, and the third
    // ends in the fail callback. With 0 the first test is false, so the tries go on until one
    // succeeds or is refused.
    if (_retryTimes >= 1 && _currentRetryTimes >= _retryTimes)
    {
        LogExtension::LogError(*this, "{0}{1} 请求超出重试次数限制，请求失败", TAG, RequestURL());
        GuardedCall(_failCallback);
        _currentRetryTimes = 0;
        return;
    }
    CoroutineHelper::Instance()->Begin(PauseThenSend(shared_from_this(), _retryWaitSeconds));
}
} // namespace Vorn
