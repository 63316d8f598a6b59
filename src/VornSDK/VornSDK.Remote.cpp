/*
 * Answers the game's remote-configuration reads from a single manager that this code owns for the
 * whole process. The typed getters share one template, which calls the matching manager method or
 * gives the caller's default; the record reads and the fetch test the pointer themselves. Nothing
 * here locks, so replacing the manager must not overlap with a read.
 */
#include "VornSDK/VornSDK.h"

#include "Engine/Debug.h"
#include "Vorn.Runtime/Analytics/AnalyticsEnvironment.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"

#include <type_traits>
#include <utility>

namespace Vorn
{
namespace
{
// Returned by reference so that the setter can replace the owner in place. The static is built on
// first use and starts out null.
std::unique_ptr<RemoteConfigManager>& Manager()
{
    static std::unique_ptr<RemoteConfigManager> manager;
    return manager;
}

// The manager's typed read, or the default while there is no manager.
template <class T, class D>
T Read(T (RemoteConfigManager::*get)(const std::string&, D) const, const std::string& key,
       std::type_identity_t<D> defaultValue)
{
    // D is deduced from the member pointer alone, because type_identity_t keeps defaultValue out
    // of deduction and lets it convert to the getter's parameter type.
    RemoteConfigManager* manager = Manager().get();
    return manager ? (manager->*get)(key, defaultValue) : T(defaultValue);
}
} // namespace

// A borrowed pointer: the next SetRemoteConfigManager destroys the object behind it, so don't
// store it.
RemoteConfigManager* VornSDK::GetRemoteConfigManager()
{
    return Manager().get();
}

void VornSDK::SetRemoteConfigManager(std::unique_ptr<RemoteConfigManager> manager)
{
    // The analytics read the new manager before the old one goes.
    AnalyticsEnvironment::SetRemoteConfigManager(manager.get());
    // The assignment deletes the previous manager. Passing null is allowed and puts the getters
    // back on their defaults.
    Manager() = std::move(manager);
}

std::string VornSDK::GetRemoteString(const std::string& key, const std::string& defaultValue)
{
    return Read(&RemoteConfigManager::GetStringValue, key, defaultValue);
}

int32_t VornSDK::GetRemoteInt(const std::string& key, int32_t defaultValue)
{
    return Read(&RemoteConfigManager::GetIntValue, key, defaultValue);
}

int64_t VornSDK::GetRemoteLong(const std::string& key, int64_t defaultValue)
{
    return Read(&RemoteConfigManager::GetLongValue, key, defaultValue);
}

double VornSDK::GetRemoteDouble(const std::string& key, double defaultValue)
{
    return Read(&RemoteConfigManager::GetDoubleValue, key, defaultValue);
}

float VornSDK::GetRemoteFloat(const std::string& key, float defaultValue)
{
    return Read(&RemoteConfigManager::GetFloatValue, key, defaultValue);
}

bool VornSDK::GetRemoteBool(const std::string& key, bool defaultValue)
{
    return Read(&RemoteConfigManager::GetBoolValue, key, defaultValue);
}

VornConfigValue VornSDK::GetConfigValue(const std::string& key)
{
    auto* manager = GetRemoteConfigManager();
    return manager ? manager->GetData(key) : VornConfigValue();
}

std::map<std::string, VornConfigValue> VornSDK::GetUpdatedConfigValues()
{
    auto* manager = GetRemoteConfigManager();
    return manager ? manager->GetAllValues() : std::map<std::string, VornConfigValue>();
}

void VornSDK::FetchAllRemote(bool)
{
    auto* manager = GetRemoteConfigManager();
    if (!manager)
    {
        Engine::Debug::LogWarning("[Vorn] --- FetchAllRemote: remote configuration has not started yet");
        return;
    }
    manager->FetchAllAsync(nullptr);
}
} // namespace Vorn
