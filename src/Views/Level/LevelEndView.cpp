/*
 * Shows the stars of a won level, then plays a queue of steps that leads to the claim buttons.
 * OnShow resets the view, fills the queue in order and starts it; a step hands on by calling
 * PlayQueueAction when its tween or popup is done, and the last one unblocks the buttons. A claim
 * then flies the star to the star label and closes the screen after a short delay. The methods
 * share the queue, the recorded rest positions and LevelStatistics::StarCount. Popup and ad
 * callbacks hold a handle and check it, since the view may be gone by then.
 */
#include "Views/Level/LevelEndView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameData/Cloud/FirebaseUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameServices/AppAnalytics.h"
#include "TileGamePlay/LevelStatistics.h"
#include "Views/AD/ADLoadingView.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelRushEvent.h"
#include "Views/Level/RushEndNode.h"
#include "Views/Level/StarFlight.h"
#include "Views/Level/StarLabelView.h"
#include "Views/LevelRush/LevelRushView.h"
#include "Views/Reward/RewardViewData.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornSDK/VornSDK.h"

#include <cmath>

using TileGamePlay::LevelStatistics;
using VornFramework::EngineExtensions;
using VornFramework::UIModule::GameViewMgr;

namespace
{
constexpr float RushLabelSlideTime = 0.3f;
constexpr float RushSliderFadeTime = 0.5f;
constexpr float NodeLeftFillTime = 0.2f;
// Width of the slider taken by the nodes; the two connectors share the rest.
constexpr float RushNodesWidth = 830.0f;

void SetActive(const Engine::Handle<Engine::Transform>& t, bool active)
{
    EngineExtensions::UpdateActive(t.Get(), active);
}

std::string StarText(int32_t stars)
{
    return std::to_string(stars);
}
} // namespace

void LevelEndView::Awake()
{
    ViewBase::Awake();
    SetActive(_transStar, false);
    SetActive(_transStarTrailEffect, false);
}

// Records the rest positions of the rush label and the star before anything moves them;
// ShowLevelRushLabel and OnClose put them back there. Click listeners are added here and not in
// OnShow, where every further show would add another copy and one click would act twice.
void LevelEndView::OnInitView()
{
    if (Engine::RectTransform* label = _rectRushLabel.Get())
        _rushLabelAnchorPos = label->AnchoredPosition();
    if (Engine::Button* labelButton = _btnLevelRushLabel.Get())
        labelButton->OnClick().AddListener(
            []
            {
                auto data = std::make_shared<LevelRushViewData>();
                data->IsLabelClick = true;
                GameViewMgr::Instance()->ShowViewByName("LevelRushView", data);
            });
    // The slider group starts invisible, so that CheckLevelRush can activate it early and
    // ShowRushSlider can fade it in later.
    if (Engine::CanvasGroup* rush = _canvasGroupRushParent.Get())
        rush->SetAlpha(0.0f);
    if (Engine::Button* b = _btnClaimAD.Get())
        b->OnClick().AddListener([this] { OnClaimADBtnClick(); });
    if (Engine::Button* b = _btnTxtClaim.Get())
        b->OnClick().AddListener([this] { OnTxtClaimBtnClick(); });
    if (Engine::Button* b = _btnClaim.Get())
        b->OnClick().AddListener([this] { OnClaimBtnClick(); });
    if (Engine::Transform* star = _transStar.Get())
        _starInitPos = star->Position();
    SetActive(_transStar, false);
    SetActive(_transStarTrailEffect, false);
    EngineExtensions::UpdateActive(_rectRushParent.Get(), false);
    InitDiamondHuntLabels();
}

