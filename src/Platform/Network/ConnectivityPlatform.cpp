/*
 * Keeps one connectivity plugin for the whole process in a ServiceSlot, through which every call
 * here goes.
 */
#include "Platform/Network/ConnectivityPlatform.h"

#include "Platform/Network/LocalConnectivityPlugin.h"
#include "Platform/Settings/ServiceSlot.h"

namespace Platform
{
namespace
{
ServiceSlot<IConnectivityPlugin, LocalConnectivityPlugin>& Slot()
{
    // Built on first use, which C++ makes thread-safe, so callers don't depend on the order of
    // static initialisation.
    static ServiceSlot<IConnectivityPlugin, LocalConnectivityPlugin> slot;
    return slot;
}
} // namespace

std::shared_ptr<IConnectivityPlugin> ConnectivityPlatform::Plugin()
{
    return Slot().Get();
}

void ConnectivityPlatform::SetPlugin(std::shared_ptr<IConnectivityPlugin> plugin)
{
    Slot().Set(std::move(plugin));
}

void ConnectivityPlatform::Reset()
{
    Slot().Set(nullptr);
}
} // namespace Platform
