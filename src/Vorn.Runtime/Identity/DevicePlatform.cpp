/*
 * Hands out two shared platform services from one state guarded by a mutex. A getter fills an
 * empty slot with the local default, a setter replaces what is there, and Reset empties both
 * slots. Callers receive a shared_ptr, so a service replaced meanwhile lives on until its last
 * user lets go.
 */
#include "Vorn.Runtime/Identity/DevicePlatform.h"

#include "Engine/Storage/PersistentData.h"
#include "Platform/Device/LocalDeviceInfoPlugin.h"
#include "Platform/Device/LocalSystemInfo.h"

#include <mutex>
#include <utility>

namespace Vorn
{
namespace
{
struct Services
{
    std::mutex mutex;
    std::shared_ptr<Platform::IDeviceInfoPlugin> plugin;
    std::shared_ptr<Platform::ISystemInfo> systemInfo;
};

Services& State()
{
    static Services services;
    return services;
}
} // namespace

std::shared_ptr<Platform::IDeviceInfoPlugin> DevicePlatform::DeviceInfoPlugin()
{
    Services& services = State();
    std::lock_guard lock(services.mutex);
    if (!services.plugin)
        services.plugin = std::make_shared<Platform::LocalDeviceInfoPlugin>();
    return services.plugin;
}

std::shared_ptr<Platform::ISystemInfo> DevicePlatform::SystemInfo()
{
    Services& services = State();
    std::lock_guard lock(services.mutex);
    if (!services.systemInfo)
    {
        Platform::LocalSystemInfo::Options options;
        options.identityFile = Engine::PersistentData::Combine("device_identity.json");
        services.systemInfo = std::make_shared<Platform::LocalSystemInfo>(std::move(options));
    }
    return services.systemInfo;
}

void DevicePlatform::SetDeviceInfoPlugin(std::shared_ptr<Platform::IDeviceInfoPlugin> plugin)
{
    Services& services = State();
    std::lock_guard lock(services.mutex);
    // After the swap the parameter holds the old service, and it is destroyed after the lock is
    // released. A destructor that calls back into this class therefore cannot deadlock on the
    // mutex.
    services.plugin.swap(plugin);
}

void DevicePlatform::SetSystemInfo(std::shared_ptr<Platform::ISystemInfo> systemInfo)
{
    Services& services = State();
    std::lock_guard lock(services.mutex);
    services.systemInfo.swap(systemInfo);
}

void DevicePlatform::Reset()
{
    SetDeviceInfoPlugin(nullptr);
    SetSystemInfo(nullptr);
}
} // namespace Vorn
