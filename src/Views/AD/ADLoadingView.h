#pragma once

#include "Engine/Core/Handle.h"
#include "GameServices/AppAnalyticsEnums.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <functional>
#include <optional>

namespace Engine
{
class Button;
}

namespace VornFramework
{
class RotateSelf;
}

namespace VornFramework::AD
{
// The wait for a rewarded ad: a spinner while it polls the facade every 0.1 s for a loaded
// rewarded ad, which it then shows; after the configured delay a cancel button and, when one is
// loaded at that moment, an interstitial in the rewarded ad's place. Either ad grants the reward
// action, at most once per arming; cancel grants nothing. Callers arm it with SetADAction once it
// is shown. Waits and polling run on unscaled time, so a paused game does not stop them.
class ADLoadingView : public UIModule::ViewBase
{
public:
    static constexpr float PollInterval = 0.1f;
    // Networks may report the reward just after the close: within this many unscaled seconds it
    // still grants.
    static constexpr double RewardGraceSeconds = 2.0;

    std::string ViewName() const override { return "ad_loading"; }
    UIModule::EViewLayer ViewLayer() const override { return UIModule::EViewLayer::TutorialLayer; }
    UIModule::EViewShow ViewShow() const override { return UIModule::EViewShow::None; }
    UIModule::EViewClose ViewClose() const override { return UIModule::EViewClose::None; }
    bool DontDestroy() const override { return true; }

    void SetADAction(ERadsCategory category, std::function<void()> rewardAction);
    void OnCancelBtnClick();

    bool IsArmed() const { return _armed; }
    bool IsAdShown() const { return _adShown; }

    Engine::Handle<Engine::Button> _btnCancel;
    Engine::Handle<RotateSelf> _rotateSelf;

protected:
    void OnInitView() override;
    void OnShow(UIModule::ViewDataPtr viewData) override;
    void OnClose() override;
    void Update() override;

private:
    Engine::Routine DelayShowCancel();
    // Each takes the arming it was made for: a callback of an earlier arming changes nothing.
    void OnRewarded(int arming);
    void OnRewardedAdClosed(int arming);
    void OnFallbackDismissed(int arming);
    // Runs the reward action of this arming once; a second grant finds none.
    void GrantReward();
    void SetSpinner(bool on);

    float _pollTime = 0.0f;
    float _cancelBtnDelay = 0.0f;
    std::function<void()> _rewardAction;
    ERadsCategory _category = ERadsCategory::hint;
    bool _armed = false;
    bool _adShown = false;
    int _arming = 0;
    // Unscaled time when this arming's rewarded ad closed.
    std::optional<double> _adClosedAt;
};
} // namespace VornFramework::AD
