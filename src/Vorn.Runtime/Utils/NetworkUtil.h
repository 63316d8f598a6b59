#pragma once

#include <functional>

namespace Vorn
{
// Internet reachability as the engine reports it: by default, whether the connectivity plugin
// lists a Wi-Fi or mobile connection (a VPN alone reaches nothing). A probe, when installed,
// answers instead. Safe from any thread.
class NetworkUtil
{
public:
    static bool IsNetAvailable();
    // The reachability probe; empty restores the connectivity plugin's answer.
    static void SetReachabilityProbe(std::function<bool()> probe);
};
} // namespace Vorn
