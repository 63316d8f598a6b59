/*
 * Runs one showing of the reward popup: it credits the rewards, flies a box or bag to its place,
 * plays the opening, reveals a row of pooled cells and then enables the claim buttons. Each stage
 * starts the next from a tween's end or a delayed call; the buttons come from a step of the spine
 * sequence, or from a fallback timer. The tweens go through Keep, so that EndShowing can kill them
 * and return the cells. Delayed callbacks hold a handle and check it, since the view may be gone
 * when they run.
 */
#include "Views/Reward/RewardView.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Debug.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/HorizontalLayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIParticle.h"
#include "GameData/Cloud/FirebaseUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Reward/RewardUtil.h"
#include "GameServices/AppAnalytics.h"
#include "Views/AD/ADLoadingView.h"
#include "Views/Level/LevelController.h"
#include "Views/Reward/ItemView.h"
#include "Views/Reward/RewardThemes.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UI/SpineSequence.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <cmath>

using VornFramework::EngineExtensions;
using VornFramework::UIModule::GameViewMgr;

namespace
{
// Has to match the step name set in the spine sequences; OnInitView logs a warning for a sequence
// that has no such step.
constexpr const char* ShowBtnsCallBack = "ShowBtns";

std::string LevelName()
{
    return TileGamePlay::LevelController::Instance().LevelName();
}
} // namespace

// CreditRewards passes this name to GetReward; a value outside the four cases gives "none".
const char* ToString(ERewardCategory category)
{
    switch (category)
    {
    case ERewardCategory::level:
        return "level";
    case ERewardCategory::star:
        return "star";
    case ERewardCategory::level_rush:
        return "level_rush";
    case ERewardCategory::diamond_hunt:
        return "diamond_hunt";
    }
    return "none";
}

VornFramework::EChestType GetChestType(ERewardCategory category)
{
    using VornFramework::EChestType;
    switch (category)
    {
    case ERewardCategory::level:
        return EChestType::level;
    case ERewardCategory::star:
        return EChestType::star;
    case ERewardCategory::level_rush:
        return EChestType::level_rush;
    case ERewardCategory::diamond_hunt:
        return EChestType::diamond_hunt;
    }
    return EChestType::none;
}

// Turns a remote number into a usable wait: -3 and NaN give 0, infinity gives
// MaxClaimBtnShowDelay. The limit is applied before the cast, so a huge double never reaches
// float.
float RewardView::ClampClaimBtnShowDelay(double seconds)
{
    // "Not above 0" also catches a value that is not a number.
    if (!(seconds > 0.0))
        return 0.0f;
    return static_cast<float>(std::min<double>(seconds, MaxClaimBtnShowDelay));
}

// Records the designed scales, positions and spacing before a showing moves anything.
// FlyReward2Center and PlayRewardItemShowAnim animate towards these values, so reading them later
// could pick up a half-finished animation.
void RewardView::OnInitView()
{
    if (Engine::RectTransform* box = _rectBox.Get())
    {
        _initBoxScale = box->LocalScale();
        _initBoxPos = box->AnchoredPosition();
    }
    if (Engine::RectTransform* bag = _rectBag.Get())
    {
        _initBagScale = bag->LocalScale();
        _initBagPos = bag->AnchoredPosition();
    }
    auto showBtns = [self = GetHandle<RewardView>()]
    {
        if (RewardView* view = self.Get())
            view->ShowBtns();
    };
    // A sequence without the step only gets a warning: the fallback in OnRewardRowShown still
    // brings the buttons.
    for (const auto* sequence : {&_boxSpineSequence, &_bagSpineSequence})
        if (VornFramework::SpineSequence* steps = sequence->Get();
            steps && steps->BindCallBack(ShowBtnsCallBack, showBtns) == 0)
            Vorn::LogExtension::LogWarning(*this, "RewardView: {0} binds no step to ShowBtns",
                                           steps->GetGameObject()->Name());
    if (Engine::Button* ad = _btnClaimAD.Get())
        ad->OnClick().AddListener([this] { OnClaimADBtnClick(); });
    // Both claim buttons do the same; OnShowReset and ShowBtns decide which one is visible.
    for (const auto* claim : {&_btnTxtClaim, &_btnClaim})
        if (Engine::Button* button = claim->Get())
            button->OnClick().AddListener([this] { OnClaimBtnClick(); });
    SetEffectsActive(false);
    if (Engine::HorizontalLayoutGroup* row = _horizontalRewards.Get())
        _horizontalInitSpace = row->Spacing();
    // Position() here pairs with SetPosition and Move later, while box and bag use
    // AnchoredPosition with AnchorPos. The two kinds of value must not be mixed.
    if (Engine::RectTransform* row = _rectRewardParent.Get())
        _rewardInitPos = row->Position();
    if (Engine::Transform* target = _transRewardTargetPos.Get())
        _rewardShowTargetPos = target->Position();
    if (Engine::Image* title = _imgRewardTitle.Get())
        title->SetFillAmount(0.0f);
}

