/*
 * Ties the remote service to the layered model: results come in through the service's callbacks,
 * are written to the model, and are read back through getters that only forward to it. Values
 * arrive in two ways, as a full fetch handled in FetchAllAsync or as a list of changed keys
 * handled in OnConfigUpdated. Both end in the model's UpdateConfigValues, which also saves the
 * cache. Until the first result arrives, the getters answer from the loaded cache and the
 * defaults.
 */
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"

#include "Engine/SecretText.h"
#include "Vorn.Runtime/Log/Log.h"

#include <exception>
#include <utility>

namespace Vorn
{
RemoteConfigManager::RemoteConfigManager(RemoteDefaults defaults, std::function<void(bool)> onFetchResult,
                                         bool isDebugMode,
                                         std::shared_ptr<Platform::IRemoteConfigService> service,
                                         Engine::PreferenceStore* store)
    : _isDebugMode(isDebugMode), _model(std::move(defaults), store)
{
    _remoteService = std::make_unique<FirebaseRemoteService>(
        kFetchTimeoutSeconds, [this](const std::vector<std::string>& keys) { OnConfigUpdated(keys); },
        std::move(service));
    // Must be set before the first fetch: with the flag still false, FetchAllAsync would only warn
    // and report false to onFetchResult.
    _initialized = true;
    FetchAllAsync(std::move(onFetchResult));
}

void RemoteConfigManager::FetchAllAsync(std::function<void(bool)> callback)
{
    if (!_initialized)
    {
        Log::W("[Remote] RemoteConfig Not init");
        if (callback)
            callback(false);
        return;
    }
    Log::I("[Remote] Start FetchAll");
    _remoteService->FetchAllConfigsAsync(
        [this, callback = std::move(callback)](bool success, const std::map<std::string, std::string>* values)
        {
            // A success without a map counts as a failure: the model keeps the cached and default
            // values it had, and the callback gets false.
            if (success && values)
            {
                _model.UpdateConfigValues(*values);
                Log::I("[Remote] FetchAllAsync success");
            }
            else
            {
                Log::W("[Remote] FetchAllAsync failed");
            }
            // Runs after the model update, so the callback can already read the fetched values
            // through the getters.
            if (callback)
                callback(success && values);
        });
}

std::string RemoteConfigManager::GetStringValue(const std::string& key, const std::string& defaultValue) const
{
    return _model.GetStringValue(key, defaultValue);
}

int32_t RemoteConfigManager::GetIntValue(const std::string& key, int32_t defaultValue) const
{
    return _model.GetIntValue(key, defaultValue);
}

int64_t RemoteConfigManager::GetLongValue(const std::string& key, int64_t defaultValue) const
{
    return _model.GetLongValue(key, defaultValue);
}

float RemoteConfigManager::GetFloatValue(const std::string& key, float defaultValue) const
{
    return _model.GetFloatValue(key, defaultValue);
}

double RemoteConfigManager::GetDoubleValue(const std::string& key, double defaultValue) const
{
    return _model.GetDoubleValue(key, defaultValue);
}

// With "maybe" stored for the key and true as defaultValue, the result is false: the default
// stands in for a missing key, not for text that does not convert.
bool RemoteConfigManager::GetBoolValue(const std::string& key, bool defaultValue) const
{
    return _model.GetBoolValue(key, defaultValue);
}

bool RemoteConfigManager::TryGetRemoteData(const std::string& key, VornConfigValue& value) const
{
    return _model.TryGetValue(key, value);
}

VornConfigValue RemoteConfigManager::GetData(const std::string& key) const
{
    VornConfigValue value;
    // The result can be ignored because TryGetValue writes the record on both outcomes.
    _model.TryGetValue(key, value);
    return value;
}

std::map<std::string, VornConfigValue> RemoteConfigManager::GetAllValues() const
{
    if (!_initialized)
    {
        Log::E("RemoteConfigManager not initialized");
        return {};
    }
    return _model.GetAllCachedValues();
}

// New defaults replace earlier ones for the same key, but a cached value still wins over them.
void RemoteConfigManager::AddDefaultValues(const RemoteDefaults& defaults)
{
    if (!defaults.empty())
        _model.UpdateDefaultValues(defaults);
}

void RemoteConfigManager::OnConfigUpdated(const std::vector<std::string>& keys)
{
    if (keys.empty())
        return;
    try
    {
        // Collected first and applied after the loop, so an exception while reading one key leaves
        // the model untouched, and the cache is saved once rather than per key.
        std::map<std::string, std::string> changed;
        for (const std::string& key : keys)
        {
            std::string oldText = _model.GetStringValue(key, "");
            std::string newText = _remoteService->GetStringValue(key, "");
            // The services config carries keys and tokens: the log shows them masked.
            if (_isDebugMode)
                Log::I("Config[" + key + "] changed: " + Engine::SecretText::Redact(oldText) + " -> " +
                       Engine::SecretText::Redact(newText));
            changed[key] = std::move(newText);
        }
        _model.UpdateConfigValues(changed);
    }
    catch (const std::exception& e)
    {
        Log::E("Handle remote value changed and get error:");
        Log::Exception(e);
    }
}
} // namespace Vorn
