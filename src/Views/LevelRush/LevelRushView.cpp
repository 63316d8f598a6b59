/*
 * Drives the win-streak popup and acts as the data source of its scrolling list. RushTrack turns
 * the streak total into a number of cells, CellTemplate picks a template for each, and
 * RushCellView fills the cell in from its starting level. The streak itself is read from
 * LevelRushEvent::Current() each time it is needed. Buttons, templates and the list source are set
 * up once in OnInitView, while OnShow refreshes what can differ between openings. After that,
 * Update keeps the remaining time current.
 */
#include "Views/LevelRush/LevelRushView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Engine/UI/Text.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "Views/Level/LevelRushEvent.h"
#include "Views/LevelRush/RushCellView.h"
#include "Views/LevelRush/RushTrack.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/Utils/TimeUtil.h"

using VornFramework::EngineExtensions;

void LevelRushView::OnInitView()
{
    for (auto* button : {_btnMask.Get(), _btnClose.Get()})
        if (button)
            button->OnClick().AddListener([this] { CloseSelf(); });
    if (Engine::Button* play = _btnPlay.Get())
        play->OnClick().AddListener([this] { OnPlayClick(); });
    _clock.Remember();
    // Templates are loaded before the list gets its source, because GetCellView can only return a
    // cell whose template is present.
    for (size_t i = 0; i < _cellTemplates.size(); ++i)
        _cellTemplates[i] = Engine::ObjectTemplate::Load(_cellTemplateKeys[i]);
    if (Engine::RecyclingScrollList* list = _scroller.Get())
    {
        list->SetSource(this);
        list->ReloadData();
    }
}

void LevelRushView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    // A null or differently typed argument leaves _viewData null, which the play button test below
    // treats as a normal opening. Assigning it on each show also drops the flag of the previous
    // opening.
    _viewData = std::dynamic_pointer_cast<LevelRushViewData>(viewData);
    LevelRushEvent& rush = LevelRushEvent::Current();
    if (Engine::RecyclingScrollList* list = _scroller.Get())
    {
        // The total may have changed with the remote settings since the list was built.
        list->ReloadData();
        // _cellCount is written only by GetCellCount, so the jump relies on the list having asked
        // for its count first. With 4 cells and a streak of 7, the index is 7 / 3 = 2, the cell
        // that holds levels 6 to 8.
        list->JumpToDataIndex(RushTrack::JumpIndex(rush.RushLevel(), _cellCount));
        list->RefreshActiveCellViews();
    }
    RefreshCountdown();
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    if (Engine::Text* play = _txtPlay.Get())
        play->SetText(Vorn::SafeFormat("{0} {1}",
                                       VornFramework::ILUtil::Translate(VornFramework::ILConsts::Level),
                                       player ? player->Level() : 1));
    _clock.Start();
    const bool finished = rush.IsFinish();
    if (Engine::Text* desc = _txtDesc.Get())
        desc->SetText(
            VornFramework::ILUtil::Translate(finished ? "level_rush_finish_desc" : "level_rush_desc"));
    EngineExtensions::UpdateActive(_btnPlay.Get(), !finished && !(_viewData && _viewData->IsLabelClick));
}

void LevelRushView::OnClose()
{
    _clock.Stop();
}

void LevelRushView::Update()
{
    if (_countdown.Tick(Engine::Time::DeltaTime()))
        RefreshCountdown();
}

void LevelRushView::RefreshCountdown()
{
    LevelRushEvent& rush = LevelRushEvent::Current();
    // The event's state is checked before the remaining time is read, so the text and the next
    // interval come from the same checked state.
    rush.CheckCondition();
    const int64_t remain = rush.GetRemainTime();
    if (Engine::Text* time = _txtTime.Get())
        time->SetText(VornFramework::TimeUtil::GetShorthandTime(remain));
    _countdown.interval = VornFramework::TimeUtil::GetTimeInterval(remain);
}

int LevelRushView::GetCellCount(Engine::RecyclingScrollList&)
{
    _cellCount = RushTrack::CellCount(LevelRushEvent::Current().TotalLevel());
    return _cellCount;
}

float LevelRushView::GetCellSize(Engine::RecyclingScrollList&, int)
{
    return _cellViewSize;
}

std::shared_ptr<const Engine::ObjectTemplate> LevelRushView::CellTemplate(int index) const
{
    // Index 0 is tested first, so a track of a single cell uses the first template and not the
    // last one.
    if (index == 0)
        return _cellTemplates[0];
    return index == _cellCount - 1 ? _cellTemplates[2] : _cellTemplates[1];
}

Engine::GameObject* LevelRushView::GetCellView(Engine::RecyclingScrollList& list, int index)
{
    const auto cellTemplate = CellTemplate(index);
    if (!cellTemplate)
        return nullptr;
    Engine::GameObject* cell = list.GetCellView(cellTemplate);
    RefreshCellView(list, index, cell);
    return cell;
}

void LevelRushView::RefreshCellView(Engine::RecyclingScrollList&, int index, Engine::GameObject* cell)
{
    if (cell == nullptr)
        return;
    EngineExtensions::UpdateActive(cell, true);
    // Cells 0, 1 and 2 start at levels 1, 3 and 6.
    if (RushCellView* view = cell->GetComponent<RushCellView>())
        view->InitCellView(RushTrack::CellStartLevel(index));
}

void LevelRushView::OnPlayClick()
{
    EventPopupParts::PlayPlayerLevelFrom(*this);
}
