/*
 * Runs the guided first level as a queue of actions built once by BuildSteps. An action sets up
 * tiles, tip and finger, then either plays the next action itself or leaves that to a one-shot
 * event listener or a timer. The script ends through FinishTutorial when played out or through
 * SkipTutorial when cut short, and _isFinish keeps the second from following the first. Guide
 * lines and marks come from object pools and are listed so that they can be given back.
 */
#include "Views/Level/Tutorial/FirstLevelTutorial.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"
#include "GameServices/AppAnalytics.h"
#include "TileGamePlay/BlockInstance.h"
#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/CrashReport.h"
#include "TileGamePlay/LevelStatistics.h"
#include "TileGamePlay/TileInstance.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Views/Guide/TutorialTipView.h"
#include "Views/Level/Tutorial/ITutorialLevelView.h"
#include "Views/Level/Tutorial/TutorialFinger.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/Event/EventMgr.h"

#include <cmath>

namespace TileGamePlay
{
namespace
{
using VornFramework::AppAnalytics;
using VornFramework::ILConsts;

constexpr const char* HighlightColor = "#12c100";
constexpr int GuideFontSize = 70;
constexpr const char* WarnColor = "#f02c2c";
// The two-turn link of step 3 stays visible 0.2 s longer than the other demonstrated links.
constexpr float ThreeLineLineTime = FirstLevelTutorial::TutorialLineStayTime + 0.2f;
constexpr float FreePlayLineTime = 0.2f;

constexpr const char* LinePool = "Line";
constexpr const char* LineNumberPool = "LineNumber";
// This pool serves several items by name (ErrorLine, LineErrorNumber, ErrorX), while the two pools
// above use their own name for their item.
constexpr const char* TutorialPool = "Tutorial";

VornFramework::EventMgr& Bus()
{
    return VornFramework::EventMgr::Instance();
}
} // namespace

// The listeners and the delayed call both point at this object, so neither may outlive it.
FirstLevelTutorial::~FirstLevelTutorial()
{
    RemoveAllListeners();
    if (_timer)
        _timer->Kill();
}

void FirstLevelTutorial::InitTutorial(ITutorialLevelView& levelView, BoardView& boardView)
{
    Tutorial::InitTutorial(levelView, boardView);
    // Clears the mark of an earlier run, which would make SkipTutorial return at once.
    _isFinish = false;
    BuildSteps();
}

// Queues the whole script in playing order. Each action but the last must lead on, by
// PlayNextAction, a listener that calls Next, or the timer; otherwise the script stands still.
void FirstLevelTutorial::BuildSteps()
{
    constexpr int32_t C = FruitCherryID;
    constexpr int32_t G = FruitGrapeID;
    constexpr int32_t P = FruitPearID;
    AppendAction([this] { StartTutorial(); });

    // Step 1: a straight link.
    AppendAction(
        [this]
        {
            // A tile is given as x, y, picture id and whether it is masked. Both cherries have y =
            // 3 with nothing inserted between them, so a straight line joins them.
            InsertTile({{2, 3, C, false}, {4, 3, C, false}});
            SetTileMatchLineTime(TutorialLineStayTime);
            ShowGuideTip(ILConsts::GetOneLineGuideText(HighlightColor, GuideFontSize, WarnColor));
            // The second cherry is locked so that the player has to begin with the one under the
            // finger; the next action unlocks it.
            SetTileClickAble(4, 3, false);
            ShowFingerTip(2, 3);
            ListenerTileSelect();
        });
    AppendAction(
        [this]
        {
            SetTileClickAble(4, 3, true);
            ShowFingerTip(4, 3);
            // Two events follow the second tap: the start of the match only stops the finger, and
            // the match itself moves the script on.
            ListenerTileStartMatch();
            ListenerTileMatch();
        });
    AppendAction(
        [this]
        {
            AppAnalytics::Tutorial1();
            PlayNextAction();
        });

    // Step 2: one turn.
    AppendAction(
        [this]
        {
            ShowGuideTip(ILConsts::GetTwoLineGuideText(HighlightColor, GuideFontSize, WarnColor));
            // The cherries differ in both x and y, so no straight line joins them and the link
            // needs one turn.
            InsertTile({{2, 3, C, false}, {3, 4, C, false}});
            SetTileClickAble(3, 4, false);
            ShowFingerTip(2, 3);
            ListenerTileSelect();
        });
    AppendAction(
        [this]
        {
            SetTileClickAble(3, 4, true);
            ShowFingerTip(3, 4);
            ListenerTileStartMatch();
            ListenerTileMatch();
        });
    AppendAction(
        [this]
        {
            AppAnalytics::Tutorial2();
            PlayNextAction();
        });

    // Step 3: two turns around two masked grapes.
    AppendAction(
        [this]
        {
            ShowGuideTip(ILConsts::GetThreeLineGuideText(HighlightColor, GuideFontSize, WarnColor));
            // The grape at (3, 3) blocks the straight link and the one at (3, 4) the way round
            // below it. Among these tiles the shortest link runs over (2, 2) and (4, 2), which
            // makes two turns.
            InsertTile({{2, 3, C, false}, {4, 3, C, false}, {3, 3, G, true}, {3, 4, G, true}});
            SetTileClickAble(4, 3, false);
            ShowFingerTip(2, 3);
            ListenerTileSelect();
        });
    AppendAction(
        [this]
        {
            // Set before the tap that makes the match, so that it applies to this link.
            SetTileMatchLineTime(ThreeLineLineTime);
            SetTileClickAble(4, 3, true);
            ShowFingerTip(4, 3);
            ListenerTileStartMatch();
            ListenerTileMatch();
        });
    AppendAction(
        [this]
        {
            AppAnalytics::Tutorial3();
            // The grapes of this step sit on (3, 3) and (3, 4), cells that step 4 fills with its
            // own tiles.
            _boardView->RemoveAllTile();
            PlayNextAction();
        });

    // Step 4: a pair that needs three turns; the tap fails and the wrong path is drawn.
    AppendAction(
        [this]
        {
            // Takes back the longer time set for step 3.
            SetTileMatchLineTime(TutorialLineStayTime);
            ShowGuideTip(ILConsts::GetMoreLineErrorGuideText(HighlightColor, GuideFontSize, WarnColor));
            // The tiles at (3, 3), (2, 4) and (4, 4) close three sides of the cherry at (3, 4), so
            // it can be reached only from (3, 5). As (2, 4) also blocks the column x = 2, the path
            // from (3, 2) goes out to x = 1 and needs three turns.
            InsertTile({{3, 2, C, false},
                        {3, 4, C, false},
                        {4, 3, P, true},
                        {4, 4, P, true},
                        {3, 3, G, true},
                        {2, 4, G, true}});
            SetTileClickAble(3, 4, false);
            ShowFingerTip(3, 2);
            ListenerTileSelect();
        });
    AppendAction(
        [this]
        {
            SetTileClickAble(3, 4, true);
            ShowFingerTip(3, 4);
            ListenerTileStartMatch();
            // Here the failed match is the expected result, so the script waits for the error
            // event instead of EventTileMatch.
            ListenerTileMatchError();
        });
    AppendAction([this] { DrawWrongPath(); });
    AppendAction([this] { EndDemonstration(); });

    // Step 5: the rest of the board, freely.
    AppendAction(
        [this]
        {
            AppAnalytics::Tutorial5();
            ShowGuideTip(VornFramework::ILUtil::Translate(ILConsts::GuidePassKey()));
            Bus().Raise(EventTileMaskActive{false});
            // The tip stays up until the player selects a tile; the next action then hides it and
            // waits for the end of the level.
            ListenerTileSelect();
        });
    AppendAction(
        [this]
        {
            HideGuideTip();
            ListenerTileLevelEnd();
        });
    AppendAction([this] { FinishTutorial(); });
}

void FirstLevelTutorial::StartTutorial()
{
    AppAnalytics::TutorialBegin();
    _levelView->HidePropViewWidgets();
    _levelView->HidePauseViewWidgets();
    _levelView->SetGuideMaskActive(true);
    _levelView->SetGuideSkipActive(true);
    PlayNextAction();
}

// Draws the four segments (3, 2), (1, 2), (1, 5), (3, 5), (3, 4) with a number at the middle of
// each: the segment from (1, 2) to (1, 5) has its 2 at (1, 3.5). The last segment, one more than a
// link may have, uses the error items. The cells must match the tiles of step 4.
void FirstLevelTutorial::DrawWrongPath()
{
    CreateLine(3, 2, 1, 2);
    CreateLine(1, 2, 1, 5);
    CreateLine(1, 5, 3, 5);
    CreateErrorLine(3, 5, 3, 4);
    CreateLineNumber(2, 2, 1);
    CreateLineNumber(1, 3.5f, 2);
    CreateLineNumber(2, 5, 3);
    CreateErrorLineNumber(3, 4.5f, 4);
    CreateErrorX(3.5f, 4.5f);
    // No player event ends this action, so a timer does; it is kept in _timer so that a skip or
    // the destructor can stop it.
    _timer = Engine::Tweens::DelayedCall(ErrorLineStayTime,
                                         [this]
                                         {
                                             // Cleared before the script goes on, so that no later
                                             // Kill is aimed at a call that has already run.
                                             _timer = nullptr;
                                             PlayNextAction();
                                         });
}

void FirstLevelTutorial::EndDemonstration()
{
    AppAnalytics::Tutorial4();
    // The wrong path must be off the board before free play begins.
    RecycleGuideItems();
    SetTileMatchLineTime(FreePlayLineTime);
    PlayNextAction();
}

void FirstLevelTutorial::FinishTutorial()
{
    AppAnalytics::TutorialFinish();
    // Set before the board ends, so that a skip from here on returns at once.
    _isFinish = true;
    HideGuideTip();
    // The level is over: its skip button would otherwise stay drawn over the level-end screen
    // and could win the level a second time.
    _levelView->SetGuideSkipActive(false);
    _boardView->BoardEnd();
}

void FirstLevelTutorial::SkipTutorial()
{
    // A finished or skipped script has already ended the level.
    if (_isFinish)
        return;
    // Guide items, listeners and timer go first, so that nothing that happens while the board is
    // cleared can advance the script.
    RecycleGuideItems();
    RemoveAllListeners();
    if (_timer)
    {
        _timer->Kill();
        _timer = nullptr;
    }
    _boardView->RemoveAllTile();
    // A selection or a tip may still refer to tiles that have just been removed.
    TileMatchHelper::ClearSelectTile();
    TileMatchHelper::CancelTip();
    StopFinger();
    HideGuideTip();
    _levelView->SetGuideSkipActive(false);
    _isFinish = true;
    // Set before SkipLevelEnd, so that code run by the level's end already finds this count.
    LevelStatistics::StarCount = SkipStarCount;
    _boardView->SkipLevelEnd();
    // A skip is reported as a finish and as a skip.
    AppAnalytics::TutorialFinish();
    AppAnalytics::TutorialSkip();
}

void FirstLevelTutorial::InsertTile(const std::vector<TileInfo>& tileInfos)
{
    _boardView->InsertTile(tileInfos);
}

// Locks or unlocks the tile on a cell. An empty or unknown cell is reported as a non-fatal error
// and the script goes on, so a wrong coordinate in BuildSteps shows up only in the reports.
void FirstLevelTutorial::SetTileClickAble(int32_t x, int32_t y, bool clickable)
{
    BlockInstance* block = _boardView->GetBlock(x, y);
    if (block == nullptr)
    {
        CrashReport::Log(Vorn::SafeFormat("SetTileClickAble [{0}, {1}] block1 is null", x, y));
        CrashReport::NonFatal("SetTileClickAble block1 is null");
        return;
    }
    if (block->BindTile == nullptr)
    {
        CrashReport::Log(Vorn::SafeFormat("SetTileClickAble [{0}, {1}] block1 BindTile is null", x, y));
        CrashReport::NonFatal("SetTileClickAble block1 BindTile is null");
        return;
    }
    block->BindTile->SetIsCanClick(clickable);
}

void FirstLevelTutorial::ShowFingerTip(int32_t x, int32_t y)
{
    // Without a finger the script still runs, just without the pointer.
    if (TutorialFinger* finger = _levelView->GetTutorialFinger())
        finger->StartFingerAnim(_levelView->CellViewPosition(x, y));
}

void FirstLevelTutorial::StopFinger()
{
    if (TutorialFinger* finger = _levelView->GetTutorialFinger())
        finger->StopFingerAnim();
}

void FirstLevelTutorial::ShowGuideTip(const std::string& tip)
{
    TutorialTipView::Show(tip);
}

void FirstLevelTutorial::HideGuideTip()
{
    TutorialTipView::Hide();
}

void FirstLevelTutorial::SetTileMatchLineTime(float time)
{
    // The time is shared through TileMatchHelper and stays in force until the next call: step 2
    // runs with the value step 1 set.
    TileMatchHelper::LineFadeTime = time;
}

// Turns a board position with fractions into a view position: the whole part picks the cell and
// the rest shifts it by that share of a tile. For (3.5, 4.5) that is cell (3, 4) moved half a tile
// right and half a tile down. The y part is subtracted because board rows count downwards while
// view y grows upwards.
Engine::Vector2 FirstLevelTutorial::GetBoardPos(float x, float y)
{
    const auto i = static_cast<int32_t>(std::trunc(x));
    const auto j = static_cast<int32_t>(std::trunc(y));
    const Engine::Vector2 cell = _levelView->CellViewPosition(i, j);
    const Engine::Vector2 tile = _levelView->TileSize();
    return {cell.x + (x - static_cast<float>(i)) * tile.x, cell.y - (y - static_cast<float>(j)) * tile.y};
}

void FirstLevelTutorial::CreateLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The pool's name is stored with the handle because RecycleGuideItems needs it to return the
    // object; a failed spawn is not listed.
    if (Engine::GameObject* line = _levelView->SpawnGuideLine(LinePool, LinePool, {x1, y1}, {x2, y2}))
        _lineList.push_back({line->GetHandle(), LinePool});
}

