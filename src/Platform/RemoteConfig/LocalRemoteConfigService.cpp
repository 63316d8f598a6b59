/*
 * Fetches remote values from an endpoint or, when no address is configured, from a local file, and
 * parses them from a JSON object into texts. Fetch first checks the age of the last successful
 * fetch and may answer at once. Otherwise both sources end in Complete, which stores the values or
 * records the failure and then calls the caller back. The mutex guards the time of the last fetch
 * and is released before callbacks run. A shared flag tells late responses that the service is
 * gone.
 */
#include "Platform/RemoteConfig/LocalRemoteConfigService.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/UrlRules.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

namespace Platform
{
namespace
{
// Remote values are small texts; anything larger is not a config.
constexpr int64_t kMaxBytes = 1024 * 1024;

// nullopt means the file could not be opened or read. An empty file sets failbit on text, not
// badbit on in, so it gives an empty text instead.
std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return text.str();
}
} // namespace

LocalRemoteConfigService::LocalRemoteConfigService(Options options) : _options(std::move(options)) {}

// A response handler that checks the flag after this returns without touching the members.
LocalRemoteConfigService::~LocalRemoteConfigService()
{
    *_alive = false;
}

int64_t LocalRemoteConfigService::Now() const
{
    if (_options.nowMs)
        return _options.nowMs();
    using namespace std::chrono;
    // Only differences between two readings are used, so a steady clock fits: changes of the wall
    // clock do not make a fetch look younger or older.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfigService::ParseValues(std::string_view json,
                                                                                        std::string& error)
{
    nlohmann::json document = Engine::ParseJsonInput(json, "the remote values");
    if (document.is_discarded())
    {
        error = "not JSON";
        return std::nullopt;
    }
    if (!document.is_object())
    {
        error = "not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items())
    {
        // Strings are stored without their quotes, other values as JSON text: "a" gives a, 5 gives
        // 5, true gives true, and null gives an empty text. Nested objects and arrays stay whole
        // as one text.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_null())
            values[key] = "";
        else
            values[key] = value.dump();
    }
    return values;
}

void LocalRemoteConfigService::Fetch(int64_t cacheExpirationSeconds, FetchCallback onComplete)
{
    bool young = false;
    {
        std::lock_guard lock(_mutex);
        // With an expiration of 60 s and a fetch at 1000 ms, a call at 31000 is young (30000 <
        // 60000) and one at 61000 fetches again. Without an earlier success, or with an expiration
        // of zero or less, it always fetches.
        young = _lastFetchMs && cacheExpirationSeconds > 0 &&
                Now() - *_lastFetchMs < cacheExpirationSeconds * 1000;
    }
    // This answer comes before Fetch returns and leaves the last fetch status as it was.
    if (young)
    {
        // What was fetched before stands.
        if (onComplete)
            onComplete(ERemoteTaskStatus::RanToCompletion, {});
        return;
    }
    SetLastFetchStatus(ERemoteFetchStatus::Pending);
    // The file source also completes before Fetch returns, so a caller must be ready for its
    // callback to run inside this call.
    if (_options.endpointUrl.empty())
        FetchFromFile(std::move(onComplete));
    else
        FetchFromEndpoint(std::move(onComplete));
}

void LocalRemoteConfigService::FetchFromFile(FetchCallback onComplete)
{
    std::error_code ec;
    // The packaged file is copied only while the data file does not exist, so edits made to the
    // copy survive later fetches. The error_code forms keep file errors from throwing.
    if (!std::filesystem::exists(_options.dataFile, ec) && std::filesystem::exists(_options.packagedFile, ec))
    {
        std::filesystem::create_directories(_options.dataFile.parent_path(), ec);
        if (std::filesystem::copy_file(_options.packagedFile, _options.dataFile, ec))
            Engine::Debug::Log("[RemoteConfig] remote values are read from " + _options.dataFile.string() +
                               "; edit it to try other values");
    }
    // If the copy could not be made, the packaged file is read directly.
    std::filesystem::path source =
        std::filesystem::exists(_options.dataFile, ec) ? _options.dataFile : _options.packagedFile;
    std::optional<std::string> text = ReadFile(source);
    if (!text)
    {
        Complete(std::nullopt, "cannot read " + source.string(), onComplete);
        return;
    }
    std::string error;
    auto values = ParseValues(*text, error);
    // ParseValues fills error just when it returns nullopt, so an empty error goes on as it is and
    // a real one gets the file's path in front.
    Complete(std::move(values), error.empty() ? error : source.string() + ": " + error, onComplete);
}

void LocalRemoteConfigService::FetchFromEndpoint(FetchCallback onComplete)
{
    // The same rule as every download: https, or plain http to the local content server.
    const std::string shownUrl = Engine::UrlRules::ForLog(_options.endpointUrl);
    // A refused address sends no request but still ends in Complete, so the caller gets its
    // callback and the status does not stay Pending.
    if (std::string refused; !Engine::UrlRules::CheckServerUrl(_options.endpointUrl, refused))
    {
        Complete(std::nullopt, shownUrl + ": " + refused, onComplete);
        return;
    }
    Engine::HttpRequest request;
    request.url = _options.endpointUrl;
    // Held between one second and ten minutes, which also fits an int: 500 becomes 1000, 900000
    // becomes 600000, and the default 60000 stays.
    int timeoutMs = static_cast<int>(std::clamp<int64_t>(Settings().fetchTimeoutMs, 1000, 600000));
    request.timeoutMs = timeoutMs;
    // Connecting may not take longer than the whole request is allowed.
    request.connectTimeoutMs = std::min(request.connectTimeoutMs, timeoutMs);
    request.maxBytes = kMaxBytes;
    Engine::HttpClient& http = _options.http ? *_options.http : Engine::HttpClient::Default();
    // The handler holds the flag weakly and does not keep it alive; it has to check it before any
    // use of this.
    std::weak_ptr<bool> alive = _alive;
    http.Send(
        std::move(request),
        [this, alive, shownUrl, onComplete = std::move(onComplete)](const Engine::HttpResponse& response)
        {
            auto token = alive.lock();
            if (!token || !*token)
                return;
            if (!response.ok)
            {
                Complete(std::nullopt, shownUrl + ": " + response.reason, onComplete);
                return;
            }
            std::string error;
            auto values = ParseValues(response.body, error);
            Complete(std::move(values), error.empty() ? error : shownUrl + ": " + error, onComplete);
        });
}

void LocalRemoteConfigService::Complete(std::optional<std::map<std::string, std::string>> values,
                                        const std::string& error, const FetchCallback& onComplete)
{
    // The status is set before the callback, which can therefore read Failure. _lastFetchMs is
    // left alone, so a failed fetch does not make the next one look young.
    if (!values)
    {
        Engine::Debug::LogWarning("[RemoteConfig] fetch failed: " + error);
        SetLastFetchStatus(ERemoteFetchStatus::Failure);
        if (onComplete)
            onComplete(ERemoteTaskStatus::Faulted, error);
        return;
    }
    // Stored before the callback, so the caller can go straight on to Activate from there.
    StoreFetched(std::move(*values));
    {
        std::lock_guard lock(_mutex);
        _lastFetchMs = Now();
    }
    if (onComplete)
        onComplete(ERemoteTaskStatus::RanToCompletion, {});
}
} // namespace Platform
