/*
 * Keeps the home screen's main tab up to date and responds to its buttons. OnInitView wires the
 * buttons, listens for diamond hunt refreshes and fetches the reward tables, and OnShow then
 * redraws the labels, chest bars and streak button. Chest numbers are computed on demand by
 * GetLevelChest and GetStarChest, which serve both the bars and the detail popup. The streak
 * countdown runs on an interval and a timer that OnFragmentUpdate advances, and an interval of
 * zero stops it.
 */
#include "Views/Main/MainFragment.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameData/Config/GameConfig.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Reward/LevelRewardConfig.h"
#include "GameData/Reward/StarRewardConfig.h"
#include "GameServices/AppAnalytics.h"
#include "Views/Chest/ChestDetailViewData.h"
#include "Views/Common/PlayerLevelStart.h"
#include "Views/DiaHunt/DiaHuntLabel.h"
#include "Views/Level/DiaHuntEvent.h"
#include "Views/Level/LevelRushEvent.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Event/GameEvent.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/Utils/TimeUtil.h"

namespace
{
using VornFramework::UIModule::GameViewMgr;

void SetBar(Engine::Image* fill, Engine::Text* label, int32_t value, int32_t total)
{
    if (label)
        label->SetText(Vorn::SafeFormat("{0}/{1}", value, total));
    // 3 of 5 fills 0.6 of the bar. The casts avoid integer division, and a total of zero gives an
    // empty bar instead of a division by zero.
    if (fill)
        fill->SetFillAmount(total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 0.0f);
}

void ShowChestDetail(EChestType type, int32_t value, int32_t total)
{
    auto data = std::make_shared<ChestDetailViewData>();
    data->ChestType = type;
    data->SliderValue = value;
    data->SliderTotalValue = total;
    if (GameViewMgr* mgr = GameViewMgr::Instance())
        mgr->ShowViewByName("ChestDetailView", data);
}
} // namespace

void MainFragment::OnInitView(VornFramework::UIModule::ViewBase* viewBase)
{
    ViewFragment::OnInitView(viewBase);
    const std::pair<Engine::Handle<Engine::Button>*, void (MainFragment::*)()> wiring[] = {
        {&_btnLevel, &MainFragment::OnPlayClick},
        {&_btnChestStar, &MainFragment::OnStarChestClick},
        {&_btnChestLevel, &MainFragment::OnLevelChestClick},
        {&_btnLevelRush, &MainFragment::OnLevelRushClick},
    };
    // The handler is copied into the lambda by an init capture, since the structured binding lasts
    // only for one pass of the loop.
    for (const auto& [button, handler] : wiring)
        if (Engine::Button* b = button->Get())
            b->OnClick().AddListener([this, handler = handler] { (this->*handler)(); });
    for (const auto& label : _diaHuntArr)
        if (DiaHuntLabel* l = label.Get())
            l->InitDiaHuntLabel();
    // The listener stays registered until OnDestroy, not OnClose, so refresh events also reach the
    // tab while it is closed.
    VornFramework::EventMgr::Instance().AddListener(this, &MainFragment::OnDiamondHuntRefresh);
    auto& registry = VornFramework::GameConfig::Instance();
    if (!_levelRewardConfig)
        _levelRewardConfig = registry.GetConfig<VornFramework::LevelRewardConfig>();
    if (!_starRewardConfig)
        _starRewardConfig = registry.GetConfig<VornFramework::StarRewardConfig>();
}

void MainFragment::OnDestroy()
{
    VornFramework::EventMgr::Instance().RemoveListener(this, &MainFragment::OnDiamondHuntRefresh);
}

void MainFragment::OnDiamondHuntRefresh(const EventDiamondHuntRefresh&)
{
    RefreshDiaHuntLabels();
}

// Up to three labels show the period's types in draw order; the rest hide.
void MainFragment::RefreshDiaHuntLabels()
{
    DiaHuntEvent& hunt = DiaHuntEvent::Current();
    if (!hunt.IsDiamondHuntOpen())
        return;
    // The check comes before the entries are read, so the labels are drawn from the checked state.
    hunt.CheckCondition();
    const std::vector<DiaHuntItemData> entries = hunt.GetDiaHuntDatas();
    // With two entries and three labels, labels 0 and 1 receive an entry and label 2 receives
    // nullopt. Entries beyond the last label are ignored.
    for (size_t i = 0; i < _diaHuntArr.size(); ++i)
        if (DiaHuntLabel* label = _diaHuntArr[i].Get())
            label->ShowRefresh(i < entries.size() ? std::optional<DiaHuntItemData>(entries[i])
                                                  : std::nullopt);
}

