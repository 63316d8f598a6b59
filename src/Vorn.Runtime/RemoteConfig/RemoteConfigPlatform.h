#pragma once

#include "Platform/RemoteConfig/IRemoteConfigService.h"

#include <memory>
#include <string>

namespace Vorn
{
// The remote configuration service's default instance. Created on first use as the desktop
// service: over HTTP from "<content host>/remote_config.json" when the game was started with a
// content host, else from "remote_config.json" in the data folder (first copied from the
// packaged "platform/remote_config.json"). Tests put their own in first.
class RemoteConfigPlatform
{
public:
    static std::shared_ptr<Platform::IRemoteConfigService> Service();
    static void SetService(std::shared_ptr<Platform::IRemoteConfigService> service);
    // Drops the service; the next use creates the desktop one again.
    static void Reset();
};
} // namespace Vorn
