#include "Vorn.Runtime/Network/ConnectivityWatcherAndroid.h"

#include "Platform/Network/ConnectivityPlatform.h"
#include "Vorn.Runtime/Log/Log.h"

namespace Vorn::Network
{
ConnectivityWatcherAndroid::ConnectivityWatcherAndroid(const std::function<void(bool)>& onInitialized)
    : _plugin(Platform::ConnectivityPlatform::Plugin())
{
    bool ready = _plugin->Initialize();
    if (ready)
    {
        _plugin->RegisterListener(
            [listener = _listener](const std::vector<std::string>& state)
            {
                Handler handler;
                {
                    std::lock_guard lock(listener->mutex);
                    handler = listener->handler;
                }
                if (handler)
                    handler(state);
            });
        _plugin->StartupMonitor();
    }
    else
    {
        Log::E(std::string(TAG) + " --- Failed to initialize ConnectivityWatcherAndroid");
    }
    if (onInitialized)
        onInitialized(ready);
}

void ConnectivityWatcherAndroid::SetNetworkStatusListener(Handler handler)
{
    std::lock_guard lock(_listener->mutex);
    _listener->handler = std::move(handler);
}

std::vector<std::string> ConnectivityWatcherAndroid::GetNetConnectivity()
{
    return _plugin->CheckNetConnectivity();
}
} // namespace Vorn::Network