void FirstLevelTutorial::CreateErrorLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (Engine::GameObject* line = _levelView->SpawnGuideLine(TutorialPool, "ErrorLine", {x1, y1}, {x2, y2}))
        _tutorialList.push_back({line->GetHandle(), TutorialPool});
}

void FirstLevelTutorial::CreateLineNumber(float x, float y, int32_t num)
{
    SpawnMark(LineNumberPool, LineNumberPool, x, y, std::to_string(num), _nodeList);
}

void FirstLevelTutorial::CreateErrorLineNumber(float x, float y, int32_t num)
{
    SpawnMark(TutorialPool, "LineErrorNumber", x, y, std::to_string(num), _tutorialList);
}

void FirstLevelTutorial::CreateErrorX(float x, float y)
{
    SpawnMark(TutorialPool, "ErrorX", x, y, {}, _tutorialList);
}

// Takes an item from a pool, places it and adds it to the given list. A missing pool or item
// leaves the mark out without stopping the script. An empty text, as for ErrorX, leaves the item's
// label as it is.
void FirstLevelTutorial::SpawnMark(std::string_view poolName, std::string_view itemName, float x, float y,
                                   const std::string& text, std::vector<GuideItem>& into)
{
    Engine::ObjectPool* pool = Engine::ObjectPool::Find(poolName);
    Engine::GameObject* mark = pool ? pool->Get(itemName, _levelView->GuideItemLayer()) : nullptr;
    if (mark == nullptr)
        return;
    if (Engine::RectTransform* rect = mark->GetRectTransform())
        rect->SetLocalPosition(Engine::Vector3(GetBoardPos(x, y)));
    if (!text.empty())
        if (Engine::Text* label = mark->GetComponentInChildren<Engine::Text>(true))
            label->SetText(text);
    into.push_back({mark->GetHandle(), std::string(poolName)});
}

