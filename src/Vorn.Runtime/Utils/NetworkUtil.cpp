/*
 * Answers reachability from an installed probe if there is one, otherwise from the connectivity
 * plugin's list as NetworkStatusMonitor condenses it.
 */
#include "Vorn.Runtime/Utils/NetworkUtil.h"

#include "Platform/Network/ConnectivityPlatform.h"
#include "Vorn.Runtime/Network/NetworkStatusMonitor.h"

#include <mutex>

namespace Vorn
{
namespace
{
std::mutex gMutex;
std::function<bool()> gProbe;
} // namespace

bool NetworkUtil::IsNetAvailable()
{
    std::function<bool()> probe;
    {
        std::lock_guard lock(gMutex);
        // Copied so that the probe runs with the lock released; a probe that calls
        // SetReachabilityProbe would otherwise deadlock on gMutex.
        probe = gProbe;
    }
    if (probe)
        return probe();
    auto state = Platform::ConnectivityPlatform::Plugin()->CheckNetConnectivity();
    return Network::NetworkStatusMonitor::StatusFromList(state) != "none";
}

void NetworkUtil::SetReachabilityProbe(std::function<bool()> probe)
{
    std::lock_guard lock(gMutex);
    gProbe = std::move(probe);
}
} // namespace Vorn
