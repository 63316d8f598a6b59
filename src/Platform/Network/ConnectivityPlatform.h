#pragma once

#include "Platform/Network/IConnectivityPlugin.h"

#include <memory>

namespace Platform
{
// The process's connectivity plugin: the local one unless a test or a platform build sets
// another. Safe from any thread.
class ConnectivityPlatform
{
public:
    static std::shared_ptr<IConnectivityPlugin> Plugin();
    static void SetPlugin(std::shared_ptr<IConnectivityPlugin> plugin);
    // Drops the plugin; the next use makes the local one again.
    static void Reset();
};
} // namespace Platform