void FirstLevelTutorial::RecycleGuideItems()
{
    for (auto* list : {&_lineList, &_nodeList, &_tutorialList})
    {
        for (GuideItem& item : *list)
        {
            Engine::GameObject* object = item.object.Get();
            // The handle no longer resolves once its object is destroyed, and then there is
            // nothing to give back.
            if (object == nullptr)
                continue;
            // Only plain lines are made transparent before their release; the error line is in
            // _tutorialList and keeps its colour.
            if (list == &_lineList)
                if (auto* graphic = object->GetComponentInChildren<Engine::Graphic>(true))
                    graphic->SetColor(graphic->GetColor().WithAlpha(0.0f));
            if (Engine::ObjectPool* pool = Engine::ObjectPool::Find(item.poolName))
                pool->Release(object);
        }
        // An emptied list makes a second call harmless, as when the player skips after the
        // demonstration has ended.
        list->clear();
    }
}

// Waits once for event E and then calls Then. The pair of event and method identifies the
// listener, so StopWaiting must be given the same pair.
template <class E, void (FirstLevelTutorial::*Then)()> void FirstLevelTutorial::Wait()
{
    Bus().AddListener(this, &FirstLevelTutorial::OnEvent<E, Then>);
}

template <class E, void (FirstLevelTutorial::*Then)()> void FirstLevelTutorial::OnEvent(const E&)
{
    // Removed before Then runs: Then may start an action that waits for the same pair, and
    // removing afterwards would take that new listener away.
    StopWaiting<E, Then>();
    (this->*Then)();
}

