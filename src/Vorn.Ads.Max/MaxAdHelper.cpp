/*
 * Delays an ad reload until the network is back and a growing pause has passed, using a routine
 * hosted by AdCoroutineHelper. The network is not checked again after the pause, so the handler
 * must cope with being offline.
 */
#include "Vorn.Ads.Max/MaxAdHelper.h"

#include "Engine/Core/Routine.h"
#include "Vorn.Ads.Max/AdCoroutineHelper.h"
#include "Vorn.Runtime/Utils/NetworkUtil.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Ads::Max
{
namespace
{
Engine::Routine ReloadRoutine(int32_t retryCount, std::function<void()> reloadHandler)
{
    while (MaxAdHelper::IsNetworkNotReachable())
        co_await Engine::WaitForSecondsRealtime{MaxAdHelper::OfflineCheckSeconds};
    co_await Engine::WaitForSecondsRealtime{MaxAdHelper::GetRetryDelaySeconds(retryCount)};
    if (reloadHandler)
        reloadHandler();
}
} // namespace

float MaxAdHelper::GetRetryDelaySeconds(int32_t retryCount)
{
    // The clamp bounds both ends: -1 counts as 0 and gives 1 second, 3 gives 8, and 9 counts as 6
    // and gives 64.
    return std::pow(2.0f, static_cast<float>(std::clamp(retryCount, 0, 6)));
}

void MaxAdHelper::ReloadAdAsync(int32_t retryCount, std::function<void()> reloadHandler)
{
    AdCoroutineHelper::Instance().StartCoroutine(ReloadRoutine(retryCount, std::move(reloadHandler)));
}

bool MaxAdHelper::IsNetworkNotReachable()
{
    return !NetworkUtil::IsNetAvailable();
}
} // namespace Vorn::Ads::Max
