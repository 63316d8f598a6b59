/*
 * Decides when the hint, shuffle and refill boosters may act, and carries them out on the level
 * screen's board. InitButtons hands each button a set of callbacks into this object, so the button
 * drives the sequence of check, payment, action and report. The checks share one busy test, fed by
 * board state, by the ending flag and by a glide end time that the shuffle and move events set.
 * Refill goes through LevelController, which owns the picture styles; hint and shuffle work on the
 * board directly.
 */
#include "Views/Level/LevelBoosters.h"

#include "Engine/Core/Time.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "GameServices/AppAnalytics.h"
#include "TileGamePlay/BlockInstance.h"
#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/LevelStatistics.h"
#include "TileGamePlay/TileInstance.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Views/Level/LevelController.h"
#include "Views/Level/LevelView.h"
#include "Views/Level/PropButton.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Event/GameEvent.h"

#include <algorithm>
#include <vector>

namespace
{
using TileGamePlay::LevelController;
using TileGamePlay::LevelStatistics;
using TileGamePlay::TileMatchHelper;
using VornFramework::AppAnalytics;
using VornFramework::EPropUseType;
using VornFramework::GameGlobalData;

constexpr const char* TAG = "Level";
constexpr int32_t RefillItemID = 90003;
constexpr int32_t ShuffleItemID = 90004;
constexpr int32_t HintItemID = 90005;

bool SpendOne(int32_t itemID)
{
    return GameGlobalData::Instance().CostItem("level", itemID, 1, true, true, "");
}

// A negative stored count is shown as 0, so a button has no negative stock to deal with.
int32_t Owned(int32_t itemID)
{
    return std::max(0, GameGlobalData::Instance().GetItemCount(itemID));
}
} // namespace

LevelBoosters::LevelBoosters(LevelView& view) : _view(view)
{
    // The bus is given this object's address, so the destructor has to remove the same two
    // handlers; otherwise an event could reach a destroyed object.
    auto& bus = VornFramework::EventMgr::Instance();
    bus.AddListener(this, &LevelBoosters::OnGlide);
    bus.AddListener(this, &LevelBoosters::OnMove);
}

LevelBoosters::~LevelBoosters()
{
    auto& bus = VornFramework::EventMgr::Instance();
    bus.RemoveListener(this, &LevelBoosters::OnGlide);
    bus.RemoveListener(this, &LevelBoosters::OnMove);
}

// The callbacks capture this object, so it must outlive any button that can still call them.
void LevelBoosters::InitButtons(PropButton* refill, PropButton* shuffle, PropButton* hint)
{
    using Category = VornFramework::ERadsCategory;
    struct Booster
    {
        PropButton* button;
        Category category;
        void (LevelBoosters::*click)();
        void (LevelBoosters::*report)(EPropUseType);
        bool (LevelBoosters::*canUse)();
        int32_t itemID;
        int32_t price;
    };
    // One row per booster keeps the wiring in step: click, report, check, item and price must all
    // belong to the same booster, and the order follows the fields of Booster.
    const Booster boosters[] = {
        {refill, Category::refill, &LevelBoosters::OnRefillBtnClick, &LevelBoosters::OnRefillEvent,
         &LevelBoosters::CanUseRefill, RefillItemID, RefillPrice},
        {shuffle, Category::shuffle, &LevelBoosters::OnShuffleBtnClick, &LevelBoosters::OnShuffleEvent,
         &LevelBoosters::CanUseShuffle, ShuffleItemID, ShufflePrice},
        {hint, Category::hint, &LevelBoosters::OnHintBtnClick, &LevelBoosters::OnHintEvent,
         &LevelBoosters::CanUseHint, HintItemID, HintPrice},
    };
    for (const Booster& booster : boosters)
    {
        // A screen may pass null for a button it lacks; the other boosters are still wired.
        if (booster.button == nullptr)
            continue;
        // The table is local to this function, so the lambdas copy the id and the member pointers
        // out of the row instead of holding a reference to it.
        const int32_t itemID = booster.itemID;
        booster.button->InitPropButton(
            booster.category, [this, click = booster.click] { (this->*click)(); },
            [this, report = booster.report](EPropUseType useType) { (this->*report)(useType); },
            [itemID] { return Owned(itemID); }, [itemID] { return SpendOne(itemID); }, booster.price,
            [this, canUse = booster.canUse] { return (this->*canUse)(); });
    }
}

// Combines three sources: the ending flag or game over, a glide still running by the clock, and
// any block still in the Match or Rocket state. One such block is enough to hold all three
// boosters back.
bool LevelBoosters::IsBoardBusy() const
{
    const TileGamePlay::BoardView& board = _view.Board();
    if (_boardEnding || board.IsGameOver() || Engine::Time::GetTime() < _glideEndTime)
        return true;
    for (const TileGamePlay::BlockInstance& block : board.Grid().Blocks())
    {
        if (block.State == TileGamePlay::BlockState::Match || block.State == TileGamePlay::BlockState::Rocket)
            return true;
    }
    return false;
}

