#pragma once

#include "Engine/Core/Rect.h"

#include <string>

namespace Vorn::Ads
{
// The adapter between the ad service and one mediation service. Main thread only; the adapter
// brings the mediation service's callbacks there before it reports them.
class IAdManager
{
public:
    virtual ~IAdManager() = default;

    // The mediation service has finished its start-up successfully.
    virtual bool IsReady() = 0;
    // Sent as the ad platform of the revenue reports.
    virtual std::string GetMediationName() = 0;
    virtual std::string GetLogTag() = 0;
    // The app goes to the background (true) or comes back (false).
    virtual void SetAppPause(bool paused) = 0;
    // Ad-free: the banner goes away for good; full-screen ads stay available.
    virtual void EnableNoAds() = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerVisible() = 0;
    // The banner's screen rectangle as the mediation service reports it.
    virtual Engine::Rect GetBannerLayout() = 0;
    // Starts a load unless one is under way.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    // Nothing when none is ready.
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;
};
} // namespace Vorn::Ads
