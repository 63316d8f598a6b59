#pragma once

#include "Platform/Ads/AdTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform
{
// The callbacks of one format's units. Each may arrive on a platform thread: receivers bring
// them to the main thread themselves. Only the ones the format raises are called (collapsed and
// expanded for banners, displayed, display failed and hidden for full-screen ads, reward
// received for rewarded ads).
struct AdCallbacks
{
    std::function<void(const std::string& unitId, const AdInfo&)> onLoaded;
    std::function<void(const std::string& unitId, const AdErrorInfo&)> onLoadFailed;
    std::function<void(const std::string& unitId, const AdInfo&)> onDisplayed;
    std::function<void(const std::string& unitId, const AdErrorInfo&, const AdInfo&)> onDisplayFailed;
    std::function<void(const std::string& unitId, const AdInfo&)> onClicked;
    std::function<void(const std::string& unitId, const AdInfo&)> onRevenuePaid;
    std::function<void(const std::string& unitId, const AdInfo&)> onHidden;
    std::function<void(const std::string& unitId, const std::string& creativeId, const AdInfo&)>
        onReviewCreativeIdGenerated;
    std::function<void(const std::string& unitId, const AdReward&, const AdInfo&)> onRewardReceived;
    std::function<void(const std::string& unitId, const AdInfo&)> onCollapsed;
    std::function<void(const std::string& unitId, const AdInfo&)> onExpanded;
};

// The ad mediation service: one start, then banner, interstitial and rewarded units by id.
class IMediationService
{
public:
    virtual ~IMediationService() = default;

    // Start. The listener (empty: none) hears the answer of each InitializeSdk, possibly on a
    // platform thread.
    virtual void SetInitializedListener(std::function<void(const SdkConfiguration&)> listener) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() = 0;

    virtual void SetMuted(bool muted) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetSegments(const std::vector<AdSegment>& segments) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;

    // The callbacks of a format (replacing earlier ones).
    virtual void SetCallbacks(EAdFormat format, AdCallbacks callbacks) = 0;
    virtual void SetLocalExtraParameter(EAdFormat format, const std::string& unitId, const std::string& key,
                                        LocalExtraValue value) = 0;

    // Banner.
    virtual void CreateBanner(const std::string& unitId, EBannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, AdColor color) = 0;
    virtual void SetBannerWidth(const std::string& unitId, float width) = 0;
    virtual void SetBannerPlacement(const std::string& unitId, const std::string& placement) = 0;
    virtual void LoadBanner(const std::string& unitId) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;
    virtual void StartBannerAutoRefresh(const std::string& unitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& unitId) = 0;
    // The banner's rectangle on screen; empty while it does not exist.
    virtual AdRect GetBannerLayout(const std::string& unitId) = 0;
    // The adaptive banner height, in density-independent points, for a width in the same unit.
    virtual float GetAdaptiveBannerHeight(float width) = 0;
    // Dots per inch of the screen (160 makes points and pixels equal).
    virtual float ScreenDensity() = 0;

    // Interstitial and rewarded units.
    virtual void LoadAd(EAdFormat format, const std::string& unitId) = 0;
    virtual bool IsAdReady(EAdFormat format, const std::string& unitId) = 0;
    virtual void ShowAd(EAdFormat format, const std::string& unitId, const std::string& placement,
                        const std::string& customData) = 0;
};
} // namespace Platform
