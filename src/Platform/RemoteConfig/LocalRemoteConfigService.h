#pragma once

#include "Platform/RemoteConfig/RemoteConfigServiceBase.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class HttpClient;
}

namespace Platform
{
// The desktop remote configuration service. With an endpoint it fetches a JSON object of
// key -> value from it over HTTP; without one it reads the same shape from a file in the data
// folder, which a developer edits to try values (created from the packaged file on first use).
// Values that are not strings keep their JSON text, so a config may be written as an object.
// It never pushes updates.
class LocalRemoteConfigService : public RemoteConfigServiceBase
{
public:
    struct Options
    {
        std::filesystem::path dataFile;
        std::filesystem::path packagedFile;
        // Empty: the data file is used.
        std::string endpointUrl;
        // Null: Engine::HttpClient::Default(), which completes on the main thread.
        Engine::HttpClient* http = nullptr;
        // Milliseconds of a monotonic clock; empty: std::chrono::steady_clock.
        std::function<int64_t()> nowMs;
    };

    explicit LocalRemoteConfigService(Options options);
    ~LocalRemoteConfigService() override;

    void Fetch(int64_t cacheExpirationSeconds, FetchCallback onComplete) override;

    // The values of a JSON object text; nullopt (with the reason) for anything else.
    static std::optional<std::map<std::string, std::string>> ParseValues(std::string_view json,
                                                                         std::string& error);

private:
    void FetchFromFile(FetchCallback onComplete);
    void FetchFromEndpoint(FetchCallback onComplete);
    // Stores what a fetch read, or records the failure, and answers.
    void Complete(std::optional<std::map<std::string, std::string>> values, const std::string& error,
                  const FetchCallback& onComplete);
    int64_t Now() const;

    Options _options;
    std::optional<int64_t> _lastFetchMs;
    // Answers of requests still in flight check it: the service may be gone by then.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
} // namespace Platform
