#pragma once

#include <cstdint>
#include <string>

namespace Vorn
{
// The monitor text and the load counters of each format (the text does not show them).
struct AdStatusModel
{
    std::string monitorInfo;
    int32_t bannerTotalCount = 0;
    int32_t bannerSuccessCount = 0;
    int32_t bannerFailCount = 0;
    int32_t interstitialTotalCount = 0;
    int32_t interstitialSuccessCount = 0;
    int32_t interstitialFailCount = 0;
    int32_t rewardedTotalCount = 0;
    int32_t rewardedSuccessCount = 0;
    int32_t rewardedFailCount = 0;
};
} // namespace Vorn
