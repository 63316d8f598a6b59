#pragma once

#include "Vorn.Ads.Max/MainThreadRelay.h"
#include "Vorn.Ads/IAdManager.h"
#include "Vorn.Ads/IMaxDebugger.h"

#include <functional>
#include <memory>

namespace Platform
{
class IAppInfoNetwork;
class IBidNetwork;
class IMediationService;
struct SdkConfiguration;
} // namespace Platform

namespace Vorn::Ads
{
class AdMediationProfile;
class IAdEventObserver;
} // namespace Vorn::Ads

namespace Vorn::Ads::Max
{
class MaxAmazonPreLoader;
class MaxPubmaticPreLoader;
class MaxBannerLoader;
class MaxInterstitialLoader;
class MaxRewardedLoader;
class MaxSegmentsManager;

// The services the adapter talks to; by default the platform's.
struct MaxAdPlatform
{
    std::shared_ptr<Platform::IMediationService> mediation;
    std::shared_ptr<Platform::IBidNetwork> bidNetwork;
    std::shared_ptr<Platform::IAppInfoNetwork> appInfoNetwork;

    static MaxAdPlatform Default();
};

// The adapter between the ad service and the mediation service: builds the pre-bidding
// networks, the three loaders and the user segments, starts the mediation service (a failed
// start tries again on the back-off, in real time and waiting while offline), then loads the
// first ads and tells its creator. Afterwards it forwards the ad service's calls to the loaders
// and keeps the ad-free state. Main thread only.
class MaxAdManager : public IAdManager, public IMaxDebugger
{
public:
    MaxAdManager(IAdEventObserver& observer, const AdMediationProfile& profile,
                 std::function<void()> onInitComplete, MaxAdPlatform platform = MaxAdPlatform::Default());
    ~MaxAdManager() override;

    bool IsReady() override { return isReady; }
    std::string GetMediationName() override { return "MAX"; }
    std::string GetLogTag() override { return "[Max]"; }
    void SetAppPause(bool paused) override;
    void EnableNoAds() override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    bool IsBannerVisible() override;
    Engine::Rect GetBannerLayout() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(const std::string& placement) override;
    void LoadRewarded() override;
    bool IsRewardedReady() override;
    void ShowRewarded(const std::string& placement) override;
    void ShowMediationDebugger() override;
    void ShowCreativeDebugger() override;
    void DisableBanner();

    // Whether the game's music is on; ad audio follows it from the start on (unset: on).
    static void SetMusicOnReader(std::function<bool()> reader);

private:
    void StartMediation();
    void OnInitialized(const Platform::SdkConfiguration& configuration);
    bool CheckReady();

    std::function<void()> onInitComplete;
    bool isDebug = false;
    bool isNoAds = false;
    bool isReady = false;
    // A banner the pause hid, to be given back on resume.
    bool _bannerHiddenByPause = false;
    // The not-ready error is logged once per spell of asking before the start.
    bool _notReadyLogged = false;
    int32_t _failedStarts = 0;

    MaxAdPlatform _platform;
    std::unique_ptr<MaxAmazonPreLoader> _amazon;
    std::unique_ptr<MaxPubmaticPreLoader> _pubmatic;
    std::unique_ptr<MaxBannerLoader> bannerLoader;
    std::unique_ptr<MaxInterstitialLoader> interstitialLoader;
    std::unique_ptr<MaxRewardedLoader> rewardedLoader;
    std::unique_ptr<MaxSegmentsManager> _segments;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    MainThreadRelay _relay;
};
} // namespace Vorn::Ads::Max
