/*
 * Answers lookups from one map of cached records first and from the typed defaults second. Loaded
 * and fetched values share that map, so a fetched value simply overwrites the Local record of its
 * key. The typed getters all go through GetTyped and TryGetValue, and updates write the map before
 * saving it whole.
 */
#include "Vorn.Runtime/RemoteConfig/RemoteConfigModel.h"

#include <utility>

namespace Vorn
{
RemoteConfigModel::RemoteConfigModel(RemoteDefaults defaults, Engine::PreferenceStore* store)
    : _defaults(std::move(defaults)), _cacheIO(store)
{
    // Loaded in the body because _cacheIO is declared after _cached and so is not yet constructed
    // when _cached is initialized.
    _cached = _cacheIO.Load();
}

bool RemoteConfigModel::TryGetValue(const std::string& key, VornConfigValue& value) const
{
    if (auto it = _cached.find(key); it != _cached.end())
    {
        value = it->second;
        return true;
    }
    if (const RemoteDefaultValue* fallback = _defaults.Find(key))
    {
        // Defaults pass through text, so they convert like fetched values: a double 3.0 becomes
        // "3" and reads as int 3, while a bool true becomes "True" and reads as int 0.
        value = VornConfigValue(ValueSource::Default, VornConfigValue::Epoch(),
                                RemoteDefaults::ToText(*fallback));
        return true;
    }
    // Overwrites whatever the caller's record held, so a miss cannot leave an old value in it.
    value = VornConfigValue();
    return false;
}

std::string RemoteConfigModel::GetStringValue(const std::string& key, const std::string& defaultValue) const
{
    return GetTyped<std::string>(key, defaultValue);
}

int32_t RemoteConfigModel::GetIntValue(const std::string& key, int32_t defaultValue) const
{
    return GetTyped<int32_t>(key, defaultValue);
}

int64_t RemoteConfigModel::GetLongValue(const std::string& key, int64_t defaultValue) const
{
    return GetTyped<int64_t>(key, defaultValue);
}

float RemoteConfigModel::GetFloatValue(const std::string& key, float defaultValue) const
{
    return GetTyped<float>(key, defaultValue);
}

double RemoteConfigModel::GetDoubleValue(const std::string& key, double defaultValue) const
{
    return GetTyped<double>(key, defaultValue);
}

bool RemoteConfigModel::GetBoolValue(const std::string& key, bool defaultValue) const
{
    return GetTyped<bool>(key, defaultValue);
}

void RemoteConfigModel::UpdateDefaultValues(const RemoteDefaults& defaults)
{
    _defaults.Merge(defaults);
}

// Keys absent from the given map keep their earlier records, since nothing is erased here.
void RemoteConfigModel::UpdateConfigValues(const std::map<std::string, std::string>& values)
{
    _lastUpdateTime = DateTime::UtcNow();
    for (const auto& [key, text] : values)
        UpdateConfigValue(key, text, _lastUpdateTime, false);
    _cacheIO.Save(&_cached);
}

// Leaves _lastUpdateTime alone. Without saveImmediately the change stays in memory until a later
// save writes the whole map.
void RemoteConfigModel::UpdateConfigValue(const std::string& key, const std::string& text,
                                          std::optional<DateTime> time, bool saveImmediately)
{
    _cached[key] = VornConfigValue(ValueSource::Remote, time ? *time : DateTime::UtcNow(), text);
    if (saveImmediately)
        _cacheIO.Save(&_cached);
}
} // namespace Vorn
