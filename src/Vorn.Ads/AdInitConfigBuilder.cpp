/*
 * Fills a single profile field by field: each setter overwrites one member and returns the same
 * builder so that calls can be chained. Every setter touches a different field, so call order does
 * not matter, and a repeated call replaces the earlier value. Strings are taken by value and moved
 * in, which spares a copy when the caller passes a temporary. Values are stored without being
 * checked, except that an empty user id is skipped.
 */
#include "Vorn.Ads/AdInitConfigBuilder.h"

#include <utility>

namespace Vorn::Ads
{
AdInitConfigBuilder& AdInitConfigBuilder::SetMediationType(AdMediationType value)
{
    _profile.mediationType = value;
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetBannerUnitId(std::string value)
{
    _profile.bannerUnitId = std::move(value);
    return *this;
}

// Stored as given; a width of 0 or less has the same effect as never setting one, because the
// profile applies only widths above 0.
AdInitConfigBuilder& AdInitConfigBuilder::SetBannerWidth(float value)
{
    _profile.bannerWidth = value;
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetInterstitialUnitId(std::string value)
{
    _profile.interstitialUnitId = std::move(value);
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetRewardedUnitId(std::string value)
{
    _profile.rewardedUnitId = std::move(value);
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetAmazonAppId(std::string value)
{
    _profile.amazonAppId = std::move(value);
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetAmazonBannerId(std::string value)
{
    _profile.amazonBannerId = std::move(value);
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetAmazonInterstitialId(std::string value)
{
    _profile.amazonInterstitialId = std::move(value);
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetAmazonRewardedId(std::string value)
{
    _profile.amazonRewardedId = std::move(value);
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetStoreUrl(std::string value)
{
    _profile.storeUrl = std::move(value);
    return *this;
}

// The text is not parsed here, so a malformed colour shows up only where it is read. An empty
// string replaces the "#000000" default.
AdInitConfigBuilder& AdInitConfigBuilder::SetBannerBackColorHex(std::string value)
{
    _profile.bannerBgColorHex = std::move(value);
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetUserId(std::string value)
{
    // Setting "u1" and then "" keeps "u1", so an id can be replaced through this setter but not
    // cleared.
    if (!value.empty())
        _profile.uid = std::move(value);
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetIsNoAds(bool value)
{
    _profile.isNoAds = value;
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetDebugModeEnabled(bool value)
{
    _profile.debugModeEnabled = value;
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetIsIapUser(bool value)
{
    _profile.isIapUser = value;
    return *this;
}

// Unlike the user id, an empty status is stored and replaces the default "none".
AdInitConfigBuilder& AdInitConfigBuilder::SetNetworkStatus(std::string value)
{
    _profile.networkStatus = std::move(value);
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetVersionCodeStr(std::string value)
{
    _profile.appVersionCode = std::move(value);
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetOSVersionStr(std::string value)
{
    _profile.osVersionStr = std::move(value);
    return *this;
}

AdInitConfigBuilder& AdInitConfigBuilder::SetFirstInstallDate(DateTime value)
{
    _profile.firstInstallDate = value;
    return *this;
}

// Writes the profile's own date; the one AdService updates when Facebook revenue arrives lives in
// the ad model.
AdInitConfigBuilder& AdInitConfigBuilder::SetPreviousFBAdRevenueDate(DateTime value)
{
    _profile.previousFBAdRevenueDate = value;
    return *this;
}

} // namespace Vorn::Ads
