#pragma once

#include "Vorn.Runtime/Utils/LoadTask.h"

#include <cstdint>
#include <list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class HttpClient;
}

namespace Vorn
{
// The SDK's content-network settings, the remote value "cdn_config".
struct CDNConfig
{
    bool enable = false;
    // Roots replaced by main (or fallback) in every address that holds one.
    std::vector<std::string> replace;
    std::string main;
    std::string fallback;
    int retry = 3;
    // Seconds per try.
    int timeout = 30;
};

void from_json(const nlohmann::json& json, CDNConfig& config);

// The SDK's content-network download queue: one task at a time, taken from a list that tasks
// join at the front or the back. A failed try is logged and tried again on the fallback host
// while tries are left; the task's callback gets the result as text, bytes or a texture.
// Callbacks run on the main thread, each inside a guard.
class CDNLoader
{
public:
    // Query parameters that survive the address rules.
    static const std::vector<std::string>& ProtectedParamKeys();

    // An empty client means the engine's default one.
    explicit CDNLoader(CDNConfig config = {}, Engine::HttpClient* http = nullptr);
    ~CDNLoader();
    CDNLoader(const CDNLoader&) = delete;
    CDNLoader& operator=(const CDNLoader&) = delete;

    void SetConfig(CDNConfig config) { _config = std::move(config); }
    const CDNConfig& Config() const { return _config; }

    // A task without tries of its own gets the config's.
    void AddTask(LoadTask task, bool addFirst = false);
    size_t PendingCount() const { return _tasks.size() + (_running ? 1 : 0); }

    // The address after the rules: a root of replace swapped for main (fallback), "%2F" as "/",
    // the query cut to the protected parameters. Unchanged roots when the config is disabled.
    std::string FixUrl(const std::string& url, bool useFallback) const;

private:
    void StartNext();
    void OnAnswer(bool ok, long status, const std::string& reason, std::string body);
    void Finish(LoadResult result);

    CDNConfig _config;
    Engine::HttpClient* _http;
    std::list<LoadTask> _tasks;
    std::optional<LoadTask> _running;
    uint64_t _requestId = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
} // namespace Vorn
