/*
 * Runs two waits side by side once the view is shown: Update polls for a rewarded ad, and a
 * coroutine waits for the cancel delay and may start the fallback interstitial. Both share
 * _adShown, so whichever starts an ad first keeps the other from starting one. Ad callbacks carry
 * the arming number they were made with and a handle instead of a raw pointer, so late ones find
 * either no view or a newer number and do nothing.
 */
#include "Views/AD/ADLoadingView.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "GameData/AD/LevelInterstitialUtil.h"
#include "GameServices/AppAnalytics.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"
#include "VornSDK/VornSDK.h"

namespace VornFramework::AD
{
void ADLoadingView::OnInitView()
{
    if (Engine::Button* cancel = _btnCancel.Get())
        cancel->OnClick().AddListener([this] { OnCancelBtnClick(); });
    _cancelBtnDelay = static_cast<float>(LevelInterstitialUtil::ConfigOrDefault().cancel_btn_delay);
    SetSpinner(false);
}

void ADLoadingView::OnShow(UIModule::ViewDataPtr)
{
    // Raising the number cuts off callbacks of the previous showing. The action and _armed are
    // reset here too, so SetADAction has to come after the show or its settings are lost.
    ++_arming;
    _adClosedAt.reset();
    _armed = false;
    _adShown = false;
    _rewardAction = nullptr;
    EngineExtensions::UpdateActive(_btnCancel.Get(), false);
    SetSpinner(true);
    StartRoutine(DelayShowCancel());
}

void ADLoadingView::OnClose()
{
    SetSpinner(false);
}

void ADLoadingView::SetADAction(ERadsCategory category, std::function<void()> rewardAction)
{
    _category = category;
    _rewardAction = std::move(rewardAction);
    _armed = true;
    ++_arming;
    _adClosedAt.reset();
}

void ADLoadingView::Update()
{
    if (!IsActived() || !_armed || _adShown)
        return;
    _pollTime += Engine::Time::UnscaledDeltaTime();
    if (_pollTime < PollInterval)
        return;
    _pollTime = 0.0f;
    if (!Vorn::VornSDK::IsRewardAdReady())
        return;
    // Set before the ad call, so later frames stop polling and the cancel routine does not start
    // an interstitial as well.
    _adShown = true;
    auto self = GetHandle<ADLoadingView>();
    const int arming = _arming;
    Vorn::VornSDK::ShowRewardAd(
        ToString(_category),
        [self, arming]
        {
            if (ADLoadingView* view = self.Get())
                view->OnRewarded(arming);
        },
        [self, arming]
        {
            if (ADLoadingView* view = self.Get())
                view->OnRewardedAdClosed(arming);
        });
}

Engine::Routine ADLoadingView::DelayShowCancel()
{
    co_await Engine::WaitForSecondsRealtime{_cancelBtnDelay};
    if (IsActived() && !_adShown && Vorn::VornSDK::IsInterstitialAdReady())
    {
        // Marked shown before the interstitial starts, so the polling cannot put a rewarded ad
        // over it.
        _adShown = true;
        auto self = GetHandle<ADLoadingView>();
        const int arming = _arming;
        Vorn::VornSDK::ShowInterstitialAd(std::string("fallback_") + ToString(_category),
                                          [self, arming]
                                          {
                                              if (ADLoadingView* view = self.Get())
                                                  view->OnFallbackDismissed(arming);
                                          });
    }
    EngineExtensions::UpdateActive(_btnCancel.Get(), true);
}

void ADLoadingView::OnRewarded(int arming)
{
    if (arming != _arming)
        return;
    // A reward that comes before the close finds no close time and passes. After a close at 100.0
    // s, one at 101.5 s is still granted, while one at 102.5 s drops the action.
    if (_adClosedAt && Engine::Time::RealtimeSinceStartup() - *_adClosedAt > RewardGraceSeconds)
    {
        Vorn::Log::W("AD", "rads reward for {0} came after the close: not granted", ToString(_category));
        _rewardAction = nullptr;
        return;
    }
    LevelInterstitialUtil::UpdateRewardADTime();
    if (IsActived())
        CloseSelf();
    GrantReward();
}

void ADLoadingView::OnRewardedAdClosed(int arming)
{
    if (arming != _arming)
        return;
    // The action is kept here, so a reward reported shortly after the close can still run it.
    _adClosedAt = Engine::Time::RealtimeSinceStartup();
    if (IsActived())
        CloseSelf();
}

void ADLoadingView::OnFallbackDismissed(int arming)
{
    if (arming != _arming)
        return;
    _adShown = true;
    if (IsActived())
        CloseSelf();
    Vorn::Log::W("AD", "fallback_{0} 插屏代替激励视频播放给予奖励", ToString(_category));
    GrantReward();
}

void ADLoadingView::GrantReward()
{
    // The action is moved out before it runs, so an action that arms this view again does not have
    // its new action wiped afterwards. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    std::function<void()> action = std::move(_rewardAction);
    _rewardAction = nullptr;
    if (action)
        Detail::GuardedCall("ADLoadingView reward action", action);
}

void ADLoadingView::OnCancelBtnClick()
{
    AppAnalytics::ADRadsLoadCancel(ToString(_category));
    // Dropped before closing, so a reward callback that still arrives for this arming finds
    // nothing to run.
    _rewardAction = nullptr;
    CloseSelf();
}

void ADLoadingView::SetSpinner(bool on)
{
    if (RotateSelf* spinner = _rotateSelf.Get())
        spinner->SetEnabled(on);
}
} // namespace VornFramework::AD