// The busy test comes first, so a board in motion is neither searched nor answered with a "no
// hint" tip. A hint already on display also refuses, without a tip.
bool LevelBoosters::CanUseHint()
{
    if (IsBoardBusy() || TileMatchHelper::IsTiping)
        return false;
    if (!_view.Board().FindCanMatchTile())
    {
        ShowTip(VornFramework::ILConsts::Tip_NO_Hint);
        return false;
    }
    return true;
}

bool LevelBoosters::CanUseShuffle()
{
    return !IsBoardBusy();
}

bool LevelBoosters::CanUseRefill()
{
    return !IsBoardBusy() && HasOtherStyle();
}

// Not a silent query: when no other style fits, it shows the player a tip and logs, so call it
// just where that message is wanted.
bool LevelBoosters::HasOtherStyle()
{
    const LevelController& controller = LevelController::Instance();
    const int32_t typeNum = _view.Board().BoardData().TileTypeNum;
    if (controller.StylesConfig &&
        !controller.StylesConfig->GetCanChangeStyles(typeNum, controller.TileCategory).empty())
        return true;
    ShowTip(VornFramework::ILConsts::Tip_NO_Refill_Tile);
    Vorn::Log::E(TAG, "提示没有可更换贴图");
    return false;
}

void LevelBoosters::OnHintBtnClick()
{
    // Repeats the check from CanUseHint, so a click during a running hint neither counts nor plays
    // the sound.
    if (TileMatchHelper::IsTiping)
        return;
    ++LevelStatistics::HintCount;
    _view.PlaySound(GameDefine::Sound_Hint);
    _view.Board().FindPairMatchTile();
}

void LevelBoosters::OnShuffleBtnClick()
{
    ++LevelStatistics::ShuffleCount;
    // The running hint and the selected tile refer to the layout before the shuffle, so both are
    // dropped, together with the selection effect, before the board is dealt again.
    TileMatchHelper::CancelTip();
    TileMatchHelper::ClearSelectTile();
    _view.PlaySound(GameDefine::Sound_Shuffle);
    _view.HideSelectEffect();
    _view.Board().Reshuffle();
}

void LevelBoosters::OnRefillBtnClick()
{
    ++LevelStatistics::RefillCount;
    if (!HasOtherStyle())
        return;
    LevelController& controller = LevelController::Instance();
    // HasOtherStyle has just asked for this same list with the same type count and category, so it
    // holds at least one entry to pick from.
    const auto candidates = controller.StylesConfig->GetCanChangeStyles(_view.Board().BoardData().TileTypeNum,
                                                                        controller.TileCategory);
    _view.PlaySound(GameDefine::Sound_ChangeTile);
    const auto pick =
        static_cast<size_t>(LevelController::LevelRandom().Next(0, static_cast<int32_t>(candidates.size())));
    controller.ChangeCategory(candidates[pick]->Category);
}

void LevelBoosters::OnHintEvent(EPropUseType useType)
{
    const LevelController& controller = LevelController::Instance();
    AppAnalytics::LevelHint(controller.LevelType, useType, controller.LevelName(),
                            LevelStatistics::GetDurationMS());
}

void LevelBoosters::OnShuffleEvent(EPropUseType useType)
{
    const LevelController& controller = LevelController::Instance();
    AppAnalytics::LevelShuffle(controller.LevelType, useType, controller.LevelName(),
                               LevelStatistics::GetDurationMS());
}

void LevelBoosters::OnRefillEvent(EPropUseType useType)
{
    const LevelController& controller = LevelController::Instance();
    AppAnalytics::LevelRefill(controller.LevelType, useType, controller.LevelName(),
                              LevelStatistics::GetDurationMS());
}

// Glides are tracked by time, not by block state. If the event comes at 10.0 and the animation
// lasts 0.5, IsBoardBusy holds the boosters back until the clock reads 10.5.
void LevelBoosters::OnGlide(const EventShuffle&)
{
    _glideEndTime = Engine::Time::GetTime() + TileGamePlay::TileInstance::ShuffleAnimTime;
}

void LevelBoosters::OnMove(const EventMove&)
{
    _glideEndTime = Engine::Time::GetTime() + TileGamePlay::TileInstance::MoveAnimTime;
}

void LevelBoosters::ShowTip(std::string_view termKey)
{
    VornFramework::MainLevelHooks::ShowTip(VornFramework::ILUtil::Translate(termKey));
}
