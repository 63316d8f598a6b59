#include "Platform/Cloud/LocalCloudAuth.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/LaunchOptions.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/UrlRules.h"
#include "Platform/CloudStore/CloudAuthSession.h"

#include <nlohmann/json.hpp>

namespace Platform
{
namespace
{
// An answer is a user id and a session token; anything bigger is not one.
constexpr int64_t kMaxAnswerBytes = 16 * 1024;

void Finish(const ICloudAuth::SignInCallback& callback, const CloudSignInResult& result)
{
    if (result.ok && result.user)
        CloudAuthSession::SetSignedInUser(result.user, result.idToken);
    if (callback)
        callback(result);
}

CloudSignInResult Failure(std::string error, bool rejected = false)
{
    CloudSignInResult result;
    result.error = std::move(error);
    result.tokenRejected = rejected;
    return result;
}

CloudSignInResult ReadAnswer(const Engine::HttpResponse& response)
{
    if (response.status == 400 || response.status == 401 || response.status == 403)
        return Failure("INVALID_CUSTOM_TOKEN", true);
    if (!response.ok)
        return Failure(response.reason.empty() ? "the sign-in service did not answer" : response.reason);
    nlohmann::json json = Engine::ParseJsonInput(response.body, "the sign-in answer");
    auto uid = json.is_object() ? json.find("uid") : json.end();
    if (!json.is_object() || uid == json.end() || !uid->is_string() || uid->get<std::string>().empty())
        return Failure("the sign-in service's answer holds no user id");
    CloudSignInResult result;
    result.ok = true;
    result.user = CloudUser{uid->get<std::string>(), false};
    // Without a token the user is still signed in; the server then refuses their documents.
    if (auto token = json.find("idToken"); token != json.end() && token->is_string())
        result.idToken = token->get<std::string>();
    return result;
}
} // namespace

LocalCloudAuth::LocalCloudAuth(std::string serviceRoot)
    : _serviceRoot(serviceRoot.empty() ? Engine::LaunchOptions::Current().contentHost
                                       : std::move(serviceRoot))
{
    if (!_serviceRoot.empty() && _serviceRoot.back() != '/')
        _serviceRoot += '/';
}

std::optional<CloudUser> LocalCloudAuth::CurrentUser()
{
    return CloudAuthSession::SignedInUser();
}

void LocalCloudAuth::SignInWithCustomToken(const std::string& token, SignInCallback callback)
{
    std::string reason;
    if (_serviceRoot.empty() || !Engine::UrlRules::CheckServerUrl(_serviceRoot, reason))
    {
        // The token must not travel in the clear, nor to nowhere.
        CloudSignInResult result = Failure(_serviceRoot.empty() ? "no sign-in service" : reason);
        Engine::MainThreadQueue::Post([callback = std::move(callback), result] { Finish(callback, result); });
        return;
    }
    Engine::HttpRequest request;
    request.method = Engine::EHttpMethod::Post;
    request.url = _serviceRoot + SignInPath;
    request.body = nlohmann::json{{"token", token}}.dump();
    request.headers = {{"Content-Type", "application/json"}};
    request.timeoutMs = 30000;
    request.maxBytes = kMaxAnswerBytes;
    Engine::HttpClient::Default().Send(std::move(request),
                                       [callback = std::move(callback)](const Engine::HttpResponse& response)
                                       { Finish(callback, ReadAnswer(response)); });
}

void LocalCloudAuth::SignOut()
{
    CloudAuthSession::SetSignedInUser(std::nullopt);
}

void ScriptedCloudAuth::PushResult(CloudSignInResult result)
{
    std::lock_guard lock(_mutex);
    _results.push_back(std::move(result));
}

std::vector<std::string> ScriptedCloudAuth::Tokens()
{
    std::lock_guard lock(_mutex);
    return _tokens;
}

std::optional<CloudUser> ScriptedCloudAuth::CurrentUser()
{
    return CloudAuthSession::SignedInUser();
}

void ScriptedCloudAuth::SignInWithCustomToken(const std::string& token, SignInCallback callback)
{
    CloudSignInResult result = Failure("no scripted result");
    {
        std::lock_guard lock(_mutex);
        _tokens.push_back(token);
        if (!_results.empty())
        {
            result = _results.front();
            if (_results.size() > 1)
                _results.erase(_results.begin());
        }
    }
    Engine::MainThreadQueue::Post([callback = std::move(callback), result] { Finish(callback, result); });
}

void ScriptedCloudAuth::SignOut()
{
    CloudAuthSession::SetSignedInUser(std::nullopt);
}
} // namespace Platform
