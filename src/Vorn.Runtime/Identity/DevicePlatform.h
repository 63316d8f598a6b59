#pragma once

#include "Platform/Device/IDeviceInfoPlugin.h"
#include "Platform/Device/ISystemInfo.h"

#include <memory>

namespace Vorn
{
// The platform services behind the identifier store and the device facts. Each is created on
// first use as the desktop stand-in (its identity file in the data folder); tests put their own
// in first.
class DevicePlatform
{
public:
    static std::shared_ptr<Platform::IDeviceInfoPlugin> DeviceInfoPlugin();
    static std::shared_ptr<Platform::ISystemInfo> SystemInfo();

    static void SetDeviceInfoPlugin(std::shared_ptr<Platform::IDeviceInfoPlugin> plugin);
    static void SetSystemInfo(std::shared_ptr<Platform::ISystemInfo> systemInfo);
    // Drops both; the next use creates the desktop ones again.
    static void Reset();
};
} // namespace Vorn
