#pragma once

#include "Vorn.Runtime/RemoteConfig/RemoteConfigLocalCacheIO.h"
#include "Vorn.Runtime/RemoteConfig/RemoteDefaults.h"
#include "Vorn.Runtime/RemoteConfig/VornConfigValue.h"

#include <map>
#include <optional>
#include <string>

namespace Vorn
{
// The three layers of remote-configuration values: values fetched in this run over the
// on-device cache of the last fetch (both in the cached values), over the built-in defaults.
// Main thread only.
class RemoteConfigModel
{
public:
    // Copies the defaults and loads the on-device cache. A null store means the game's.
    explicit RemoteConfigModel(RemoteDefaults defaults, Engine::PreferenceStore* store = nullptr);

    // Cached (remote or local) first, then the defaults; false with a None record otherwise.
    bool TryGetValue(const std::string& key, VornConfigValue& value) const;

    // The default only when no layer has the key; a present value that does not convert reads
    // as 0 or false.
    std::string GetStringValue(const std::string& key, const std::string& defaultValue) const;
    int32_t GetIntValue(const std::string& key, int32_t defaultValue) const;
    int64_t GetLongValue(const std::string& key, int64_t defaultValue) const;
    float GetFloatValue(const std::string& key, float defaultValue) const;
    double GetDoubleValue(const std::string& key, double defaultValue) const;
    bool GetBoolValue(const std::string& key, bool defaultValue) const;

    void UpdateDefaultValues(const RemoteDefaults& defaults);
    // Stores every value as Remote, stamped now (UTC), and saves the cache once.
    void UpdateConfigValues(const std::map<std::string, std::string>& values);
    // One value; no time means now (UTC).
    void UpdateConfigValue(const std::string& key, const std::string& text, std::optional<DateTime> time,
                           bool saveImmediately);

    const std::map<std::string, VornConfigValue>& GetAllCachedValues() const { return _cached; }
    const RemoteDefaults& Defaults() const { return _defaults; }
    // The Unix epoch until the first update.
    const DateTime& LastUpdateTime() const { return _lastUpdateTime; }

private:
    template <class T> T GetTyped(const std::string& key, const T& defaultValue) const
    {
        VornConfigValue value;
        return TryGetValue(key, value) ? value.GetValue<T>(defaultValue) : defaultValue;
    }

    RemoteDefaults _defaults;
    std::map<std::string, VornConfigValue> _cached;
    DateTime _lastUpdateTime = VornConfigValue::Epoch();
    RemoteConfigLocalCacheIO _cacheIO;
};
} // namespace Vorn
