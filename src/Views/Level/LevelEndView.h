#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"
#include "GameData/Reward/RewardItem.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Selectable;
class Text;
class Transform;
} // namespace Engine

class DiaHuntLabel;
class RushEndNode;

// The screen after a won level: the level's stars, the win-streak slider and its chest, and the
// claim (plain, or doubled by a rewarded ad from level 3 on). Everything after it shows runs as a
// queue of steps, each starting the next when its animation or popup ends; the claim buttons take
// input once the queue has run out. Its last act flies the big star into the star label and
// closes the screen.
class LevelEndView : public VornFramework::UIModule::ViewBase
{
public:
    using QueueAction = std::function<void()>;

    static constexpr float StarFlyDelay = 0.5f;
    static constexpr float CloseDelay = 0.5f;
    static constexpr float DoubleCountTime = 2.5f;
    // Levels won up to this (remote "level_end_ad_show") get the plain claim only.
    static constexpr int32_t DefaultAdShowLevel = 2;

    std::string ViewName() const override { return "level_end"; }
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

    // A step at the end (addLast) or the front of the queue, logged with its name.
    void AddEndQueueAction(std::string name, QueueAction action, bool addLast = true);
    void PlayQueueAction();

    void OnClaimBtnClick();
    void OnTxtClaimBtnClick();
    void OnClaimADBtnClick();

    // The remote "level_end_ad_show", or its default when missing or not a number.
    static int32_t AdShowLevel();
    // Names of the steps still queued, first first.
    std::vector<std::string> QueuedActions() const;

    int32_t NodeCount = 5;
    float StarFlyAnimTime = 0.66f;

    Engine::Handle<Engine::CanvasGroup> _canvasGroupRushParent;
    Engine::Handle<Engine::Button> _btnLevelRushLabel;
    Engine::Handle<Engine::Text> _txtStarNum;
    Engine::Handle<Engine::Button> _btnClaimAD;
    Engine::Handle<Engine::Button> _btnTxtClaim;
    Engine::Handle<Engine::Button> _btnClaim;
    Engine::Handle<Engine::Transform> _transCtrlPos;
    Engine::Handle<Engine::Transform> _transStar;
    Engine::Handle<Engine::GameObject> _starLight;
    Engine::Handle<Engine::Transform> _transStarTrailEffect;
    Engine::Handle<Engine::CanvasGroup> _cgBtns;
    Engine::Handle<Engine::RectTransform> _rectRushLabel;
    Engine::Handle<Engine::RectTransform> _rectRushParent;
    Engine::Handle<Engine::RectTransform> _rectRushNodeL;
    Engine::Handle<Engine::RectTransform> _rectRushNodeR;
    Engine::Handle<Engine::Image> _imgRushNodeLFill;
    std::vector<Engine::Handle<RushEndNode>> RushEndNodes;
    Engine::Handle<RushEndNode> RushFinishNode;
    // One per hunt type a level can collect, in collection order.
    std::vector<Engine::Handle<DiaHuntLabel>> _diaHuntLabels;

protected:
    void Awake() override;
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;

private:
    struct Step
    {
        std::string name;
        QueueAction action;
    };

    void InitStarCollectButton();
    void ShowLevelRushLabel();
    void InitDiamondHuntLabels();
    void ShowDiamondHuntLabels();
    void CollectDiamondHuntAction();
    void GetDiamondHuntRewardAction();
    void GetDiaHuntReward(DiaHuntLabel* label);
    void CheckLevelRush();
    void InitRushSlider();
    void ShowRushSlider();
    void FillEndNodeLeft();
    void FillNodeEndCallBack(Engine::Selectable* chest);
    void GetLevelRushReward(std::vector<RewardItem> rewards, Engine::Selectable* chest);
    void EnableStarButtonRaycast();
    void SetStarButtonsInput(bool takesInput);
    void OnStarsDoubled();
    void FlyStarToTargetPos(bool delay);
    void OnStarArrived();
    RushEndNode* Node(size_t index) const;

    std::deque<Step> _levelEndActions;
    Engine::Vector3 _starInitPos;
    Engine::Vector2 _rushLabelAnchorPos;
};
