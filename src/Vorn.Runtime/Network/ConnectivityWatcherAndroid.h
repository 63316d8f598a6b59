#pragma once

#include "Platform/Network/IConnectivityPlugin.h"
#include "Vorn.Runtime/Network/IConnectivityWatcher.h"

#include <functional>
#include <memory>
#include <mutex>

namespace Vorn::Network
{
// The watcher over the connectivity plugin: initialises it, registers for its changes and
// starts its monitoring; the outcome goes to the completion given at construction.
class ConnectivityWatcherAndroid : public IConnectivityWatcher
{
public:
    static constexpr const char* TAG = "[NET][A]";

    explicit ConnectivityWatcherAndroid(const std::function<void(bool)>& onInitialized);

    void SetNetworkStatusListener(Handler handler) override;
    std::vector<std::string> GetNetConnectivity() override;

private:
    // Shared with the plugin's listener, which may outlive the watcher on the plugin thread.
    struct Listener
    {
        std::mutex mutex;
        Handler handler;
    };

    std::shared_ptr<Platform::IConnectivityPlugin> _plugin;
    std::shared_ptr<Listener> _listener = std::make_shared<Listener>();
};
} // namespace Vorn::Network
