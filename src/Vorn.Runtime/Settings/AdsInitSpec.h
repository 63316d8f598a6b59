#pragma once

#include <string>

namespace Vorn
{
// Which ad formats the ad service loads at start, and how.
struct AdsInitSpec
{
    bool loadBanner = false;
    bool loadInterstitial = false;
    bool loadRewarded = false;
    bool autoLoad = false;
    bool isDebug = false;
    std::string bannerColorHex;

    static AdsInitSpec Build(bool loadBanner, bool loadInterstitial, bool loadRewarded, bool autoLoad,
                             bool isDebug, std::string bannerColorHex)
    {
        return {loadBanner, loadInterstitial, loadRewarded, autoLoad, isDebug, std::move(bannerColorHex)};
    }
    // All three formats.
    static AdsInitSpec BuildDefault(bool autoLoad, bool isDebug)
    {
        return Build(true, true, true, autoLoad, isDebug, "");
    }
    // Ad-free players still watch rewarded ads for boosters.
    static AdsInitSpec BuildWithNoAds(bool autoLoad, bool isDebug)
    {
        return Build(false, false, true, autoLoad, isDebug, "");
    }
};
} // namespace Vorn
