#pragma once

#include "Vorn.Ads/AdService.h"
#include "Vorn.Runtime/Settings/VornServicesConfig.h"
#include "VornSDK/VornSDK.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport
{
// A mediation adapter a test scripts: whether it has started and what is loaded. The ad a show
// puts on screen ends when the test fires its callbacks (onRewarded, onClose, onDismissed), which
// report to the ad service as the mediation service's would.
class ScriptedAdManager : public Vorn::Ads::IAdManager
{
public:
    explicit ScriptedAdManager(Vorn::Ads::IAdEventObserver& observer) : _observer(observer) {}

    bool ready = true;
    bool interstitialReady = false;
    bool rewardedReady = false;
    bool bannerVisible = false;
    Engine::Rect layout{0, 0, 1080, 168};
    // What reached the screen: "interstitial <placement>", "rewarded <placement>", "banner
    // <placement>", "hide banner".
    std::vector<std::string> shown;
    // Everything else asked of it: "load interstitial", "load rewarded", "no ads", "pause", "resume".
    std::vector<std::string> calls;
    std::function<void()> onDismissed;
    std::function<void()> onRewarded;
    std::function<void()> onClose;
    // The facade's start callback: ads become ready when it runs.
    std::function<void()> onInitComplete;

    bool IsReady() override { return ready; }
    std::string GetMediationName() override { return "MAX"; }
    std::string GetLogTag() override { return "[Max]"; }
    void SetAppPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void EnableNoAds() override { calls.push_back("no ads"); }
    void ShowBanner(const std::string& placement) override
    {
        bannerVisible = true;
        shown.push_back("banner " + placement);
    }
    void HideBanner() override
    {
        bannerVisible = false;
        shown.push_back("hide banner");
    }
    bool IsBannerVisible() override { return bannerVisible; }
    Engine::Rect GetBannerLayout() override { return layout; }
    void LoadInterstitial() override { calls.push_back("load interstitial"); }
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial(const std::string& placement) override
    {
        if (!interstitialReady)
            return;
        shown.push_back("interstitial " + placement);
        onDismissed = [this, placement] {
            _observer.OnEventIadsClose(
                std::make_shared<Vorn::Ads::IadsCloseEvent>("inter-unit", placement, 0));
        };
    }
    void LoadRewarded() override { calls.push_back("load rewarded"); }
    bool IsRewardedReady() override { return rewardedReady; }
    void ShowRewarded(const std::string& placement) override
    {
        if (!rewardedReady)
            return;
        shown.push_back("rewarded " + placement);
        onRewarded = [this, placement]
        {
            _observer.OnEventRadsRewarded(std::make_shared<Vorn::Ads::RadsRewardedEvent>(
                "rewarded-unit", "USD", 0.0, "Scripted", "", "", placement, "MAX"));
        };
        onClose = [this, placement] {
            _observer.OnEventRadsClose(
                std::make_shared<Vorn::Ads::RadsCloseEvent>("rewarded-unit", placement, 0));
        };
    }

private:
    Vorn::Ads::IAdEventObserver& _observer;
};

// Starts the facade's ad service on a scripted adapter (with a services config holding ad
// settings when there is none), ready unless told otherwise. The adapter stays the service's.
inline ScriptedAdManager& InstallScriptedAds(bool ready = true)
{
    if (Vorn::VornSDK::ServicesConfig() == nullptr || !Vorn::VornSDK::ServicesConfig()->ad_settings)
        Vorn::VornSDK::SetServicesConfig(Vorn::VornServicesConfig::Parse(
            R"({"ad_settings": {"max_ids_android": ["banner-unit", "inter-unit", "rewarded-unit"]}})"));
    ScriptedAdManager* made = nullptr;
    Vorn::VornSDK::SetAdManagerFactory(
        [&](Vorn::Ads::IAdEventObserver& observer, const Vorn::Ads::AdMediationProfile&,
            std::function<void()> onInitComplete)
        {
            auto manager = std::make_unique<ScriptedAdManager>(observer);
            made = manager.get();
            made->onInitComplete = std::move(onInitComplete);
            return manager;
        });
    Vorn::VornSDK::StartAdService(Vorn::VornSDK::GetDefaultAdsSpec());
    Vorn::VornSDK::SetAdManagerFactory(nullptr);
    made->ready = ready;
    if (ready)
        made->onInitComplete();
    return *made;
}

// Back to a process without an ad service.
inline void RemoveScriptedAds()
{
    Vorn::VornSDK::ResetAds();
}
} // namespace TestSupport
