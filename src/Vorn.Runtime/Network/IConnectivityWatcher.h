#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Vorn::Network
{
// Where the network monitor hears the connection kinds from.
class IConnectivityWatcher
{
public:
    using Handler = std::function<void(const std::vector<std::string>&)>;

    virtual ~IConnectivityWatcher() = default;

    // The handler hears each new list, on the plugin's thread.
    virtual void SetNetworkStatusListener(Handler handler) = 0;
    virtual std::vector<std::string> GetNetConnectivity() = 0;
};
} // namespace Vorn::Network