void RewardView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    // Shown again while open: the last showing's cells and timers go first.
    EndShowing();
    // Null for missing data and for data of another type alike, so both take the error path.
    _viewData = std::dynamic_pointer_cast<RewardViewData>(viewData);
    _btnsShown = false;
    if (!_viewData)
    {
        // Nothing to open: logged, and the popup goes on its next frame (a close inside the
        // show would be undone by it), so the caller's close callback still runs.
        Engine::Debug::LogError("[RewardView.OnShow] InputParameter viewData is null or not is "
                                "RewardViewData. Please Check Code!!!");
        _closeWhenShown = true;
        return;
    }
    _closeWhenShown = false;
    VornFramework::AppAnalytics::ChestImp(ChestType(), LevelName());
    // The credit happens at opening, not at the claim, so the claim buttons only have to close the
    // popup.
    if (!_viewData->IsRewardCredited)
        CreditRewards();
    // Comes before the cells and the flight: the row must be back at its start with zero scale, or
    // the rewards would be seen before the box opens.
    OnShowReset();
    if (Engine::Image* title = _imgRewardTitle.Get())
        Keep(Engine::Tweens::FillAmount(title, 1.0f, 1.0f));
    InitRewardItemView();
    InitRewardSpine();
    FlyReward2Center();
}

void RewardView::Update()
{
    if (_closeWhenShown && IsActived() && !IsClosing())
    {
        // Cleared before the close, so the request is carried out once.
        _closeWhenShown = false;
        CloseSelf();
    }
}

void RewardView::CreditRewards()
{
    // Themes are not stock items: GetReward passes them by and the theme step unlocks them.
    VornFramework::GameGlobalData::Instance().GetReward(ToString(_viewData->RewardCategory),
                                                        _viewData->RewardList, "", false);
}

void RewardView::OnShowReset()
{
    // The buttons stay disabled until ShowBtns enables the group.
    EngineExtensions::Disable(_cgBtns.Get());
    if (Engine::Text* mul = _txtADMul.Get())
        mul->SetText("X" + std::to_string(_viewData->ADMul));
    if (Engine::RectTransform* row = _rectRewardParent.Get())
    {
        row->SetPosition(_rewardInitPos);
        // Zero scale hides the cells during the flight; PlayRewardItemShowAnim grows the row to 1
        // while it moves.
        row->SetLocalScale(Engine::Vector3::Zero());
    }
    if (Engine::HorizontalLayoutGroup* row = _horizontalRewards.Get())
        row->SetSpacing(0.0f);
    // With an ad on offer the ad button is active from the start and the text claim button follows
    // from ShowBtns. Without one, _btnClaim is the only active button.
    EngineExtensions::UpdateActive(_btnClaimAD.Get(), _viewData->IsShowAD);
    EngineExtensions::UpdateActive(_btnTxtClaim.Get(), false);
    EngineExtensions::UpdateActive(_btnClaim.Get(), !_viewData->IsShowAD);
}

