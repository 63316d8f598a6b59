/*
 * Keeps the current list of connection kinds and announces replacements to a single listener.
 * Publish stores the new list first, then queues the listener's call on the worker, so _mutex is
 * not held by the caller's side of that call.
 */
#include "Platform/Network/LocalConnectivityPlugin.h"

#include "Platform/Settings/PlatformSettings.h"

namespace Platform
{
namespace
{
std::vector<std::string> StateFor(bool offline)
{
    return offline ? std::vector<std::string>{} : std::vector<std::string>{"wifi"};
}
} // namespace

LocalConnectivityPlugin::LocalConnectivityPlugin()
    : _state(StateFor(PlatformSettings::Bool("offline", false)))
{
}

bool LocalConnectivityPlugin::Initialize()
{
    return _initializeResult;
}

void LocalConnectivityPlugin::RegisterListener(Listener listener)
{
    std::lock_guard lock(_mutex);
    _listener = std::move(listener);
}

void LocalConnectivityPlugin::StartupMonitor()
{
    std::lock_guard lock(_mutex);
    _monitoring = true;
}

std::vector<std::string> LocalConnectivityPlugin::CheckNetConnectivity()
{
    std::lock_guard lock(_mutex);
    return _state;
}

void LocalConnectivityPlugin::SetOffline(bool offline)
{
    Publish(StateFor(offline));
}

void LocalConnectivityPlugin::Publish(std::vector<std::string> state)
{
    std::lock_guard lock(_mutex);
    _state = state;
    // Before StartupMonitor, or with no listener, a change is only stored; CheckNetConnectivity
    // still shows it.
    if (!_monitoring || !_listener)
        return;
    // The job owns copies of the listener and the list, so a later RegisterListener or Publish
    // does not alter it.
    _worker.Post([listener = _listener, state = std::move(state)] { listener(state); });
}
} // namespace Platform
