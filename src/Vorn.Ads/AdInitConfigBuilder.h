/*
 * Collects the settings for a mediation adapter in a profile held by value inside the builder.
 * Setters may be called in any order, and fields left alone keep the profile's defaults.
 */
#pragma once

#include "Vorn.Ads/AdMediationProfile.h"

#include <string>

namespace Vorn::Ads
{
// Fills one mediation profile by chained setters; Build hands out that same profile each time.
class AdInitConfigBuilder
{
public:
    // Returns the builder by reference, so a chain begun on a temporary builder is valid only
    // until the end of that full expression.
    AdInitConfigBuilder& SetMediationType(AdMediationType value);
    AdInitConfigBuilder& SetBannerUnitId(std::string value);
    AdInitConfigBuilder& SetBannerWidth(float value);
    AdInitConfigBuilder& SetInterstitialUnitId(std::string value);
    AdInitConfigBuilder& SetRewardedUnitId(std::string value);
    AdInitConfigBuilder& SetAmazonAppId(std::string value);
    AdInitConfigBuilder& SetAmazonBannerId(std::string value);
    AdInitConfigBuilder& SetAmazonInterstitialId(std::string value);
    AdInitConfigBuilder& SetAmazonRewardedId(std::string value);
    AdInitConfigBuilder& SetStoreUrl(std::string value);
    AdInitConfigBuilder& SetBannerBackColorHex(std::string value);
    // An empty id leaves the one set before.
    AdInitConfigBuilder& SetUserId(std::string value);
    AdInitConfigBuilder& SetIsNoAds(bool value);
    AdInitConfigBuilder& SetDebugModeEnabled(bool value);
    AdInitConfigBuilder& SetIsIapUser(bool value);
    AdInitConfigBuilder& SetNetworkStatus(std::string value);
    AdInitConfigBuilder& SetVersionCodeStr(std::string value);
    AdInitConfigBuilder& SetOSVersionStr(std::string value);
    AdInitConfigBuilder& SetFirstInstallDate(DateTime value);
    AdInitConfigBuilder& SetPreviousFBAdRevenueDate(DateTime value);

    // The reference lives as long as the builder, and later setter calls show through it. Copy the
    // profile to keep a fixed snapshot.
    const AdMediationProfile& Build() const { return _profile; }

private:
    // Starts with the profile's defaults: Max mediation, black banner background, width 0 and
    // network status "none".
    AdMediationProfile _profile;
};
} // namespace Vorn::Ads