template <class E, void (FirstLevelTutorial::*Then)()> void FirstLevelTutorial::StopWaiting()
{
    Bus().RemoveListener(this, &FirstLevelTutorial::OnEvent<E, Then>);
}

void FirstLevelTutorial::ListenerTileSelect()
{
    Wait<EventTileSelect, &FirstLevelTutorial::Next>();
}

void FirstLevelTutorial::ListenerTileStartMatch()
{
    Wait<EventTileStartMatch, &FirstLevelTutorial::StopFinger>();
}

void FirstLevelTutorial::ListenerTileMatch()
{
    Wait<EventTileMatch, &FirstLevelTutorial::Next>();
}

void FirstLevelTutorial::ListenerTileMatchError()
{
    Wait<EventTileMatchError, &FirstLevelTutorial::Next>();
}

void FirstLevelTutorial::ListenerTileLevelEnd()
{
    Wait<TutorialEventTileLevelEnd, &FirstLevelTutorial::Next>();
}

// Must name every pair used by the Listener methods above; a pair left out would stay registered
// after a skip or the destructor. It runs whatever the script is waiting for, so it also covers
// pairs that are not registered at that moment.
void FirstLevelTutorial::RemoveAllListeners()
{
    StopWaiting<EventTileSelect, &FirstLevelTutorial::Next>();
    StopWaiting<EventTileStartMatch, &FirstLevelTutorial::StopFinger>();
    StopWaiting<EventTileMatch, &FirstLevelTutorial::Next>();
    StopWaiting<EventTileMatchError, &FirstLevelTutorial::Next>();
    StopWaiting<TutorialEventTileLevelEnd, &FirstLevelTutorial::Next>();
}
} // namespace TileGamePlay
