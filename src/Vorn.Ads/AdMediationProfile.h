#pragma once

#include "Vorn.Runtime/Utils/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Ads
{
enum class AdMediationType : int32_t
{
    Max = 1,
    // A second mediation service this build has no adapter for.
    Second = 2,
};

// Everything a mediation adapter needs at its construction: unit ids, pre-bidding ids, banner
// looks, the ad-free and developer flags, and what the user segments read.
class AdMediationProfile
{
public:
    AdMediationType mediationType = AdMediationType::Max;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string amazonAppId;
    std::string amazonBannerId;
    std::string amazonInterstitialId;
    std::string amazonRewardedId;
    std::string storeUrl;
    // "#" and six or eight hexadecimal digits (red, green, blue, optionally alpha).
    std::string bannerBgColorHex = "#000000";
    // Applied only when greater than 0.
    float bannerWidth = 0.0f;
    // Never filled by the builder; shown in the dump only.
    std::vector<std::string> customAdUnitIds;
    std::string uid;
    bool isNoAds = false;
    bool debugModeEnabled = false;
    std::string appVersionCode;
    bool isIapUser = false;
    std::string osVersionStr;
    DateTime firstInstallDate;
    DateTime previousFBAdRevenueDate;
    std::string networkStatus = "none";

    // The developer-log dump, one "  name: value" line each between two banner lines; the user
    // id shows masked.
    std::string ToString() const;
};
} // namespace Vorn::Ads
