#pragma once

#include "Vorn.Runtime/RemoteConfig/VornConfigValue.h"

#include <map>
#include <string>

namespace Engine
{
class PreferenceStore;
}

namespace Vorn
{
// Keeps the remote-config cache in the preference store under "remote_config_local_cache".
// Main thread only.
class RemoteConfigLocalCacheIO
{
public:
    static constexpr const char* kPreferenceKey = "remote_config_local_cache";

    // Null: the game's store.
    explicit RemoteConfigLocalCacheIO(Engine::PreferenceStore* store = nullptr);

    // The cached values as Local records; empty (logged) when there is no cache or it is
    // unreadable.
    std::map<std::string, VornConfigValue> Load();
    // Writes the values and flushes the store; a null map is refused (logged).
    void Save(const std::map<std::string, VornConfigValue>* values);

private:
    Engine::PreferenceStore& Store();

    Engine::PreferenceStore* _store;
};
} // namespace Vorn