void LevelEndView::OnShow(VornFramework::UIModule::ViewDataPtr)
{
    if (Engine::Text* number = _txtStarNum.Get())
    {
        number->SetText(StarText(LevelStatistics::StarCount));
        EngineExtensions::UpdateActive(number, true);
    }
    // Undoes what the claim handlers switched off during an earlier show. InitStarCollectButton
    // comes later, so its raycast block has the last word.
    EngineExtensions::Enable(_cgBtns.Get());
    EngineExtensions::UpdateInteractable(_btnClaim.Get(), true);
    SetActive(_transStar, true);
    SetActive(_transStarTrailEffect, false);
    EngineExtensions::UpdateActive(_starLight.Get(), true);
    EngineExtensions::UpdateActive(_rectRushLabel.Get(), false);
    // Steps left over from an earlier show must go before new ones are added.
    _levelEndActions.clear();
    InitStarCollectButton();
    ShowLevelRushLabel();
    ShowDiamondHuntLabels();
    // With an active streak the queue becomes CollectDiamondHuntAction, ShowRushSlider,
    // FillEndNodeLeft or FillAll, FillEndNode, EnableStarButtonRaycast. CheckLevelRush appends its
    // steps, so it has to be called between the two calls around it. Playing starts last, because
    // the first step can finish at once and ask for the next.
    AddEndQueueAction("CollectDiamondHuntAction", [this] { CollectDiamondHuntAction(); });
    CheckLevelRush();
    AddEndQueueAction("EnableStarButtonRaycast", [this] { EnableStarButtonRaycast(); });
    PlayQueueAction();
}

void LevelEndView::OnClose()
{
    SetActive(_transStarTrailEffect, false);
    EngineExtensions::UpdateActive(_rectRushParent.Get(), false);
    if (Engine::CanvasGroup* rush = _canvasGroupRushParent.Get())
        rush->SetAlpha(0.0f);
    // The tween is killed before the pose is reset; a running flight would otherwise move the star
    // again, and the next show would start from the wrong place.
    if (Engine::Transform* star = _transStar.Get())
    {
        Engine::Tweens::Kill(star);
        star->SetLocalRotation(0.0f);
        star->SetPosition(_starInitPos);
        star->SetLocalScale(Engine::Vector3::One());
    }
}

int32_t LevelEndView::AdShowLevel()
{
    return Vorn::VornSDK::GetConfigValue(VornFramework::FirebaseUtil::level_end_ad_show)
        .AsInt(DefaultAdShowLevel);
}

// Steps without an action are dropped here, which lets PlayQueueAction call the action without
// checking it. Front insertion reverses the order of several calls: adding A and then B runs B
// first.
void LevelEndView::AddEndQueueAction(std::string name, QueueAction action, bool addLast)
{
    if (!action)
        return;
    Vorn::LogExtension::Log(*this, "LevelEndView Enqueue Action:{0}", name);
    Step step{std::move(name), std::move(action)};
    if (addLast)
        _levelEndActions.push_back(std::move(step));
    else
        _levelEndActions.push_front(std::move(step));
}

void LevelEndView::PlayQueueAction()
{
    if (_levelEndActions.empty())
        return;
    // The step is moved out and removed before it runs, because its action may add steps at the
    // front or call PlayQueueAction again before it returns. The local step keeps the action alive
    // meanwhile. A step must lead to one further PlayQueueAction call or the rest stays queued;
    // EnableStarButtonRaycast, put last by OnShow, needs none.
    Step step = std::move(_levelEndActions.front());
    _levelEndActions.pop_front();
    Vorn::LogExtension::Log(*this, "LevelEndView PlayQueueAction:{0}", step.name);
    step.action();
}

std::vector<std::string> LevelEndView::QueuedActions() const
{
    std::vector<std::string> names;
    for (const Step& step : _levelEndActions)
        names.push_back(step.name);
    return names;
}

void LevelEndView::InitStarCollectButton()
{
    SetStarButtonsInput(false);
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    // The player's level is taken as the one after the level just won. With the default limit of
    // 2, player level 3 gives a won level of 2 and the plain claim, while player level 4 gives 3
    // and the ad offer. Without player data the won level is 0.
    const int32_t wonLevel = (player ? player->Level() : 1) - 1;
    const bool offerAd = wonLevel > AdShowLevel();
    EngineExtensions::UpdateActive(_cgBtns.Get(), offerAd);
    EngineExtensions::UpdateActive(_btnClaim.Get(), !offerAd);
}

// The claim group and the plain claim wait for the queue: a claim in the middle of a reward
// popup or the streak fill would fly the star away under it.
void LevelEndView::SetStarButtonsInput(bool takesInput)
{
    if (Engine::CanvasGroup* group = _cgBtns.Get())
        group->SetBlocksRaycasts(takesInput);
    // The plain claim is blocked through a CanvasGroup too, added on demand. Both choices are set
    // whichever one is showing.
    if (Engine::Button* claim = _btnClaim.Get())
        if (Engine::CanvasGroup* group = EngineExtensions::GetOrAddComponent<Engine::CanvasGroup>(claim))
            group->SetBlocksRaycasts(takesInput);
}