void RewardView::InitRewardItemView()
{
    Engine::ObjectPool* pool = Engine::ObjectPool::Find(GameDefine::Pool_Reward);
    if (pool == nullptr)
    {
        // A missing pool costs only the cells; the animation, the buttons and the credit go on
        // without them.
        Vorn::LogExtension::LogError(*this, "RewardView: no \"{0}\" pool, the rewards show no cells",
                                     GameDefine::Pool_Reward);
        return;
    }
    Engine::GameObject* row = _rectRewardParent ? _rectRewardParent->GetGameObject() : nullptr;
    for (const RewardItem& reward : _viewData->RewardList)
    {
        Engine::GameObject* object = pool->Get(GameDefine::PoolItem_ItemView, row);
        ItemView* cell = object ? object->GetComponent<ItemView>() : nullptr;
        // Returned at once, because EndShowing releases just the cells kept in _rewardItemViews.
        if (cell == nullptr)
        {
            if (object)
                pool->Release(object);
            continue;
        }
        // Pooled objects are reused, so the scale is set here instead of relied on.
        object->GetTransform()->SetLocalScale(Engine::Vector3::One());
        cell->Init(reward, true);
        _rewardItemViews.push_back(Engine::MakeHandle(cell));
    }
}

// Activates either the bag or the box, picks its skin and puts it in its first pose. The opening
// itself starts later, when the flight ends.
void RewardView::InitRewardSpine()
{
    const bool isBag = _viewData->SpineType == ESpineType::Bag;
    EngineExtensions::UpdateActive(_rectBag.Get(), isBag);
    EngineExtensions::UpdateActive(_rectBox.Get(), !isBag);
    VornFramework::SpineSequence* steps = isBag ? _bagSpineSequence.Get() : _boxSpineSequence.Get();
    if (steps == nullptr)
        return;
    // A bag has one skin; a box takes its skin by category, for example _starBoxSkin for star.
    std::string skin = _bagSkin;
    if (!isBag)
    {
        switch (_viewData->RewardCategory)
        {
        case ERewardCategory::level_rush:
            skin = _levelRushBoxSkin;
            break;
        case ERewardCategory::star:
            skin = _starBoxSkin;
            break;
        case ERewardCategory::level:
            skin = _levelBoxSkin;
            break;
        default:
            // Any other category keeps the skin it has.
            skin.clear();
            break;
        }
    }
    steps->Init(skin);
    if (Engine::SkeletonAnimation* skeleton = steps->SpineGraphic.Get())
        skeleton->SetAnimation(0, isBag ? _bagInitAnim : _boxInitAnim, false);
}

// Starts box or bag at the position and scale given by the view data and brings it to the layout
// recorded in OnInitView, moving and scaling together.
void RewardView::FlyReward2Center()
{
    const bool isBag = _viewData->SpineType == ESpineType::Bag;
    Engine::RectTransform* chest = isBag ? _rectBag.Get() : _rectBox.Get();
    // With nothing to fly, the effects and the row start at once. The spine sequence is not played
    // on this path, so the buttons come from the fallback timer.
    if (chest == nullptr)
    {
        PlayEffectWithSpine();
        return;
    }
    chest->SetPosition(_viewData->StartPos);
    chest->SetLocalScale(_viewData->StartScale);
    auto self = GetHandle<RewardView>();
    Engine::SequencePtr flight =
        Engine::Tweens::NewSequence()
            ->Append(Engine::Tweens::AnchorPos(chest, isBag ? _initBagPos : _initBoxPos, _animChestMoveTime))
            ->Join(Engine::Tweens::Scale(chest, isBag ? _initBagScale : _initBoxScale, _animChestMoveTime));
    // The box or bag first rests at its start pose for this long.
    flight->SetDelay(_animChestPauseTime);
    flight->OnComplete(
        [self, isBag]
        {
            RewardView* view = self.Get();
            if (view == nullptr)
                return;
            if (VornFramework::SpineSequence* steps =
                    isBag ? view->_bagSpineSequence.Get() : view->_boxSpineSequence.Get())
                steps->PlaySequence();
            // Counted from the start of the spine sequence, not from its end, so these times have
            // to be tuned to the moment the lid or bag opens.
            view->Keep(Engine::Tweens::DelayedCall(isBag ? view->_delayBagTime : view->_delayTime,
                                                   [self]
                                                   {
                                                       if (RewardView* v = self.Get())
                                                           v->PlayEffectWithSpine();
                                                   }));
        });
    Keep(flight);
}

