#pragma once

#include "Engine/Net/HttpClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vorn
{
// One backend request: a subclass builds the HTTP request and reads the answer; the base sends
// it on the SDK's routine host, logs each try, pauses and tries again, and ends in the success
// or the failure callback. Own it by std::shared_ptr (the tries keep it alive). Main thread.
class RequestBase : public std::enable_shared_from_this<RequestBase>
{
public:
    using Callback = std::function<void()>;

    static constexpr const char* TAG = "ZEB";
    // Answers are read whole into memory; anything larger is a failed try.
    static constexpr int64_t MaxResponseBytes = 256 * 1024;

    virtual ~RequestBase() = default;

    // The total number of tries; below 1 means no limit.
    RequestBase& SetRetryTimes(int times);
    // The pause between tries, in seconds of scaled game time (default 5).
    RequestBase& SetRetryWaitSeconds(int seconds);
    // Each try's time-out in seconds (default 90).
    RequestBase& SetTimeOut(int seconds);
    RequestBase& SetSuccessCallBack(Callback callback);
    RequestBase& SetFailCallBack(Callback callback);
    // With this set, a 401 answer ends the request here instead of in more tries: the backend
    // refused the credentials it carries, and sending them again would be refused again.
    RequestBase& SetRejectedCallBack(Callback callback);

    // The full address.
    virtual std::string RequestURL() const = 0;
    // A new HTTP request, or nothing (the request then ends silently).
    virtual std::optional<Engine::HttpRequest> CreateRequest() = 0;
    // Reads a success answer; false when it is unusable, which makes the try a failed one.
    virtual bool RequestSuccessCallBack(const std::string& response) = 0;

    virtual void Send();
    void ClearRetry() { _currentRetryTimes = 0; }
    int CurrentRetryTimes() const { return _currentRetryTimes; }

protected:
    // Answers that carry tokens are never written to the log.
    virtual bool ResponseCarriesSecrets() const { return false; }

private:
    void OnTryEnded(const Engine::HttpResponse& response);
    void OnTryFailed(long status, const std::string& result, const std::string& error);

    float _retryWaitSeconds = 5.0f;
    int _retryTimes = 3;
    int _timeOut = 90;
    int _currentRetryTimes = 0;
    Callback _successCallback;
    Callback _failCallback;
    Callback _rejectedCallback;
};
} // namespace Vorn
