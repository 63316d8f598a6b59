#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform
{
// The connectivity plugin: the current connection kinds as a list of texts ("wifi", "mobile",
// "vpn"; empty with no network). Safe from any thread.
class IConnectivityPlugin
{
public:
    using Listener = std::function<void(const std::vector<std::string>&)>;

    virtual ~IConnectivityPlugin() = default;

    // True when the plugin is ready.
    virtual bool Initialize() = 0;
    // The listener hears every change of the list, on a plugin thread.
    virtual void RegisterListener(Listener listener) = 0;
    virtual void StartupMonitor() = 0;
    virtual std::vector<std::string> CheckNetConnectivity() = 0;
};
} // namespace Platform
