/*
 * Holds one process-wide service behind a mutex, building the desktop one when Service finds none
 * set. Callers share ownership, so those already holding a service keep it after SetService or
 * Reset.
 */
#include "Vorn.Runtime/RemoteConfig/RemoteConfigPlatform.h"

#include "Engine/Core/Application.h"
#include "Engine/LaunchOptions.h"
#include "Engine/Storage/PersistentData.h"
#include "Platform/RemoteConfig/LocalRemoteConfigService.h"

#include <mutex>
#include <utility>

namespace Vorn
{
namespace
{
struct Services
{
    std::mutex mutex;
    std::shared_ptr<Platform::IRemoteConfigService> service;
};

Services& State()
{
    // A function-local static is constructed once, on first use, even when several threads arrive
    // together.
    static Services services;
    return services;
}
} // namespace

std::shared_ptr<Platform::IRemoteConfigService> RemoteConfigPlatform::Service()
{
    Services& services = State();
    std::lock_guard lock(services.mutex);
    if (!services.service)
    {
        Platform::LocalRemoteConfigService::Options options;
        options.dataFile = Engine::PersistentData::Combine("remote_config.json");
        options.packagedFile =
            std::filesystem::path(Engine::Application::AssetsPath()) / "platform" / "remote_config.json";
        if (std::string host = Engine::LaunchOptions::Current().contentHost; !host.empty())
        {
            // Hosts given as "host/a" and "host/a/" both end up as "host/a/remote_config.json".
            if (host.back() != '/')
                host += '/';
            options.endpointUrl = host + "remote_config.json";
        }
        services.service = std::make_shared<Platform::LocalRemoteConfigService>(std::move(options));
    }
    return services.service;
}

void RemoteConfigPlatform::SetService(std::shared_ptr<Platform::IRemoteConfigService> service)
{
    Services& services = State();
    std::lock_guard lock(services.mutex);
    // After the swap the parameter holds the old service, which is released once the lock is gone;
    // its destructor, if run, does not execute under this mutex.
    services.service.swap(service);
}

void RemoteConfigPlatform::Reset()
{
    SetService(nullptr);
}
} // namespace Vorn
