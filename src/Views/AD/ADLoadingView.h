#pragma once

#include "Engine/Core/Handle.h"
#include "GameServices/AppAnalyticsEnums.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <functional>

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
// action; cancel grants nothing. Callers arm it with SetADAction once it is shown.
class ADLoadingView : public UIModule::ViewBase
{
public:
    static constexpr float PollInterval = 0.1f;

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
    void OnRewarded();
    void OnFallbackDismissed();
    // Runs the reward action of this arming once; a second grant finds none.
    void GrantReward();
    void SetSpinner(bool on);

    float _pollTime = 0.0f;
    float _cancelBtnDelay = 0.0f;
    std::function<void()> _rewardAction;
    ERadsCategory _category = ERadsCategory::hint;
    bool _armed = false;
    bool _adShown = false;
};
} // namespace VornFramework::AD
