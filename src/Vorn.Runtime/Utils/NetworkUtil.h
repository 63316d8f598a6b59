#pragma once

#include <functional>

namespace Vorn
{
// Internet reachability as the engine reports it. Until a probe is installed the internet
// counts as reachable (any carrier or local network counts).
class NetworkUtil
{
public:
    static bool IsNetAvailable();
    // The reachability probe; empty restores "reachable".
    static void SetReachabilityProbe(std::function<bool()> probe);
};
} // namespace Vorn
