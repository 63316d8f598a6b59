#include "VornSDK/VornSDK.h"

#include "Engine/Debug.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"

#include <utility>

namespace Vorn
{
namespace
{
std::unique_ptr<RemoteConfigManager>& Manager()
{
    static std::unique_ptr<RemoteConfigManager> manager;
    return manager;
}
} // namespace

RemoteConfigManager* VornSDK::GetRemoteConfigManager()
{
    return Manager().get();
}

void VornSDK::SetRemoteConfigManager(std::unique_ptr<RemoteConfigManager> manager)
{
    Manager() = std::move(manager);
}

std::string VornSDK::GetRemoteString(const std::string& key, const std::string& defaultValue)
{
    auto* manager = GetRemoteConfigManager();
    return manager ? manager->GetStringValue(key, defaultValue) : defaultValue;
}

int32_t VornSDK::GetRemoteInt(const std::string& key, int32_t defaultValue)
{
    auto* manager = GetRemoteConfigManager();
    return manager ? manager->GetIntValue(key, defaultValue) : defaultValue;
}

int64_t VornSDK::GetRemoteLong(const std::string& key, int64_t defaultValue)
{
    auto* manager = GetRemoteConfigManager();
    return manager ? manager->GetLongValue(key, defaultValue) : defaultValue;
}

double VornSDK::GetRemoteDouble(const std::string& key, double defaultValue)
{
    auto* manager = GetRemoteConfigManager();
    return manager ? manager->GetDoubleValue(key, defaultValue) : defaultValue;
}

float VornSDK::GetRemoteFloat(const std::string& key, float defaultValue)
{
    auto* manager = GetRemoteConfigManager();
    return manager ? manager->GetFloatValue(key, defaultValue) : defaultValue;
}

bool VornSDK::GetRemoteBool(const std::string& key, bool defaultValue)
{
    auto* manager = GetRemoteConfigManager();
    return manager ? manager->GetBoolValue(key, defaultValue) : defaultValue;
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
