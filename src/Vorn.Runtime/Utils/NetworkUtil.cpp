#include "Vorn.Runtime/Utils/NetworkUtil.h"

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
        probe = gProbe;
    }
    return probe ? probe() : true;
}

void NetworkUtil::SetReachabilityProbe(std::function<bool()> probe)
{
    std::lock_guard lock(gMutex);
    gProbe = std::move(probe);
}
} // namespace Vorn
