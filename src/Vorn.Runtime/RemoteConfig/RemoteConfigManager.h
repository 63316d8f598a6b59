#pragma once

#include "Platform/RemoteConfig/IRemoteConfigService.h"
#include "Vorn.Runtime/RemoteConfig/FirebaseRemoteService.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigModel.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vorn
{
// The front of remote configuration: built-in defaults, the on-device cache of the last fetch
// and the values fetched (or pushed) in this run, read through typed getters. Construction starts
// the first fetch. Main thread only; fetch results arrive on the main thread.
class RemoteConfigManager
{
public:
    static constexpr double kFetchTimeoutSeconds = 15.0;

    // A null service means RemoteConfigPlatform::Service(), a null store the game's store.
    RemoteConfigManager(RemoteDefaults defaults, std::function<void(bool)> onFetchResult, bool isDebugMode,
                        std::shared_ptr<Platform::IRemoteConfigService> service = nullptr,
                        Engine::PreferenceStore* store = nullptr);
    RemoteConfigManager(const RemoteConfigManager&) = delete;
    RemoteConfigManager& operator=(const RemoteConfigManager&) = delete;

    bool IsInitialized() const { return _initialized; }

    // Fetches and activates every value; callback(success) afterwards when given.
    void FetchAllAsync(std::function<void(bool)> callback);

    std::string GetStringValue(const std::string& key, const std::string& defaultValue) const;
    int32_t GetIntValue(const std::string& key, int32_t defaultValue) const;
    int64_t GetLongValue(const std::string& key, int64_t defaultValue) const;
    float GetFloatValue(const std::string& key, float defaultValue) const;
    double GetDoubleValue(const std::string& key, double defaultValue) const;
    bool GetBoolValue(const std::string& key, bool defaultValue) const;

    bool TryGetRemoteData(const std::string& key, VornConfigValue& value) const;
    // The record whether found or not (Source None when not).
    VornConfigValue GetData(const std::string& key) const;
    // The cached (local and remote) values; defaults are not included.
    std::map<std::string, VornConfigValue> GetAllValues() const;
    void AddDefaultValues(const RemoteDefaults& defaults);

    const RemoteConfigModel& Model() const { return _model; }

private:
    void OnConfigUpdated(const std::vector<std::string>& keys);

    bool _isDebugMode;
    RemoteConfigModel _model;
    std::unique_ptr<FirebaseRemoteService> _remoteService;
    bool _initialized = false;
};
} // namespace Vorn