// Switches on the effects of the shown type and goes straight on to the row. They stay on until
// OnClose turns them off through SetEffectsActive.
void RewardView::PlayEffectWithSpine()
{
    if (_viewData && _viewData->SpineType == ESpineType::Bag)
    {
        EngineExtensions::UpdateActive(_rotateBagBack.Get(), true);
        if (Engine::UIParticle* front = _particleBagFront.Get())
        {
            EngineExtensions::UpdateActive(front, true);
            front->Play();
        }
    }
    else
    {
        for (const auto* particle : {&_particleBoxBack, &_particleBoxFront})
            if (Engine::UIParticle* effect = particle->Get())
            {
                EngineExtensions::UpdateActive(effect, true);
                effect->Play();
            }
    }
    PlayRewardItemShowAnim();
}

// Moves the row to its target, scales it from 0 to 1 and opens the spacing, all over the same
// time, so the cells seem to spread out of the box.
void RewardView::PlayRewardItemShowAnim()
{
    Engine::RectTransform* row = _rectRewardParent.Get();
    // Without a row, the theme step and the button fallback still have to run.
    if (row == nullptr)
    {
        OnRewardRowShown();
        return;
    }
    Engine::SequencePtr reveal =
        Engine::Tweens::NewSequence()
            ->Append(Engine::Tweens::Move(row, _rewardShowTargetPos, _animRewardShowTime))
            ->Join(Engine::Tweens::Scale(row, 1.0f, _animRewardShowTime));
    // Widens the gaps from the 0 set in OnShowReset to the designed spacing.
    if (Engine::HorizontalLayoutGroup* layout = _horizontalRewards.Get())
        reveal->Join(Engine::Tweens::On<float>(
            layout, [](const Engine::HorizontalLayoutGroup& g) { return g.Spacing(); },
            [](Engine::HorizontalLayoutGroup& g, const float& v) { g.SetSpacing(v); }, _horizontalInitSpace,
            _animRewardShowTime, "RewardView row spacing"));
    auto self = GetHandle<RewardView>();
    reveal->OnComplete(
        [self]
        {
            if (RewardView* view = self.Get())
                view->OnRewardRowShown();
        });
    Keep(reveal);
}

void RewardView::OnRewardRowShown()
{
    // Stands before the _btnsShown check because a theme has to be unlocked even when the
    // animation has already brought the buttons.
    CheckShowThemeReward();
    if (_btnsShown)
        return;
    // The animation's own call normally comes first; this one only covers an animation that
    // never reaches its ShowBtns step.
    auto self = GetHandle<RewardView>();
    // The callback checks _btnsShown again, as the animation may reach its step during the wait.
    Keep(Engine::Tweens::DelayedCall(ShowBtnsFallbackDelay,
                                     [self]
                                     {
                                         RewardView* view = self.Get();
                                         if (view == nullptr || view->_btnsShown)
                                             return;
                                         Engine::Debug::LogWarning("[Game] --- RewardView: the animation did "
                                                                   "not call ShowBtns; the buttons show "
                                                                   "after the row");
                                         view->ShowBtns();
                                     }));
}

// Reached from the spine step and from the fallback timer. The first call sets _btnsShown and a
// second one does nothing, as does a call that comes while the view is closing.
void RewardView::ShowBtns()
{
    if (_btnsShown || !_viewData || !IsActived() || IsClosing())
        return;
    _btnsShown = true;
    EngineExtensions::Enable(_cgBtns.Get());
    if (!_viewData->IsShowAD)
        return;
    // The ad button is usable first and the text claim button follows after this delay. A result
    // of 1.5 means one and a half seconds later, 0 means together.
    const float delay = ClampClaimBtnShowDelay(
        VornFramework::FirebaseUtil::GetRemoteDoubleValue(VornFramework::FirebaseUtil::RewardBtnShowDelay));
    if (delay <= 0.0f)
    {
        EngineExtensions::UpdateActive(_btnTxtClaim.Get(), true);
        return;
    }
    auto self = GetHandle<RewardView>();
    Keep(Engine::Tweens::DelayedCall(delay,
                                     [self]
                                     {
                                         if (RewardView* view = self.Get())
                                             EngineExtensions::UpdateActive(view->_btnTxtClaim.Get(), true);
                                     }));
}

