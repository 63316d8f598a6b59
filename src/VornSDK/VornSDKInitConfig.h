#pragma once

#include "Vorn.Runtime/RemoteConfig/RemoteDefaults.h"

#include <functional>
#include <string>

namespace Vorn
{
class VornSDKInitConfigBuilder;

// What the game asks of the SDK's start-up; every field has the default a plain start needs.
struct VornSDKInitConfig
{
    bool UseCustomConsent = false;
    bool AutoLoadWhenAdsReady = true;
    bool IAPEnabled = true;
    bool AutoNotificationPermission = true;
    std::string CustomServiceKey;
    std::string BannerBgColor = "#000000";
    float BannerWidth = 0.0f;
    bool IsBuyNoAds = false;
    bool DebugMode = false;
    bool LogEnabledInDebugMode = false;
    bool AdjustDeferredReportAdRevenueEnabled = false;
    int AdjustIOSAttWaitingTime = 0;
    RemoteDefaults DefaultRemoteData;
    std::function<void(const std::string&)> OnAdjustDeeplinkCallback;

    static VornSDKInitConfigBuilder Builder();
    // The block written to the start log, one field a line.
    std::string ToString() const;
};

class VornSDKInitConfigBuilder
{
public:
    VornSDKInitConfigBuilder& SetIAPEnabled(bool value);
    VornSDKInitConfigBuilder& SetDebugMode(bool value);
    VornSDKInitConfigBuilder& SetAutoNotificationPermission(bool value);
    VornSDKInitConfigBuilder& SetAdjustDeferredReportAdRevenueEnabled(bool value);
    // A null map leaves the defaults as they are.
    VornSDKInitConfigBuilder& SetDefaultRemoteData(const RemoteDefaults* defaults);
    VornSDKInitConfig Build() const { return _config; }

private:
    VornSDKInitConfig _config;
};
} // namespace Vorn
