/*
 * Shows up to two warning panels before a restart or quit and carries out the player's choice.
 * OnShow decides which panels apply and counts them; confirm pages to the last one and then runs
 * QuitActions in order, while continue, close or back runs ContinueAction. OnClose puts index,
 * count, pager and panels back to their start, and the next OnShow relies on that because it only
 * adds to the count.
 */
#include "Views/Level/LevelQuitView.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "GameData/ILUtil.h"
#include "TileGamePlay/LevelStatistics.h"
#include "Views/Level/LevelQuitData.h"
#include "Views/Level/LevelRushEvent.h"
#include "Views/Level/QuitContentMono.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"

using VornFramework::EngineExtensions;

namespace
{
// Shows the panel, refreshed, when it has something to warn about; true when shown.
bool ShowPanel(QuitContentMono* panel, bool warn, bool isQuit)
{
    // A missing panel reports false, so it is not counted and gets no page.
    if (panel == nullptr)
        return false;
    if (warn)
        panel->RefreshCommonQuit(isQuit);
    EngineExtensions::UpdateActive(panel, warn);
    return warn;
}
} // namespace

void LevelQuitView::OnInitView()
{
    for (auto* button : {_btnClose.Get(), _btnContinue.Get()})
        if (button)
            button->OnClick().AddListener([this] { OnContinueClick(); });
    if (Engine::Button* confirm = _btnRestartAndQuit.Get())
        confirm->OnClick().AddListener([this] { OnRestartAndQuitClick(); });
}

void LevelQuitView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    if (auto data = std::dynamic_pointer_cast<LevelQuitData>(viewData))
        _viewData = std::move(data);
    // Without any data the view uses the restart wording.
    const bool isQuit = _viewData && _viewData->IsQuit;
    if (Engine::Text* label = _txtRestartAndQuit.Get())
        label->SetText(VornFramework::ILUtil::Translate(isQuit ? "btn_quit" : "btn_restart"));
    if (ShowPanel(_quitCommon.Get(), TileGamePlay::LevelStatistics::IsShowCommonQuitWarning(), isQuit))
        ++_totalCount;
    // Null asks the question only; the caller has already put the streak reset into QuitActions.
    if (ShowPanel(_quitLevelRush.Get(), LevelRushEvent::Current().CheckShowQuitWarning(nullptr), isQuit))
        ++_totalCount;
}

void LevelQuitView::OnRestartAndQuitClick()
{
    // With two panels the first press goes from 0 to 1 and scrolls to 1 / (2 - 1) = 1.0, and the
    // second press confirms. With one panel 0 < 0 fails and the first press confirms, so the
    // division is reached only with a count of two or more.
    if (_showIndex < _totalCount - 1)
    {
        ++_showIndex;
        if (Engine::ScrollRect* pager = _scroll.Get())
            Engine::Tweens::HorizontalNormalizedPos(
                pager, static_cast<float>(_showIndex) / static_cast<float>(_totalCount - 1), PageTime);
        return;
    }
    if (_viewData)
        for (const auto& action : _viewData->QuitActions)
            if (action)
                VornFramework::Detail::GuardedCall("LevelQuitView quit action", action);
    CloseSelf();
}

void LevelQuitView::OnContinueClick()
{
    if (_viewData && _viewData->ContinueAction)
        VornFramework::Detail::GuardedCall("LevelQuitView continue action", _viewData->ContinueAction);
    CloseSelf();
}

void LevelQuitView::OnClose()
{
    _showIndex = 0;
    _totalCount = 0;
    if (Engine::ScrollRect* pager = _scroll.Get())
    {
        // A page scroll still running would move the pager again after the reset to 0.
        Engine::Tweens::Kill(pager);
        pager->SetHorizontalNormalizedPosition(0.0f);
    }
    EngineExtensions::UpdateActive(_quitCommon.Get(), false);
    EngineExtensions::UpdateActive(_quitLevelRush.Get(), false);
}
