#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Tween/Tween.h"
#include "Views/Reward/RewardViewData.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
class Transform;
class UIParticle;
} // namespace Engine

namespace VornFramework
{
class RotateSelf;
class SpineSequence;
} // namespace VornFramework

class ItemView;

// The popup that opens a chest: the box (or the hunt's bag) flies in from where the player saw
// it, opens, and the rewards come out in a row. Unless its data says the caller has credited
// them already, opening it credits the rewards. The star and level chests offer a rewarded ad
// that credits them once more; otherwise a claim button closes it.
//
// The buttons appear when the box's (or bag's) animation reaches the step its template binds to
// ShowBtns; should that never come, they appear ShowBtnsFallbackDelay after the row is in place.
// Either way once per showing.
class RewardView : public VornFramework::UIModule::ViewBase
{
public:
    static constexpr float ShowBtnsFallbackDelay = 1.0f;
    // The plain-text claim beside the ad button waits "reward_btn_show_delay" seconds, at most this.
    static constexpr float MaxClaimBtnShowDelay = 5.0f;
    static constexpr float ThemeRewardDelay = 0.5f;
    static constexpr float ThemeRewardStartScale = 0.45f;
    // The count-up after an ad: pulse out, pulse back, count; the popup closes at AdCloseTime.
    static constexpr float AdTextPulseTime = 0.3f;
    static constexpr float AdCloseTime = 3.6f;

    std::string ViewName() const override { return "reward"; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::PopLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::None;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::None;
    }
    bool DontDestroy() const override { return true; }
    // The back key is ignored here.
    void Back() override {}

    void ShowBtns();
    void OnClaimBtnClick();
    void OnClaimADBtnClick();

    // "reward_btn_show_delay" as the popup uses it: 0 (at once) for a value below 0 or not a
    // number, at most MaxClaimBtnShowDelay.
    static float ClampClaimBtnShowDelay(double seconds);
    bool AreBtnsShown() const { return _btnsShown; }
    const std::shared_ptr<RewardViewData>& ViewData() const { return _viewData; }
    const std::vector<Engine::Handle<ItemView>>& RewardItemViews() const { return _rewardItemViews; }

    std::string _starBoxSkin = "Blue";
    std::string _levelBoxSkin = "Red";
    std::string _levelRushBoxSkin = "Purple";
    std::string _bagSkin = "default";
    std::string _boxInitAnim = "Box_animation2";
    std::string _bagInitAnim = "close";
    float _animChestPauseTime = 0.5f;
    float _animChestMoveTime = 0.5f;
    float _delayTime = 0.9f;
    float _delayBagTime = 0.7f;
    float _animRewardShowTime = 0.5f;

    Engine::Handle<Engine::HorizontalLayoutGroup> _horizontalRewards;
    Engine::Handle<VornFramework::SpineSequence> _boxSpineSequence;
    Engine::Handle<VornFramework::SpineSequence> _bagSpineSequence;
    Engine::Handle<Engine::Image> _imgRewardTitle;
    Engine::Handle<Engine::CanvasGroup> _cgBtns;
    Engine::Handle<Engine::Button> _btnClaim;
    Engine::Handle<Engine::Button> _btnTxtClaim;
    Engine::Handle<Engine::Button> _btnClaimAD;
    Engine::Handle<Engine::Text> _txtADMul;
    Engine::Handle<Engine::Transform> _transRewardTargetPos;
    Engine::Handle<Engine::UIParticle> _particleBoxBack;
    Engine::Handle<Engine::UIParticle> _particleBoxFront;
    Engine::Handle<Engine::UIParticle> _particleBagFront;
    Engine::Handle<VornFramework::RotateSelf> _rotateBagBack;
    Engine::Handle<Engine::RectTransform> _rectBox;
    Engine::Handle<Engine::RectTransform> _rectBag;
    Engine::Handle<Engine::RectTransform> _rectRewardParent;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;
    void Update() override;

private:
    void CreditRewards();
    void OnShowReset();
    void InitRewardItemView();
    void InitRewardSpine();
    void FlyReward2Center();
    void PlayEffectWithSpine();
    void PlayRewardItemShowAnim();
    void OnRewardRowShown();
    void CheckShowThemeReward();
    void OnAdRewarded();
    void SetEffectsActive(bool active);
    // Kills the showing's tweens and hands its cells back to the pool.
    void EndShowing();
    // A tween of this showing: killed when the popup closes.
    void Keep(const Engine::TweenPtr& tween);
    VornFramework::EChestType ChestType() const;

    std::shared_ptr<RewardViewData> _viewData;
    std::vector<Engine::Handle<ItemView>> _rewardItemViews;
    std::vector<Engine::TweenPtr> _showingTweens;
    Engine::Vector3 _initBoxScale{1.0f, 1.0f, 1.0f};
    Engine::Vector2 _initBoxPos;
    Engine::Vector3 _initBagScale{1.0f, 1.0f, 1.0f};
    Engine::Vector2 _initBagPos;
    float _horizontalInitSpace = 0.0f;
    Engine::Vector3 _rewardInitPos;
    Engine::Vector3 _rewardShowTargetPos;
    bool _btnsShown = false;
    bool _closeWhenShown = false;
};