void LevelEndView::EnableStarButtonRaycast()
{
    SetStarButtonsInput(true);
}

void LevelEndView::ShowLevelRushLabel()
{
    Engine::RectTransform* label = _rectRushLabel.Get();
    if (label == nullptr)
        return;
    // Stops a slide still running from an earlier show, which would go on overwriting the position
    // set below.
    Engine::Tweens::Kill(label);
    if (LevelRushEvent::Current().IsCanShowRushLabelTip())
    {
        EngineExtensions::UpdateActive(label, true);
        Engine::Tweens::AnchorPosX(label, 0.0f, RushLabelSlideTime);
        return;
    }
    EngineExtensions::UpdateActive(label, false);
    label->SetAnchoredPosition(_rushLabelAnchorPos);
}

void LevelEndView::CheckLevelRush()
{
    LevelRushEvent& rush = LevelRushEvent::Current();
    if (!rush.IsLevelRushOpen() || rush.IsFinish() || !rush.IsEndViewCanShowLevelRush())
        return;
    // The streak must grow before InitRushSlider reads RushLevel, or the slider would fill the
    // node of the previous level.
    rush.AddRushLevel();
    Engine::RectTransform* slider = _rectRushParent.Get();
    Engine::RectTransform* left = _rectRushNodeL.Get();
    if (slider && left)
    {
        // A slider 1000 wide leaves 170 beside the nodes, so each connector gets 85; both take the
        // left one's height.
        const float width = (slider->Size().x - RushNodesWidth) * 0.5f;
        const Engine::Vector2 size{width, left->Size().y};
        left->SetSizeDelta(size);
        if (Engine::RectTransform* right = _rectRushNodeR.Get())
            right->SetSizeDelta(size);
    }
    EngineExtensions::UpdateActive(slider, true);
    // Queued before InitRushSlider adds the fill steps, so the slider is visible by the time they
    // run.
    AddEndQueueAction("ShowRushSlider", [this] { ShowRushSlider(); });
    InitRushSlider();
}

void LevelEndView::ShowRushSlider()
{
    Engine::CanvasGroup* group = _canvasGroupRushParent.Get();
    if (group == nullptr)
    {
        PlayQueueAction();
        return;
    }
    Engine::Tweens::Fade(group, 1.0f, RushSliderFadeTime)->OnComplete([this] { PlayQueueAction(); });
}

// Out-of-range indices give null, and so does -1, which the cast turns into a huge value. Callers
// can therefore pass count - 1 even when NodeCount is 0.
RushEndNode* LevelEndView::Node(size_t index) const
{
    return index < RushEndNodes.size() ? RushEndNodes[index].Get() : nullptr;
}