// Unlocks a theme won in a level chest and, if its popup may open, shows it over this view. The
// other categories return at once.
void RewardView::CheckShowThemeReward()
{
    if (_viewData->RewardCategory != ERewardCategory::level)
        return;
    const int index = VornFramework::RewardUtil::GetThemeRewardIndex(_viewData->RewardList);
    // A negative index means the list holds no theme.
    if (index < 0)
        return;
    const int32_t themeID = _viewData->RewardList[static_cast<size_t>(index)].id;
    // The theme is the player's from here on; without its bundle yet, no popup.
    if (!RewardThemes::Get().UnlockThemeReward(themeID))
        return;
    // Blocks input during the wait, so the player can't close this view just before the theme
    // popup opens. onShown lifts the block, or the failed call below does; OnClose lifts it as
    // well.
    SetViewClickable(false);
    auto self = GetHandle<RewardView>();
    Keep(Engine::Tweens::DelayedCall(
        ThemeRewardDelay,
        [self, index, themeID]
        {
            RewardView* view = self.Get();
            if (view == nullptr)
                return;
            // With no cell at this index the handle stays empty, and the popup starts from a
            // default position.
            Engine::Handle<ItemView> cell = static_cast<size_t>(index) < view->_rewardItemViews.size()
                                                ? view->_rewardItemViews[static_cast<size_t>(index)]
                                                : Engine::Handle<ItemView>{};
            const Engine::Vector3 from = cell ? cell->GetTransform()->Position() : Engine::Vector3{};
            // Once the theme popup is up, this view hides behind it and takes input again. The
            // theme's cell is switched off too and stays off when onClosed brings the view back;
            // EndShowing turns it on before the pool gets it.
            auto onShown = [self, cell]
            {
                if (RewardView* v = self.Get())
                {
                    v->SetViewVisible(false);
                    v->SetViewClickable(true);
                }
                EngineExtensions::UpdateActive(cell.Get(), false);
            };
            auto onClosed = [self]
            {
                if (RewardView* v = self.Get())
                    v->SetViewVisible(true);
            };
            // On failure neither callback runs, so the input block has to be lifted here.
            if (!RewardThemes::Get().ShowThemeReward(themeID, from, ThemeRewardStartScale, onShown, onClosed))
                view->SetViewClickable(true);
        }));
}

void RewardView::OnClaimBtnClick()
{
    // Also stops a second click while the close is under way, which would be counted again in the
    // analytics.
    if (!_viewData || !IsActived() || IsClosing())
        return;
    // Nothing is credited here; OnShow has dealt with that already.
    VornFramework::AppAnalytics::ChestCollectClick(ChestType(), LevelName());
    CloseSelf();
}

void RewardView::OnClaimADBtnClick()
{
    if (!_viewData || !IsActived() || IsClosing())
        return;
    VornFramework::AppAnalytics::ChestAdsCollectClick(ChestType(), LevelName());
    // Only level has a category of its own; star, level_rush and diamond_hunt share star_chest.
    const VornFramework::ERadsCategory category = _viewData->RewardCategory == ERewardCategory::level
                                                      ? VornFramework::ERadsCategory::level_chest
                                                      : VornFramework::ERadsCategory::star_chest;
    // The ad can outlast this view, so the reward action holds a handle and does nothing once the
    // view is gone.
    auto self = GetHandle<RewardView>();
    GameViewMgr::Instance()->ShowView<VornFramework::AD::ADLoadingView>(
        std::function<void(VornFramework::AD::ADLoadingView*)>(
            [self, category](VornFramework::AD::ADLoadingView* loading)
            {
                loading->SetADAction(category,
                                     [self]
                                     {
                                         if (RewardView* view = self.Get())
                                             view->OnAdRewarded();
                                     });
            }));
}

