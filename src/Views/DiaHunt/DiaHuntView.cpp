/*
 * Fills the hunt popup and keeps its time display running. OnShow takes the entry from the view
 * data, places the gift bags, sets the slider, writes the texts and draws the first countdown;
 * after that Update redraws the time whenever the countdown's interval has passed. Each redraw
 * also picks the next interval from the time left. When the period has run out, the popup closes
 * itself and raises a refresh event for the rest of the game.
 */
#include "Views/DiaHunt/DiaHuntView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "GameData/Config/ItemConfig.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "Views/DiaHunt/DiaGiftItem.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Event/GameEvent.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UI/SpriteAspectRatioFitter.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/Utils/TimeUtil.h"

using VornFramework::EngineExtensions;
using VornFramework::ILUtil;

// Places a threshold in proportion to the top one: 20 of 50 on a slider 600 wide sits at 240. A
// top of 0 or less puts it at 0 and avoids the division.
float DiaHuntView::GiftPosition(int32_t num, int32_t top, float sliderWidth)
{
    return top > 0 ? static_cast<float>(num) / static_cast<float>(top) * sliderWidth : 0.0f;
}

void DiaHuntView::OnInitView()
{
    for (auto* button : {_btnMask.Get(), _btnClose.Get()})
        if (button)
            button->OnClick().AddListener([this] { CloseSelf(); });
    if (Engine::Button* play = _btnPlay.Get())
        play->OnClick().AddListener([this] { OnPlayClick(); });
    _clock.Remember();
}

void DiaHuntView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    _viewData = std::dynamic_pointer_cast<DiaHuntViewData>(viewData);
    // Missing data, or data of another type, falls back to a default entry, so the steps below
    // need no null check.
    const DiaHuntItemData shown = _viewData ? _viewData->ItemData : DiaHuntItemData{};
    ShowGifts(shown);
    if (Engine::Slider* slider = _slider.Get())
    {
        const int32_t top = DiaHuntEvent::Current().FinishCollectNum();
        // Uses the same proportion as GiftPosition, so the fill ends at a bag when its threshold
        // is just reached. Listeners of the slider are not told, as this is no user input.
        slider->SetValueWithoutNotify(top > 0 ? static_cast<float>(shown.CollectNum) / static_cast<float>(top)
                                              : 0.0f);
    }
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    if (Engine::Text* play = _txtPlay.Get())
        play->SetText(Vorn::SafeFormat("{0} {1}", ILUtil::Translate(VornFramework::ILConsts::Level),
                                       player ? player->Level() : 1));
    ShowType(shown.Type);
    RefreshCountdown();
    _clock.Start();
}

// Matches ladder rows to the popup's fixed set of bags by index. Spare bags are hidden; rows
// beyond the last bag are left out with a warning.
void DiaHuntView::ShowGifts(const DiaHuntItemData& shown)
{
    DiaHuntEvent& hunt = DiaHuntEvent::Current();
    const std::vector<DiaHuntReward> rows = hunt.GetRewardRows();
    const int32_t top = hunt.FinishCollectNum();
    Engine::RectTransform* slider = _rectSlider.Get();
    const float width = slider ? slider->Size().x : 0.0f;
    if (rows.size() > _diaGifts.size())
        Vorn::Log::W("DiaHuntView",
                     "the ladder has {0} rows but the popup {1} gift bags: the rows above are not drawn",
                     rows.size(), _diaGifts.size());
    for (size_t i = 0; i < _diaGifts.size(); ++i)
    {
        DiaGiftItem* gift = _diaGifts[i].Get();
        if (gift == nullptr)
            continue;
        EngineExtensions::UpdateActive(gift, i < rows.size());
        if (i >= rows.size())
            continue;
        // A null picture makes the bag show its open one. At a count of 20 the bag for 20 is open
        // and the one for 30 is closed.
        gift->Init(rows[i].GetRewards(), shown.CollectNum < rows[i].num ? _bagClose : nullptr);
        if (Engine::RectTransform* rect = gift->_rect.Get())
            rect->SetAnchoredPosition({GiftPosition(rows[i].num, top, width), 0.0f});
    }
}

void DiaHuntView::ShowType(DiaHuntItemType type)
{
    // A type other than the two below keeps these empty strings, which clears the texts left from
    // an earlier show.
    const char* title = "";
    const char* desc = "";
    if (type == DiaHuntItemType::feather)
    {
        title = "feather_title";
        desc = "feather_desc";
    }
    else if (type == DiaHuntItemType::clover)
    {
        title = "clover_title";
        desc = "clover_desc";
    }
    if (Engine::Text* text = _txtTitle.Get())
        text->SetText(*title ? ILUtil::Translate(title) : std::string());
    if (Engine::Text* text = _txtDesc.Get())
        text->SetText(*desc ? ILUtil::Translate(desc) : std::string());
    auto items = VornFramework::ItemConfig::Instance();
    if (Engine::Image* content = _imgContent.Get(); content && items)
        if (auto sprite = items->GetDiamondHuntByType(type, false))
        {
            content->SetSprite(std::move(sprite));
            // Has to follow SetSprite, because the native size is that of the sprite in place.
            content->SetNativeSize();
        }
    if (VornFramework::SpriteAspectRatioFitter* icon = _sliderIcon.Get(); icon && items)
        if (auto sprite = items->GetDiamondHuntByType(type, true))
            icon->SetSprite(std::move(sprite));
}

void DiaHuntView::OnClose()
{
    _clock.Stop();
}

void DiaHuntView::Update()
{
    if (_countdown.Tick(Engine::Time::DeltaTime()))
        RefreshCountdown();
}

void DiaHuntView::RefreshCountdown()
{
    DiaHuntEvent& hunt = DiaHuntEvent::Current();
    const int64_t remain = hunt.GetRemainTime();
    // Zero seconds left still counts as running; only a negative value ends the period.
    if (remain < 0)
    {
        _countdown.interval = -1;
        // The hunt checks its state before the event goes out, so listeners that ask it do not see
        // the state from before the check.
        hunt.CheckCondition();
        CloseSelf();
        VornFramework::EventMgr::Instance().Raise<EventDiamondHuntRefresh>(EventDiamondHuntRefresh{});
        return;
    }
    if (Engine::Text* time = _txtTime.Get())
        time->SetText(VornFramework::TimeUtil::GetShorthandTime(remain));
    // Set anew at each redraw, because the suitable step depends on how much time is left.
    _countdown.interval = VornFramework::TimeUtil::GetTimeInterval(remain);
}

void DiaHuntView::OnPlayClick()
{
    EventPopupParts::PlayPlayerLevelFrom(*this);
}