void LevelEndView::InitRushSlider()
{
    LevelRushEvent& rush = LevelRushEvent::Current();
    const int32_t total = rush.TotalLevel();
    const int32_t rushLevel = rush.RushLevel();
    const int32_t count = NodeCount;
    // With 10 levels and 5 nodes this turns true from streak level 6 on. The finish node then
    // takes the place of the last node, and the right connector goes because no level follows the
    // window.
    const bool nearEnd = total - count < rushLevel;
    if (RushEndNode* last = Node(static_cast<size_t>(count - 1)))
        EngineExtensions::UpdateActive(last, !nearEnd);
    EngineExtensions::UpdateActive(_rectRushNodeR.Get(), !nearEnd);
    EngineExtensions::UpdateActive(RushFinishNode.Get(), nearEnd);
    // Windows start at rush levels 1, 4, 7, ... and the last one ends on the streak's end.
    const int32_t first = nearEnd ? total - count + 1 : ((rushLevel - 1) / 3) * 3 + 1;
    // With the same 10 levels and 5 nodes, streak level 5 gives (4 / 3) * 3 + 1 = 4 and a window
    // of 4 to 8, while level 6 is near the end and gives 10 - 5 + 1 = 6 and a window of 6 to 10.
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t nodeLevel = first + i;
        RushEndNode* node = Node(static_cast<size_t>(i));
        if (node)
            node->Init(rushLevel, nodeLevel);
        if (nodeLevel == total)
            if (RushEndNode* finish = RushFinishNode.Get())
                finish->Init(rushLevel, total);
        // The rest of the body runs only for the level just reached, so the fill steps are queued
        // once.
        if (nodeLevel != rushLevel)
            continue;
        // On the streak's final level the finish node is filled instead of the hidden regular one.
        RushEndNode* target = nodeLevel == total && RushFinishNode.Get() ? RushFinishNode.Get() : node;
        auto fillTarget = [this, target]
        {
            if (target == nullptr)
            {
                PlayQueueAction();
                return;
            }
            target->FillEndNode([this](Engine::Selectable* chest) { FillNodeEndCallBack(chest); });
        };
        // At the window's first node the fill comes in through the left connector. Further on,
        // that connector is already full and the previous node is completed first: at streak level
        // 5 in the window from 4, node 0 runs FillAll and node 1 then runs FillEndNode. There i is
        // at least 1, so i - 1 stays valid.
        if (rushLevel == first)
        {
            AddEndQueueAction("FillEndNodeLeft", [this] { FillEndNodeLeft(); });
        }
        else
        {
            if (Engine::Image* leftFill = _imgRushNodeLFill.Get())
                leftFill->SetFillAmount(1.0f);
            RushEndNode* previous = Node(static_cast<size_t>(i - 1));
            AddEndQueueAction("FillAll",
                              [this, previous]
                              {
                                  if (previous)
                                      previous->FillAll([this] { PlayQueueAction(); });
                                  else
                                      PlayQueueAction();
                              });
        }
        AddEndQueueAction("FillEndNode", fillTarget);
    }
}

void LevelEndView::FillEndNodeLeft()
{
    Engine::Image* leftFill = _imgRushNodeLFill.Get();
    if (leftFill == nullptr)
    {
        PlayQueueAction();
        return;
    }
    Engine::Tweens::FillAmount(leftFill, 1.0f, NodeLeftFillTime)->OnComplete([this] { PlayQueueAction(); });
}

void LevelEndView::FillNodeEndCallBack(Engine::Selectable* chest)
{
    LevelRushEvent& rush = LevelRushEvent::Current();
    // A streak level without a reward goes straight to the next step.
    if (!rush.GetCurrentReward())
    {
        PlayQueueAction();
        return;
    }
    VornFramework::AppAnalytics::LevelRushChest(std::to_string(rush.GetCurrentRewardIndex() + 1));
    GetLevelRushReward(rush.GetCurrentReward()->GetRewards(), chest);
}

void LevelEndView::GetLevelRushReward(std::vector<RewardItem> rewards, Engine::Selectable* chest)
{
    // The chest may be gone when the popup ends, so a handle is kept and checked later. Without a
    // chest the reward starts from the view's own position.
    Engine::Handle<Engine::Selectable> chestHandle =
        chest ? Engine::MakeHandle(chest) : Engine::Handle<Engine::Selectable>{};
    auto self = GetHandle<LevelEndView>();
    auto afterReward = [self, chestHandle]
    {
        LevelEndView* view = self.Get();
        if (view == nullptr)
            return;
        view->SetViewVisible(true);
        view->PlayQueueAction();
        if (Engine::Selectable* c = chestHandle.Get())
            c->SetInteractable(true);
    };
    const Engine::Vector3 from = chest ? chest->GetTransform()->Position() : GetTransform()->Position();
    // The popup credits the chest when it opens.
    auto data =
        std::make_shared<RewardViewData>(ERewardCategory::level_rush, from, Engine::Vector3(0.1f, 0.1f, 1.0f),
                                         std::move(rewards), ESpineType::Box, false);
    // When the popup does not open, running the callback here keeps the queue going. The view is
    // hidden only after the popup has opened.
    if (!GameViewMgr::Instance()->ShowViewByName("RewardView", data, afterReward))
    {
        afterReward();
        return;
    }
    SetViewVisible(false);
}

void LevelEndView::OnClaimBtnClick()
{
    // Disabled before the flight starts, so a second click cannot start another one; OnShow
    // enables it again.
    EngineExtensions::UpdateInteractable(_btnClaim.Get(), false);
    FlyStarToTargetPos(false);
}

void LevelEndView::OnTxtClaimBtnClick()
{
    EngineExtensions::Disable(_cgBtns.Get());
    FlyStarToTargetPos(false);
}

