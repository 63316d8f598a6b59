#pragma once

#include <cstdint>
#include <functional>

namespace Vorn::Ads::Max
{
// The reload back-off of the ad loaders (and of a failed mediation start).
class MaxAdHelper
{
public:
    static constexpr float OfflineCheckSeconds = 10.0f;

    // 2 raised to min(6, retryCount): 1, 2, 4 ... 32, then 64 seconds.
    static float GetRetryDelaySeconds(int32_t retryCount);
    // Waits in steps of 10 s of real time while there is no network (not counted as retries),
    // then the retry delay in real time, then runs the handler once.
    static void ReloadAdAsync(int32_t retryCount, std::function<void()> reloadHandler);
    static bool IsNetworkNotReachable();
};
} // namespace Vorn::Ads::Max