// Runs when the home screen opens and again whenever MainView selects this tab, so everything in
// here must bear repeating. The view data is not used and may be null.
void MainFragment::OnShow(VornFramework::UIModule::ViewDataPtr)
{
    RefreshDiaHuntLabels();
    if (VornFramework::RotateSelf* sun = _rotateSun.Get())
        sun->SetEnabled(true);
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    if (Engine::Text* level = _txtLevel.Get())
        level->SetText(Vorn::SafeFormat("{0} {1}", VornFramework::ILUtil::Translate("level"),
                                        player ? player->Level() : 1));
    RefreshChests();
    CheckLevelRush();
}

void MainFragment::OnClose()
{
    if (VornFramework::RotateSelf* sun = _rotateSun.Get())
        sun->SetEnabled(false);
}

void MainFragment::OnFragmentUpdate()
{
    // Zero is the stopped state set by CheckLevelRush. Without this test the timer would count as
    // due in every frame.
    if (_levelRushInterval <= 0)
        return;
    _levelRushTimer += Engine::Time::DeltaTime();
    if (_levelRushTimer >= static_cast<float>(_levelRushInterval))
    {
        // Restarts from zero, so the part of a frame that overshot the interval is not carried
        // over.
        _levelRushTimer = 0.0f;
        CheckLevelRush();
    }
}

void MainFragment::GetLevelChest(int32_t& value, int32_t& total) const
{
    // Cleared first, so a missing table or player yields 0/0 instead of whatever the caller passed
    // in.
    value = 0;
    total = 0;
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    if (_levelRewardConfig && player)
        _levelRewardConfig->GetSliderValue(player->Level(), value, total);
}

void MainFragment::GetStarChest(int32_t& value, int32_t& total) const
{
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    value = player ? player->Star() : 0;
    // Without the table the star count is still shown, but the total of 0 keeps the bar empty.
    total = _starRewardConfig && player ? _starRewardConfig->GetStarCount(player->StarRewardTimes()) : 0;
}

void MainFragment::RefreshChests()
{
    int32_t value = 0;
    int32_t total = 0;
    GetLevelChest(value, total);
    SetBar(_imgLevelSlider.Get(), _txtLevelSlider.Get(), value, total);
    GetStarChest(value, total);
    SetBar(_imgStarSlider.Get(), _txtStarSlider.Get(), value, total);
}

void MainFragment::CheckLevelRush()
{
    LevelRushEvent& rush = LevelRushEvent::Current();
    const bool open = rush.IsLevelRushOpen();
    VornFramework::EngineExtensions::UpdateActive(_btnLevelRush.Get(), open);
    if (!open)
    {
        // Stops the polling while the event is closed. The next OnShow checks again.
        _levelRushInterval = 0;
        return;
    }
    rush.CheckCondition();
    UpdateLevelRushTime();
}

void MainFragment::UpdateLevelRushTime()
{
    const int64_t remain = LevelRushEvent::Current().GetRemainTime();
    if (Engine::Text* time = _txtLevelRushTime.Get())
        time->SetText(VornFramework::TimeUtil::GetShorthandTime(remain));
    // The delay to the next check is derived from the time left, so it is computed again with each
    // update.
    _levelRushInterval = VornFramework::TimeUtil::GetTimeInterval(remain);
}

void MainFragment::OnPlayClick()
{
    VornFramework::AppAnalytics::MainPlayClick();
    // The home screen goes once the curtain has closed over it.
    PlayerLevelStart::Play(
        [parent = _parentView]
        {
            if (auto* view = parent.Get())
                view->CloseSelf();
        });
}

void MainFragment::OnStarChestClick()
{
    int32_t value = 0;
    int32_t total = 0;
    // Computed at the click, so the popup gets current numbers and not those of the last redraw.
    GetStarChest(value, total);
    ShowChestDetail(EChestType::star, value, total);
}

void MainFragment::OnLevelChestClick()
{
    int32_t value = 0;
    int32_t total = 0;
    GetLevelChest(value, total);
    ShowChestDetail(EChestType::level, value, total);
}

void MainFragment::OnLevelRushClick()
{
    if (GameViewMgr* mgr = GameViewMgr::Instance())
        mgr->ShowViewByName("LevelRushView", nullptr,
                            [self = GetHandle<MainFragment>()]
                            {
                                if (MainFragment* fragment = self.Get())
                                    fragment->UpdateLevelRushTime();
                            });
}
