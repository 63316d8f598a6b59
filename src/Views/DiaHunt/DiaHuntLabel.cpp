/*
 * Shows the progress of one hunt entry and counts new finds into it. InitDiaHuntLabel has to run
 * first, since it records the badge's resting place; ShowRefresh then loads an entry and its next
 * threshold, and Collect adds to the count and animates the badge. The threshold stays fixed until
 * the next ShowRefresh, which lets a caller ask after Collect whether the stage was reached and
 * which rewards belong to it.
 */
#include "Views/DiaHunt/DiaHuntLabel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIParticle.h"
#include "GameData/Config/ItemConfig.h"
#include "Views/DiaHunt/DiaHuntViewData.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UI/SpriteAspectRatioFitter.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"

using VornFramework::EngineExtensions;

namespace
{
// A missing config, fitter or sprite leaves the icon as it was.
void ShowTypeIcon(const Engine::Handle<VornFramework::SpriteAspectRatioFitter>& fitter, DiaHuntItemType type)
{
    auto items = VornFramework::ItemConfig::Instance();
    if (VornFramework::SpriteAspectRatioFitter* f = fitter.Get(); f && items)
        if (auto sprite = items->GetDiamondHuntByType(type, true))
            f->SetSprite(std::move(sprite));
}
} // namespace

void DiaHuntLabel::InitDiaHuntLabel()
{
    // With no button assigned, the one on the icon's own object is used, if it has one.
    if (!_btnIcon.Get() && _iconAspect.Get())
        _btnIcon = Engine::MakeHandle(_iconAspect.Get()->GetGameObject()->GetComponent<Engine::Button>());
    if (Engine::Button* icon = _btnIcon.Get())
        icon->OnClick().AddListener([this] { OnIconClick(); });
    EngineExtensions::UpdateActive(GetGameObject(), false);
    if (Engine::RectTransform* badge = _rectAdd.Get())
    {
        EngineExtensions::UpdateActive(badge, false);
        // Collect moves the badge away from here, so the starting point is kept to put it back
        // before each run.
        _rectAddInitPos = badge->AnchoredPosition();
    }
}

void DiaHuntLabel::ShowRefresh(const std::optional<DiaHuntItemData>& itemData)
{
    DiaHuntEvent& hunt = DiaHuntEvent::Current();
    // Stored even when the label ends up hidden, so GetDiaHuntItemData returns the latest entry
    // either way.
    _huntItemData = itemData;
    // An entry at the top threshold is finished: with a top of 50, a count of 49 shows the label
    // and 50 hides it.
    const bool show = hunt.IsDiamondHuntOpen() && !hunt.IsAllFinish() && itemData &&
                      itemData->CollectNum < hunt.FinishCollectNum();
    EngineExtensions::UpdateActive(GetGameObject(), show);
    if (!show)
        return;
    _currentNum = itemData->CollectNum;
    _nextRewardNum = hunt.GetNextRewardNum(_currentNum);
    WriteProgress();
    ShowTypeIcon(_iconAspect, itemData->Type);
    if (Engine::UIParticle* particle = _particle.Get())
        particle->Stop();
}

void DiaHuntLabel::WriteProgress()
{
    if (Engine::Text* text = _txtProgress.Get())
        text->SetText(Vorn::SafeFormat("{0}/{1}", _currentNum, _nextRewardNum));
    // The cast comes before the division, as whole numbers would give 0: 3 of 10 writes "3/10" and
    // fills 0.3. A threshold of 0 gives an empty bar instead of a division by zero.
    if (Engine::Image* fill = _imgProgress.Get())
        fill->SetFillAmount(
            _nextRewardNum > 0 ? static_cast<float>(_currentNum) / static_cast<float>(_nextRewardNum) : 0.0f);
}

bool DiaHuntLabel::IsShown() const
{
    return GetGameObject()->ActiveSelf();
}

void DiaHuntLabel::Collect(int32_t collectNum, std::function<void()> callback)
{
    // The count rises at once, while the text and the bar follow only in finish. The stage check
    // is therefore right during the animation. The stored entry keeps its old count until the next
    // ShowRefresh.
    _currentNum += collectNum;
    if (Engine::Text* add = _txtAdd.Get())
        add->SetText(Vorn::SafeFormat("+{0}", collectNum));
    if (_huntItemData)
        ShowTypeIcon(_addIconAspect, _huntItemData->Type);
    // The tween can outlast the label, so the lambda holds a handle and not a bare pointer. If the
    // label is gone, the callback is not run either.
    auto finish = [self = GetHandle<DiaHuntLabel>(), callback = std::move(callback)]
    {
        DiaHuntLabel* label = self.Get();
        if (label == nullptr)
            return;
        if (Engine::UIParticle* particle = label->_particle.Get())
            particle->Play();
        EngineExtensions::UpdateActive(label->_rectAdd.Get(), false);
        label->WriteProgress();
        if (callback)
            VornFramework::Detail::GuardedCall("DiaHuntLabel collected", callback);
    };
    Engine::RectTransform* badge = _rectAdd.Get();
    if (badge == nullptr)
    {
        // Without a badge there is nothing to wait for, so the callback runs before Collect
        // returns.
        finish();
        return;
    }
    // Stops the tweens of an earlier Collect, then undoes the shift, the shrinking and the hiding
    // they left behind.
    Engine::Tweens::Kill(badge);
    badge->SetAnchoredPosition(_rectAddInitPos);
    badge->SetLocalScale(Engine::Vector3::One());
    EngineExtensions::UpdateActive(badge, true);
    // With the default delay both tweens start at 0.5 s. The shrink ends at 0.8 s and it, not the
    // move that would take until 1.0 s, triggers finish.
    Engine::Tweens::AnchorPosX(badge, 0.0f, BadgeMoveTime)->SetDelay(CollectAnimDelayTime);
    Engine::Tweens::Scale(badge, BadgeShrinkScale, BadgeShrinkTime)
        ->SetDelay(CollectAnimDelayTime)
        ->OnComplete(std::move(finish));
}

bool DiaHuntLabel::IsCanGetCurrentStageReward() const
{
    // Reaching the threshold exactly is enough, and so is passing it: 8 found plus 3 collected is
    // 11 against 10.
    return IsShown() && _currentNum >= _nextRewardNum;
}

std::optional<std::vector<RewardItem>> DiaHuntLabel::GetCurrentStageReward() const
{
    return DiaHuntEvent::Current().GetRewards(_nextRewardNum);
}

Engine::Vector3 DiaHuntLabel::GetTargetPos() const
{
    const Engine::Transform* anchor = _transReward.Get();
    return anchor ? anchor->Position() : GetTransform()->Position();
}

void DiaHuntLabel::SetClickable(bool clickable)
{
    _clickable = clickable;
    // The button is only the visible half; OnIconClick tests the flag itself.
    EngineExtensions::UpdateInteractable(_btnIcon.Get(), clickable);
}

void DiaHuntLabel::OnIconClick()
{
    if (!_clickable || !_huntItemData)
        return;
    auto data = std::make_shared<DiaHuntViewData>();
    // The popup gets a copy, so a later ShowRefresh of this label does not change what it shows.
    data->ItemData = *_huntItemData;
    if (auto* mgr = VornFramework::UIModule::GameViewMgr::Instance())
        mgr->ShowViewByName("DiaHuntView", data);
}
