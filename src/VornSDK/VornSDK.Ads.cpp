/*
 * Gates the facade's ad calls on readiness and passes the ad service's events on to the Ads hub.
 * OnAdsInitComplete opens the gate; before that, show and load calls only log a warning, but the
 * last banner request is remembered and played later. The ready and visible queries go straight to
 * the service. The gate, the banner request and the subscription flag share one static AdState,
 * which ResetAds puts back to its defaults.
 */
#include "VornSDK/VornSDK.h"

#include "Engine/Debug.h"
#include "Vorn.Ads/AdService.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "VornSDK/VornSDKModel.h"

#include <utility>

namespace Vorn
{
namespace
{
struct AdState
{
    bool initAdsCompleted = false;
    bool relaysSubscribed = false;
    // The banner request made before readiness: 0 none, 1 show, -1 hide. Only the last counts.
    int preBannerAction = 0;
};

AdState& State()
{
    static AdState state;
    return state;
}

Ads::AdService& Service()
{
    return Ads::AdService::Instance();
}
} // namespace

bool VornSDK::IsAdsReady()
{
    return State().initAdsCompleted;
}

bool VornSDK::CheckAdsReady()
{
    if (IsAdsReady())
        return true;
    LogW("[SDK] Ads is not ready. Call <VornSDk.StartAdService> first.");
    return false;
}

void VornSDK::OnAdsInitComplete()
{
    Engine::Debug::Log("[SDK] get AdManager callback: OnAdsInitComplete");
    AdState& state = State();
    // Must be set before the replay below: ShowBanner and HideBanner check it and would otherwise
    // just store the request again.
    state.initAdsCompleted = true;
    // An ad-free start keeps a pending banner request unplayed.
    if (!InitConfig().IsBuyNoAds)
    {
        // Read and zeroed in one step, so a repeated completion replays nothing. Show followed by
        // hide before readiness leaves -1, and only HideBanner runs.
        const int pending = std::exchange(state.preBannerAction, 0);
        if (pending == 1)
            ShowBanner("");
        else if (pending == -1)
            HideBanner();
    }
    // Raised last, so a replayed banner request comes before anything the listeners ask for.
    Callbacks::Ads::OnAdsInitComplete.Raise();
}

void VornSDK::ShowBanner(const std::string& placement)
{
    if (!CheckAdsReady())
    {
        // The placement is not kept; the replay passes an empty one.
        State().preBannerAction = 1;
        return;
    }
    Service().ShowBanner(placement);
}

void VornSDK::HideBanner()
{
    if (!CheckAdsReady())
    {
        State().preBannerAction = -1;
        return;
    }
    Service().HideBanner();
}

Engine::Rect VornSDK::GetBannerLayout()
{
    // Before readiness the caller gets a default rectangle, along with the logged warning.
    if (!CheckAdsReady())
        return {};
    return Service().GetBannerLayout();
}

bool VornSDK::IsBannerVisible()
{
    return Service().IsBannerVisible();
}

void VornSDK::LoadInterstitialAd()
{
    if (CheckAdsReady())
        Service().LoadInterstitial();
}

bool VornSDK::IsInterstitialAdReady()
{
    return Service().IsInterstitialReady();
}

void VornSDK::ShowInterstitialAd(const std::string& placement, std::function<void()> onDismissed)
{
    if (!CheckAdsReady())
        return;
    if (!Service().IsInterstitialReady())
    {
        LogE("Interstitial is not ready. Call <VornSDk.ShowInterstitialAd> again.");
        // Starts a load for a later try. This request is not queued: onDismissed is dropped
        // without running, so the caller must not wait for it.
        LoadInterstitialAd();
        return;
    }
    Service().ShowInterstitial(placement, std::move(onDismissed));
}

void VornSDK::LoadRewardAd()
{
    if (CheckAdsReady())
        Service().LoadRewarded();
}

bool VornSDK::IsRewardAdReady()
{
    return Service().IsRewardedReady();
}

void VornSDK::ShowRewardAd(const std::string& placement, std::function<void()> onRewarded,
                           std::function<void()> onClose)
{
    if (!CheckAdsReady())
        return;
    if (!Service().IsRewardedReady())
    {
        LogE("RewardAd is not ready. Call <VornSDk.LoadRewardAd> again.");
        LoadRewardAd();
        // As with interstitials, neither callback runs on this path; the caller has to ask again
        // once the load has finished.
        return;
    }
    Service().ShowRewarded(placement, std::move(onRewarded), std::move(onClose));
}

void VornSDK::SetBuyNoAds(bool value)
{
    Model().SetIsNoAds(value);
    // False only updates the model; it does not undo an EnableNoAds made earlier on the service.
    if (!value)
        return;
    Analytics::SetIsIapUser(true);
    Service().EnableNoAds();
}

void VornSDK::ShowMaxMediationDebugger()
{
    // The service's own readiness decides here, not initAdsCompleted, and a call that comes too
    // early is logged, not remembered.
    if (Service().IsReady())
        Service().ShowMaxMediationDebugger();
    else
        LogI("ADService is not initialized, call <VornSDK.StartAds> first.");
}

void VornSDK::ShowMaxCreativeDebugger()
{
    if (Service().IsReady())
        Service().ShowMaxCreativeDebugger();
    else
        LogI("ADService is not initialized, call <VornSDK.StartAds> first.");
}

// The relays from the ad service to the Ads hub, in the order the hub's users expect them.
void VornSDK::SubscribeAdRelays()
{
    // StartAdService can run more than once. The exchange sets the flag and returns its old value,
    // so the relays are added on the first pass only; a second set would raise each hub event
    // twice.
    if (std::exchange(State().relaysSubscribed, true))
        return;
    using Hub = Callbacks::Ads;
    Ads::AdService& service = Service();
    // The load-start relays hand on the unit id; the loaded, failed and closed ones carry no data.
    service.OnBadsLoad.Add([](const auto& e) { Hub::OnBannerADStartLoad.Raise(e->unitId); });
    service.OnBadsLoaded.Add([](const auto&) { Hub::OnBannerADLoaded.Raise(); });
    service.OnIadsLoad.Add([](const auto& e) { Hub::OnInterstitialADStartLoad.Raise(e->unitId); });
    service.OnIadsLoaded.Add([](const auto&) { Hub::OnInterstitialADLoaded.Raise(); });
    service.OnIadsFailed.Add([](const auto&) { Hub::OnInterstitialADFailed.Raise(); });
    service.OnIadsClose.Add([](const auto&) { Hub::OnInterstitialADClosed.Raise(); });
    service.OnRadsLoad.Add([](const auto& e) { Hub::OnRewardedADStartLoad.Raise(e->unitId); });
    service.OnRadsLoaded.Add([](const auto&) { Hub::OnRewardedADLoaded.Raise(); });
    service.OnRadsFailed.Add([](const auto&) { Hub::OnRewardADFailed.Raise(); });
    service.OnRadsClose.Add([](const auto&) { Hub::OnRewardADClosed.Raise(); });
}

void VornSDK::ResetAds()
{
    // Clears relaysSubscribed too, so the next service start adds the relays again.
    State() = AdState{};
    Ads::AdService::Reset();
}
} // namespace Vorn
