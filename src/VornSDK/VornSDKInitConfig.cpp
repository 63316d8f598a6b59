/*
 * Builds the start-up settings through a chained builder and renders them as log text. A builder
 * holds one config, each setter changes it and returns the same builder, and Build() copies it
 * out, so later setter calls do not touch configs already built. Fields without a setter can be
 * written on the built struct.
 */
#include "VornSDK/VornSDKInitConfig.h"

#include <fmt/format.h>

namespace Vorn
{
namespace
{
// Gives the capitalised words; fmt would print a bool as true or false.
const char* Bool(bool value)
{
    return value ? "True" : "False";
}
} // namespace

// Defined here because the builder is still an incomplete type where the header declares this.
VornSDKInitConfigBuilder VornSDKInitConfig::Builder()
{
    return {};
}

std::string VornSDKInitConfig::ToString() const
{
    std::string text = "------- Custom InitConfig -------\n";
    text += fmt::format("\t  UseCustomConsent: {}\n", Bool(UseCustomConsent));
    text += fmt::format("\t  AutoLoadWhenAdsReady: {}\n", Bool(AutoLoadWhenAdsReady));
    text += fmt::format("\t  IAPEnabled: {}\n", Bool(IAPEnabled));
    text += fmt::format("\t  AutoNotificationPermission: {}\n", Bool(AutoNotificationPermission));
    text += "\t  CustomServiceKey: " + CustomServiceKey + "\n";
    text += "\t  BannerBgColor: " + BannerBgColor + "\n";
    text += fmt::format("\t  BannerWidth: {}\n", BannerWidth);
    text += fmt::format("\t  IsBuyNoAds: {}\n", Bool(IsBuyNoAds));
    text += fmt::format("\t  DebugMode: {}\n", Bool(DebugMode));
    // Only the count is written, not the keys and values.
    text += fmt::format("\t  DefaultRemote: Count: {}\n", DefaultRemoteData.size());
    text += "------- Custom InitConfig -------\n";
    return text;
}

VornSDKInitConfigBuilder& VornSDKInitConfigBuilder::SetIAPEnabled(bool value)
{
    _config.IAPEnabled = value;
    return *this;
}

VornSDKInitConfigBuilder& VornSDKInitConfigBuilder::SetDebugMode(bool value)
{
    _config.DebugMode = value;
    return *this;
}

VornSDKInitConfigBuilder& VornSDKInitConfigBuilder::SetAutoNotificationPermission(bool value)
{
    _config.AutoNotificationPermission = value;
    return *this;
}

VornSDKInitConfigBuilder& VornSDKInitConfigBuilder::SetAdjustDeferredReportAdRevenueEnabled(bool value)
{
    _config.AdjustDeferredReportAdRevenueEnabled = value;
    return *this;
}

VornSDKInitConfigBuilder& VornSDKInitConfigBuilder::SetDefaultRemoteData(const RemoteDefaults* defaults)
{
    // Assignment replaces what an earlier call set; the two maps are not merged.
    if (defaults)
        _config.DefaultRemoteData = *defaults;
    return *this;
}
} // namespace Vorn
