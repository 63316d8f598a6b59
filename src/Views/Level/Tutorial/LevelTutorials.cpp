/*
 * Builds the scripts of levels 2 to 4 by queueing lambdas that the base class runs one at a time.
 * Each InitTutorial calls the base version first, because the queued steps use the stored level
 * view. The level 2 steps advance the queue themselves, while level 3 stops after its message
 * until a callback or an event moves it on. All three set _isFinish at once, so IsFinish is true
 * even while steps are pending.
 */
#include "Views/Level/Tutorial/LevelTutorials.h"

#include "Engine/Storage/PreferenceStore.h"
#include "GameData/ILConsts.h"
#include "TileGamePlay/BoardView.h"
#include "Views/Guide/RocketGuideView.h"
#include "Views/Guide/TutorialConfirmView.h"
#include "Views/Level/Tutorial/ITutorialLevelView.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <array>

namespace TileGamePlay
{
namespace
{
constexpr std::array<int32_t, 3> GuidedProps = {GameDefine::ItemHint, GameDefine::ItemShuffle,
                                                GameDefine::ItemRefill};

VornFramework::EventMgr& Bus()
{
    return VornFramework::EventMgr::Instance();
}
} // namespace

void SecondLevelTutorial::InitTutorial(ITutorialLevelView& levelView, BoardView& boardView)
{
    Tutorial::InitTutorial(levelView, boardView);
    _isFinish = true;
    AppendAction([this] { HideViewWidgets(); });
    AppendAction([this] { StartAutoLevelHint(); });
}

void SecondLevelTutorial::HideViewWidgets()
{
    _levelView->HidePropViewWidgets();
    PlayNextAction();
}

void SecondLevelTutorial::StartAutoLevelHint()
{
    _levelView->StartTutorialAutoHint();
    PlayNextAction();
}

ThirdLevelTutorial::~ThirdLevelTutorial()
{
    // Finish also removes this listener, but the script can be destroyed while it still waits for
    // a booster.
    Bus().RemoveListener(this, &ThirdLevelTutorial::OnEventPropUse);
}

bool ThirdLevelTutorial::IsHasFinishThirdLevelTutorial()
{
    // The default of 0 makes an installation with no stored value count as not finished.
    return Engine::PreferenceStore::Default().GetInt(FinishKey, 0) == 1;
}

void ThirdLevelTutorial::SetIsHasFinishThirdLevelTutorial(bool value)
{
    Engine::PreferenceStore::Default().SetInt(FinishKey, value ? 1 : 0);
}

void ThirdLevelTutorial::InitTutorial(ITutorialLevelView& levelView, BoardView& boardView)
{
    Tutorial::InitTutorial(levelView, boardView);
    _isFinish = true;
    // With the flag stored the queue stays empty, so a later PlayNextAction does nothing.
    if (IsHasFinishThirdLevelTutorial())
        return;
    AppendAction([this] { ShowTutorialConfirmPanel(); });
    AppendAction([this] { Finish(); });
}

void ThirdLevelTutorial::ShowTutorialConfirmPanel()
{
    _levelView->SetGuideMaskActive(true);
    _levelView->SetPauseButtonActive(false);
    Bus().Raise(EventTileMaskActive{true});
    for (int32_t prop : GuidedProps)
        _levelView->SetPropButtonGuideActive(prop, true);
    // Waiting first: a message that cannot be shown closes at once and finishes the script.
    ListenerEventPropUse();
    // Closing the message and using a booster both call PlayNextAction, and whichever comes first
    // runs Finish. Finish has left the queue by then, so a second call finds it empty and the
    // cleanup runs once.
    TutorialConfirmView::Show(VornFramework::ILConsts::GetPropGuideText("#12c100", 70),
                              [this] { PlayNextAction(); });
}

void ThirdLevelTutorial::Finish()
{
    for (int32_t prop : GuidedProps)
        _levelView->SetPropButtonGuideActive(prop, false);
    _levelView->SetGuideMaskActive(false);
    _levelView->SetPauseButtonActive(true);
    Bus().Raise(EventTileMaskActive{false});
    TutorialConfirmView::Hide();
    Bus().RemoveListener(this, &ThirdLevelTutorial::OnEventPropUse);
    // Stored only at the end, so a player who quits while the message is open gets the script
    // again.
    SetIsHasFinishThirdLevelTutorial(true);
}

void ThirdLevelTutorial::ListenerEventPropUse()
{
    Bus().AddListener(this, &ThirdLevelTutorial::OnEventPropUse);
}

void ThirdLevelTutorial::OnEventPropUse(const EventPropUse&)
{
    PlayNextAction();
}

void ForthLevelTutorial::InitTutorial(ITutorialLevelView& levelView, BoardView& boardView)
{
    Tutorial::InitTutorial(levelView, boardView);
    _isFinish = true;
    // With no rocket tiles nothing is queued and the level starts without a guide.
    if (boardView.BoardData().RocketTileNum > 0)
        AppendAction([this] { ShowRocketGuidePanel(); });
}

void ForthLevelTutorial::ShowRocketGuidePanel()
{
    using VornFramework::UIModule::GameViewMgr;
    if (GameViewMgr::InstanceExists())
        GameViewMgr::Instance()->ShowView<RocketGuideView>();
}
} // namespace TileGamePlay
