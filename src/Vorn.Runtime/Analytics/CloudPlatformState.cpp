/*
 * Keeps two atomic start-up flags that any thread may read or write without a lock.
 */
#include "Vorn.Runtime/Analytics/CloudPlatformState.h"

#include <atomic>

namespace Vorn
{
namespace
{
std::atomic<bool> g_available = false;
std::atomic<bool> g_ready = false;
} // namespace

bool CloudPlatformState::IsFirebaseInitialized()
{
    return g_available;
}

bool CloudPlatformState::IsReady()
{
    // Both flags must be set: ready without available still reads false.
    return g_ready && g_available;
}

void CloudPlatformState::SetFirebaseInitialized(bool available)
{
    g_available = available;
}

void CloudPlatformState::SetReady(bool ready)
{
    g_ready = ready;
}
} // namespace Vorn