// Runs when the ad has earned its reward: credits the list again, counts the cells up to double
// and then closes the view.
void RewardView::OnAdRewarded()
{
    // If the view closed before the ad ended, the call stops here and no second credit is made.
    if (!_viewData || !IsActived() || IsClosing())
        return;
    // Disabled first, so neither a claim nor another ad can start while the numbers count up.
    EngineExtensions::Disable(_cgBtns.Get());
    VornFramework::GameGlobalData::Instance().GetReward("ad_reward", _viewData->RewardList, "", true);
    Engine::SequencePtr countUp = Engine::Tweens::NewSequence();
    for (const Engine::Handle<ItemView>& handle : _rewardItemViews)
    {
        ItemView* cell = handle.Get();
        // Theme cells keep their count and take no part in the pulse.
        if (cell == nullptr || VornFramework::RewardUtil::IsThemeItemID(cell->ID))
            continue;
        // The text grows to 1.5 from time 0, shrinks back from AdTextPulseTime and starts counting
        // at twice that, so a cell showing x3 pulses once and then runs to x6. ScaleText gives
        // null for a cell without text, hence the checks.
        if (Engine::TweenPtr out = cell->ScaleText(1.5f, AdTextPulseTime))
            countUp->Insert(0.0f, out);
        if (Engine::TweenPtr back = cell->ScaleText(1.0f, AdTextPulseTime))
            countUp->Insert(AdTextPulseTime, back);
        countUp->Insert(2.0f * AdTextPulseTime, cell->DoNumMul(2, GameDefine::NumMulTime));
    }
    auto self = GetHandle<RewardView>();
    // Placed at a fixed time, so the view closes even if no cell added a tween. AdCloseTime has to
    // leave room for the pulse and the count.
    countUp->InsertCallback(AdCloseTime,
                            [self]
                            {
                                if (RewardView* view = self.Get())
                                    view->CloseSelf();
                            });
    Keep(countUp);
}

// Brings the view back to the state the next showing expects.
void RewardView::OnClose()
{
    // Comes first, so no running tween can change what is reset below.
    EndShowing();
    if (Engine::Image* title = _imgRewardTitle.Get())
        title->SetFillAmount(0.0f);
    SetEffectsActive(false);
    // The theme popup may have left the view hidden, or its wait may have blocked input; without
    // these two calls the next showing could start that way.
    SetViewVisible(true);
    SetViewClickable(true);
    _closeWhenShown = false;
}

// Ends what one showing started. Called from OnClose and at the start of OnShow, and harmless when
// both lists are empty.
void RewardView::EndShowing()
{
    // Killed before the cells go back; a count-up still running would keep writing to a cell that
    // the pool may have handed to another view.
    for (const Engine::TweenPtr& tween : _showingTweens)
        if (tween)
            tween->Kill();
    _showingTweens.clear();
    if (Engine::ObjectPool* pool = Engine::ObjectPool::Find(GameDefine::Pool_Reward))
        for (const Engine::Handle<ItemView>& cell : _rewardItemViews)
            if (cell)
            {
                // A cell hidden behind the theme popup comes back visible next time.
                EngineExtensions::UpdateActive(cell.Get(), true);
                // An ad pulse cut short can leave the text anywhere between 1 and 1.5, and Init
                // doesn't reset its scale.
                if (Engine::Text* number = cell->TxtNum.Get())
                    number->GetTransform()->SetLocalScale(Engine::Vector3::One());
                pool->Release(cell->GetGameObject());
            }
    _rewardItemViews.clear();
}

void RewardView::SetEffectsActive(bool active)
{
    // Covers the effects of both box and bag, so callers needn't know which type was shown.
    for (const auto* particle : {&_particleBoxBack, &_particleBoxFront, &_particleBagFront})
        if (Engine::UIParticle* effect = particle->Get())
        {
            // Stopped while it is still active, before the line below switches it off.
            if (!active)
                effect->Stop(true);
            EngineExtensions::UpdateActive(effect, active);
        }
    EngineExtensions::UpdateActive(_rotateBagBack.Get(), active);
}

// Registers a tween with the current showing. A tween started without this would outlive
// EndShowing and act on the next showing.
void RewardView::Keep(const Engine::TweenPtr& tween)
{
    if (!tween)
        return;
    // Finished tweens are dropped at each addition, so the list holds little more than what is
    // still running.
    std::erase_if(_showingTweens, [](const Engine::TweenPtr& t) { return !t || !t->IsActive(); });
    _showingTweens.push_back(tween);
}

// Without view data the result is none, so the analytics calls need no check of their own.
VornFramework::EChestType RewardView::ChestType() const
{
    return _viewData ? GetChestType(_viewData->RewardCategory) : VornFramework::EChestType::none;
}