void LevelEndView::OnClaimADBtnClick()
{
    const TileGamePlay::LevelController& level = TileGamePlay::LevelController::Instance();
    VornFramework::AppAnalytics::StarAdsCollectClick(level.LevelType, level.LevelName());
    auto self = GetHandle<LevelEndView>();
    // The claim group stays enabled while the ad view is open. OnStarsDoubled disables it once the
    // ad's action runs, so the plain claim remains possible if that never happens.
    GameViewMgr::Instance()->ShowView<VornFramework::AD::ADLoadingView>(
        std::function<void(VornFramework::AD::ADLoadingView*)>(
            [self](VornFramework::AD::ADLoadingView* loading)
            {
                loading->SetADAction(VornFramework::ERadsCategory::star,
                                     [self]
                                     {
                                         if (LevelEndView* view = self.Get())
                                             view->OnStarsDoubled();
                                     });
            }));
}

void LevelEndView::OnStarsDoubled()
{
    EngineExtensions::Disable(_cgBtns.Get());
    const int32_t stars = LevelStatistics::StarCount;
    // Just the extra share is credited: 12 stars add 12 more and StarCount becomes 24. This
    // happens before the count animation, so the credit does not depend on the animation reaching
    // its end.
    VornFramework::GameGlobalData::Instance().AddStar(stars, "level_end", false, false);
    LevelStatistics::StarCount = 2 * stars;
    // The counted value is held by a shared pointer, because the tween reads and writes it after
    // this method has returned.
    auto shown = std::make_shared<float>(static_cast<float>(stars));
    auto self = GetHandle<LevelEndView>();
    auto tween =
        Engine::Tweens::To<float>([shown] { return *shown; }, [shown](const float& v) { *shown = v; },
                                  static_cast<float>(2 * stars), DoubleCountTime);
    tween->OnUpdate(
        [self, shown]
        {
            if (LevelEndView* view = self.Get())
                if (Engine::Text* number = view->_txtStarNum.Get())
                    number->SetText(StarText(static_cast<int32_t>(std::lround(*shown))));
        });
    tween->OnComplete(
        [self]
        {
            if (LevelEndView* view = self.Get())
                view->FlyStarToTargetPos(true);
        });
    Engine::Tweens::Bind(*tween, this, "LevelEndView star count");
}

void LevelEndView::FlyStarToTargetPos(bool delay)
{
    EngineExtensions::UpdateActive(_txtStarNum.Get(), false);
    EngineExtensions::UpdateActive(_starLight.Get(), false);
    SetActive(_transStarTrailEffect, true);
    Engine::Transform* star = _transStar.Get();
    StarLabelView* label = GameViewMgr::Instance()->GetView<StarLabelView>();
    Engine::Image* target = label ? label->ImgStar.Get() : nullptr;
    // target is null whenever label is, so the test stops before a missing label is dereferenced.
    if (star == nullptr || target == nullptr || !label->IsActived())
    {
        // The level flow opens the label first; without one the stars are settled all the same.
        Vorn::LogExtension::LogWarning(*this, "LevelEndView: no star label open, the star stays");
        OnStarArrived();
        return;
    }
    Engine::Transform* control = _transCtrlPos.Get();
    const Engine::Vector3 controlPos = control ? control->Position() : star->Position();
    Engine::SequencePtr flight =
        StarFlight::Fly(star, controlPos, target->GetTransform()->Position(), StarFlyAnimTime, 0.5f);
    if (delay)
        flight->SetDelay(StarFlyDelay);
    flight->OnComplete([this] { OnStarArrived(); });
    Engine::Tweens::Bind(*flight, this, "LevelEndView star flight");
}

void LevelEndView::OnStarArrived()
{
    // The label is looked up again and checked, because this method is also reached when none is
    // open.
    if (StarLabelView* label = GameViewMgr::Instance()->GetView<StarLabelView>())
        label->UpdateStarShow();
    auto self = GetHandle<LevelEndView>();
    auto closing = Engine::Tweens::DelayedCall(CloseDelay,
                                               [self]
                                               {
                                                   if (LevelEndView* view = self.Get())
                                                   {
                                                       view->CloseSelf();
                                                       SetActive(view->_transStarTrailEffect, false);
                                                   }
                                               });
    Engine::Tweens::Bind(*closing, this, "LevelEndView close");
}
