#include "VornSDK/VornSDK.h"

#include "Engine/Debug.h"
#include "VornSDK/IAdCalls.h"

#include <utility>

namespace Vorn
{
namespace
{
struct AdState
{
    std::shared_ptr<IAdCalls> calls;
    // The banner request made before readiness: 0 none, 1 show, -1 hide.
    int preBannerAction = 0;
};

AdState& State()
{
    static AdState state;
    return state;
}

void FacadeError(const std::string& message)
{
    Engine::Debug::LogError("[Vorn] " + message);
}
} // namespace

bool VornSDK::IsAdsReady()
{
    return State().calls != nullptr;
}

bool VornSDK::CheckAdsReady()
{
    if (IsAdsReady())
        return true;
    Engine::Debug::LogWarning("[Vorn] [SDK] Ads is not ready. Call <VornSDk.StartAdService> first.");
    return false;
}

void VornSDK::SetAdCalls(std::shared_ptr<IAdCalls> calls)
{
    AdState& state = State();
    state.calls = std::move(calls);
    if (!state.calls)
        return;
    const int pending = std::exchange(state.preBannerAction, 0);
    if (pending == 1)
        ShowBanner("");
    else if (pending == -1)
        HideBanner();
}

void VornSDK::ShowBanner(const std::string& placement)
{
    if (!CheckAdsReady())
    {
        State().preBannerAction = 1;
        return;
    }
    State().calls->ShowBanner(placement);
}

void VornSDK::HideBanner()
{
    if (!CheckAdsReady())
    {
        State().preBannerAction = -1;
        return;
    }
    State().calls->HideBanner();
}

bool VornSDK::IsInterstitialAdReady()
{
    const auto& calls = State().calls;
    return calls && calls->IsInterstitialReady();
}

void VornSDK::ShowInterstitialAd(const std::string& placement, std::function<void()> onDismissed)
{
    if (!CheckAdsReady())
        return;
    if (!IsInterstitialAdReady())
    {
        FacadeError("Interstitial is not ready. Call <VornSDk.ShowInterstitialAd> again.");
        return;
    }
    // Held by value: the service may drop its own copy of the calls while the ad shows.
    std::shared_ptr<IAdCalls> calls = State().calls;
    calls->ShowInterstitial(placement, std::move(onDismissed));
}

bool VornSDK::IsRewardAdReady()
{
    const auto& calls = State().calls;
    return calls && calls->IsRewardedReady();
}

void VornSDK::ShowRewardAd(const std::string& placement, std::function<void()> onRewarded,
                           std::function<void()> onClose)
{
    if (!CheckAdsReady())
        return;
    if (!IsRewardAdReady())
    {
        FacadeError("RewardAd is not ready. Call <VornSDk.LoadRewardAd> again.");
        return;
    }
    std::shared_ptr<IAdCalls> calls = State().calls;
    calls->ShowRewarded(placement, std::move(onRewarded), std::move(onClose));
}
} // namespace Vorn
