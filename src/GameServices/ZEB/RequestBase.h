#pragma once

#include "Engine/Net/HttpClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace VornFramework::ZEB
{
// Base of the game's requests to the studio's backend: builds a request, sends it, and after a
// failure tries again with a fresh request 5 s later, up to the retry limit (three tries unless
// set; 0 or less tries for ever). Subclasses are made with std::make_shared: a request in flight
// keeps itself alive. Main thread only.
class RequestBase : public std::enable_shared_from_this<RequestBase>
{
public:
    static constexpr float kRetryPauseSeconds = 5.0f;

    virtual ~RequestBase() = default;

    RequestBase& SetRetryTimes(int retryTimes);
    RequestBase& SetTimeOut(int seconds);
    RequestBase& SetSuccessCallBack(std::function<void()> callBack);
    RequestBase& SetFailCallBack(std::function<void(const std::string& error)> callBack);

    // Does nothing when CreateRequest gives no request.
    virtual void Send();
    void ClearRetry() { _tryCount = 0; }
    int TryCount() const { return _tryCount; }

protected:
    // For log lines.
    virtual std::string RequestURL() const = 0;
    virtual std::optional<Engine::HttpRequest> CreateRequest() = 0;
    virtual void RequestSuccessCallBack(const std::string& response) = 0;
    // The client the request goes through (tests give their own).
    virtual Engine::HttpClient& Client() { return Engine::HttpClient::Default(); }

private:
    void OnResponse(const Engine::HttpResponse& response);

    int _retryTimes = 3;
    int _timeOutSeconds = 90;
    int _tryCount = 0;
    std::function<void()> _successCallBack;
    std::function<void(const std::string&)> _failCallBack;
};
} // namespace VornFramework::ZEB
