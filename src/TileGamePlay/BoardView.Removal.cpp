// Removal of matched pairs, rockets, the end of the board and the gravity moves.
#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/CrashReport.h"
#include "TileGamePlay/DiamondHuntTileInstance.h"
#include "TileGamePlay/IBoardViewListener.h"
#include "TileGamePlay/ITileView.h"
#include "TileGamePlay/LevelStatistics.h"
#include "TileGamePlay/RocketTileInstance.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Utils/Random.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Event/EventMgr.h"

#include <algorithm>

namespace TileGamePlay
{
namespace
{
bool IsRocket(const TileInstance* tile)
{
    return dynamic_cast<const RocketTileInstance*>(tile) != nullptr;
}

bool IsHunt(const TileInstance* tile)
{
    return dynamic_cast<const DiamondHuntTileInstance*>(tile) != nullptr;
}

// Takes out the first entry that matches and returns false when there is none, so a tile that
// already left the list does no harm.
bool Erase(TileTable::TileList& list, const TileInstance* tile)
{
    auto it = std::find(list.begin(), list.end(), tile);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}
} // namespace

// Starts the removal of a matched pair; the rest follows in OnPairRemoved once the second tile
// reports that it is done. matchID is the table key of the pair, and with no such group the tiles
// stay on the board.
void BoardView::MatchRemoveTile(TileInstance* tile1, TileInstance* tile2, int32_t matchID,
                                EMatchRemoveEffect removeEffect)
{
    if (LevelNumber() == 2)
        View().OnTutorialMatchReset();
    if (!tile1 || !tile2)
        return;
    // Hunt and rocket pairs skip the normal effect, because OnPairRemoved gives them their own.
    const bool huntPair = IsHunt(tile1) && IsHunt(tile2);
    const bool rocketPair = IsRocket(tile1) && IsRocket(tile2);
    if (!huntPair && !rocketPair && tile1->AttachBlock && tile2->AttachBlock)
    {
        View().ShowRemoveEffect(*tile1->AttachBlock, *tile2->AttachBlock, removeEffect);
        ShowSpecialTileRemoveEffect(matchID, *tile2->AttachBlock);
    }
    if (!_tileDict.Contains(matchID))
    {
        CrashReport::Log(Vorn::SafeFormat("MatchRemoveTile _tileDict not contains matchID:{0}", matchID));
        CrashReport::NonFatal("_tileDict not contains matchID");
        return;
    }
    // A pair on its way out (gift opening, rockets in flight) keeps its cells: no shuffle may
    // move it back among the live tiles.
    tile1->SetIsCanShuffle(false);
    tile2->SetIsCanShuffle(false);
    // Only the second tile carries the continuation, so the pair is handled once and not once for
    // each tile.
    tile1->Remove(nullptr);
    tile2->Remove([this, tile1, tile2, matchID, rocketPair, huntPair]
                  { OnPairRemoved(tile1, tile2, matchID, rocketPair, huntPair); });
}

void BoardView::ShowSpecialTileRemoveEffect(int32_t tileID, const BlockInstance& cell)
{
    if (_boardData.TileCategory == ETileCategory::Butterfly)
        View().ShowButterfly(tileID, cell);
}

// Decides how a pair leaves. A rocket pair with targets stays in the table until its flight ends
// in OnRocketsArrived; a rocket pair that finds no target leaves at once like a normal pair. A
// hunt pair is collected by the view first.
void BoardView::OnPairRemoved(TileInstance* tile1, TileInstance* tile2, int32_t matchID, bool rocketPair,
                              bool huntPair)
{
    if (rocketPair)
    {
        TileInstance* target1 = nullptr;
        TileInstance* target2 = nullptr;
        if (FindPairRocketTile(target1, target2))
        {
            for (TileInstance* target : {target1, target2})
            {
                // From here the targets are reserved. State Rocket makes FindPairRocketTile and
                // the hint pass over them, so a second rocket pair fired meanwhile picks other
                // tiles. The list lets FinishMove restore that state after a slide.
                target->SetIsCanClick(false);
                target->SetIsCanShuffle(false);
                target->AttachBlock->State = BlockState::Rocket;
                _rocketTargets.push_back(target);
            }
            if (tile1->AttachBlock && tile2->AttachBlock)
                View().FireRockets(*tile1->AttachBlock, *tile2->AttachBlock, *target1, *target2, *tile1);
            // The arrival is scheduled even if no flight was shown, or the rockets would never
            // leave the table. The raw tile pointers stay valid because _tileStore owns the tiles,
            // and Init clears the scheduler before it drops them.
            _scheduler.Schedule(RocketFlyTime, [this, tile1, tile2, target1, target2]
                                { OnRocketsArrived(tile1, tile2, target1, target2); });
            return;
        }
    }
    if (huntPair)
    {
        View().PlaySound(GameDefine::Sound_DiamondHunt_Open);
        View().CollectHuntPair(*tile1, *tile2);
    }
    LeaveBoard(tile1, tile2, matchID);
}

// Takes the pair out of its group and off its cells, then lets the board react. The cells must be
// free before RemoveTileCallBack, since the move it starts slides other tiles into them.
void BoardView::LeaveBoard(TileInstance* tile1, TileInstance* tile2, int32_t matchID)
{
    TileTable::TileList* list = _tileDict.Find(matchID);
    // The board may have been emptied meanwhile (tutorial clearing, restart).
    if (!list)
        return;
    Erase(*list, tile1);
    Erase(*list, tile2);
    tile1->UnAttach();
    tile2->UnAttach();
    RemoveTileCallBack(*list);
}

// Ends a rocket flight: the rockets leave the board, then their targets are matched. The board may
// have changed during the flight, so the groups are looked up again here.
void BoardView::OnRocketsArrived(TileInstance* rocket1, TileInstance* rocket2, TileInstance* target1,
                                 TileInstance* target2)
{
    // Done before the early return, so a later FinishMove can't mark the cells of these targets as
    // Rocket again.
    std::erase_if(_rocketTargets, [&](const TileInstance* t) { return t == target1 || t == target2; });
    TileTable::TileList* rockets = _tileDict.Find(rocket1->TileID);
    if (!rockets)
        return;
    Erase(*rockets, rocket1);
    Erase(*rockets, rocket2);
    rocket1->UnAttach();
    rocket2->UnAttach();
    // The target's present TileID is used, because CheckAdjustTileID may have given its group a
    // new id during the flight.
    const TileTable::TileList* targets = _tileDict.Find(target1->TileID);
    const bool onBoard = targets && std::find(targets->begin(), targets->end(), target1) != targets->end() &&
                         std::find(targets->begin(), targets->end(), target2) != targets->end();
    // With the targets gone no further match follows, so the move and the end check have to be
    // started from here.
    if (!onBoard)
    {
        RemoveTileCallBack(*rockets);
        return;
    }
    TileMatchHelper::RocketMatchTile(target1, target2);
}

// Both targets come from one group, so they form a pair with the same picture. When false is
// returned the two references are left untouched.
bool BoardView::FindPairRocketTile(TileInstance*& target1, TileInstance*& target2)
{
    // The first pair of live tiles that are not rockets; failing that, the last live rocket pair.
    TileInstance* rocket1 = nullptr;
    TileInstance* rocket2 = nullptr;
    for (auto& entry : _tileDict)
    {
        const auto& list = entry.Tiles;
        for (size_t i = 0; i < list.size(); ++i)
        {
            if (!list[i]->AttachBlock || list[i]->AttachBlock->State != BlockState::Tile)
                continue;
            for (size_t j = i + 1; j < list.size(); ++j)
            {
                if (!list[j]->AttachBlock || list[j]->AttachBlock->State != BlockState::Tile)
                    continue;
                // Tiles of one list share an id, so testing the first one answers for both.
                if (!IsRocket(list[i]))
                {
                    target1 = list[i];
                    target2 = list[j];
                    return true;
                }
                rocket1 = list[i];
                rocket2 = list[j];
            }
        }
    }
    if (!rocket1)
        return false;
    target1 = rocket1;
    target2 = rocket2;
    return true;
}

// Runs after a pair has left the board. The last pair of a cleared board leads to BoardEnd;
// otherwise the tiles slide and the board is checked for a remaining match.
void BoardView::RemoveTileCallBack(const TileTable::TileList& tileList)
{
    if (tileList.empty() && IsGameOver())
    {
        BoardEnd();
        return;
    }
    Move(
        [this]
        {
            // Checked only after the slide, because moved tiles open and close paths. A board with
            // no match left is reshuffled after a short delay.
            if (HasCanMatchTiles())
                return;
            ++LevelStatistics::AutoShuffleCount;
            _scheduler.Schedule(ReshuffleDelay, [this] { Reshuffle(); });
        });
}

// During the tutorial an event is raised instead and the level isn't reported as won. Otherwise
// success follows after BoardEndDelay, unless Init clears the scheduler first.
void BoardView::BoardEnd()
{
    if (!View().IsTutorialFinished())
    {
        VornFramework::EventMgr::Instance().Raise(TutorialEventTileLevelEnd{});
        return;
    }
    View().OnBoardEnd();
    _scheduler.Schedule(BoardEndDelay,
                        [this]
                        {
                            _comboHelper.HideCombo();
                            View().OnLevelSuccess();
                        });
}

// Takes the same steps as the normal end of BoardEnd, but at once and without asking about the
// tutorial.
void BoardView::SkipLevelEnd()
{
    View().OnBoardEnd();
    _comboHelper.HideCombo();
    View().OnLevelSuccess();
}

// The callback runs on every path: at once when nothing is to slide (moves off, few tiles left, or
// a move type without direction), otherwise after the slide animation. RemoveTileCallBack relies
// on this for its check for remaining matches.
void BoardView::Move(std::function<void()> callback)
{
    if (!_moveEnable || GetTotalTileNum() <= MoveMinTiles)
    {
        callback();
        return;
    }
    switch (GetMoveDir(_boardData.MoveType))
    {
    case ELevelMove::Top:
        MoveUp();
        break;
    case ELevelMove::Bottom:
        MoveDown();
        break;
    case ELevelMove::Left:
        MoveLeft();
        break;
    case ELevelMove::Right:
        MoveRight();
        break;
    default:
        callback();
        return;
    }
    _scheduler.Schedule(TileInstance::MoveAnimTime, std::move(callback));
}

// Turns the move type of the level into one direction. A sequence advances by one entry with each
// call, so this should be called once per move and not just to look.
ELevelMove BoardView::GetMoveDir(ELevelMove moveType)
{
    switch (moveType)
    {
    case ELevelMove::Sequence1:
    case ELevelMove::Sequence2:
    case ELevelMove::Sequence3:
        // The order is set up on the first move and kept until Init empties the list, so each new
        // board starts its sequence from the beginning.
        if (_moveSequenceList.empty())
        {
            if (moveType == ELevelMove::Sequence1)
                _moveSequenceList = {ELevelMove::Top, ELevelMove::Left, ELevelMove::Bottom,
                                     ELevelMove::Right};
            else if (moveType == ELevelMove::Sequence2)
                _moveSequenceList = {ELevelMove::Top, ELevelMove::Bottom, ELevelMove::Left,
                                     ELevelMove::Right};
            else
                _moveSequenceList = {ELevelMove::Top, ELevelMove::Right, ELevelMove::Bottom,
                                     ELevelMove::Left};
            _moveSequenceIndex = 0;
        }
        {
            const ELevelMove direction = _moveSequenceList[static_cast<size_t>(_moveSequenceIndex)];
            // Wraps around after the last entry: with four directions, index 3 gives (3 + 1) % 4 =
            // 0.
            _moveSequenceIndex = (_moveSequenceIndex + 1) % static_cast<int32_t>(_moveSequenceList.size());
            return direction;
        }
    case ELevelMove::Random:
        // The upper bound is left out, so this draws 1 to 4. The cast relies on ELevelMove holding
        // its four directions at those values.
        return static_cast<ELevelMove>(_random.Next(1, 5));
    default:
        return moveType;
    }
}

// Packs one line towards its starting cell, which must be the edge the tiles move to. For free,
// tile A, free, tile B: A takes the first cell, its old cell joins the queue ahead of the third,
// and B takes that second cell. The line ends as A, B, free, free.
void BoardView::SlideLine(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t count)
{
    // Free cells queue up in line order; each tile met takes the oldest free cell ahead of it,
    // so tiles keep their order along the line.
    _slideQueue.clear();
    size_t head = 0;
    for (int32_t step = 0; step < count; ++step, x += dx, y += dy)
    {
        BlockInstance* cell = _grid.GetBlock(x, y);
        if (!cell)
            continue;
        if (cell->State == BlockState::Match)
        {
            // A tile being removed stays where it is and nothing slides past it: moving it would
            // make its cell live again (and a rocket target).
            _slideQueue.clear();
            head = 0;
            continue;
        }
        if (cell->State == BlockState::None)
        {
            _slideQueue.push_back(cell);
            continue;
        }
        // Nothing moves while no free cell lies ahead, nor for a cell that holds no tile.
        if (head == _slideQueue.size() || !cell->BindTile)
            continue;
        BlockInstance* target = _slideQueue[head++];
        TileInstance* tile = cell->BindTile;
        tile->Attach(target);
        cell->UnBind();
        // The cell just left lies ahead of the tiles still to come, so it becomes a free cell for
        // them.
        _slideQueue.push_back(cell);
    }
}

// Must follow the last SlideLine of a move. The event goes out at the end, when cells and their
// states are final.
void BoardView::FinishMove()
{
    // A rocket target that slid keeps its protection on its new cell.
    for (TileInstance* target : _rocketTargets)
    {
        if (target->AttachBlock)
            target->AttachBlock->State = BlockState::Rocket;
    }
    VornFramework::EventMgr::Instance().Raise(EventMove{});
}

// The outermost ring of the grid is left out: with a height of 10, rows 1 to 8 take part. The walk
// starts at row 1, the edge the tiles move to.
void BoardView::MoveUp()
{
    for (int32_t x = 1; x <= _grid.Width() - 2; ++x)
        SlideLine(x, 1, 0, 1, _grid.Height() - 2);
    FinishMove();
}

// Starts at the far row and walks back, so the tiles nearest the bottom settle first.
void BoardView::MoveDown()
{
    for (int32_t x = 1; x <= _grid.Width() - 2; ++x)
        SlideLine(x, _grid.Height() - 2, 0, -1, _grid.Height() - 2);
    FinishMove();
}

void BoardView::MoveLeft()
{
    for (int32_t y = 1; y <= _grid.Height() - 2; ++y)
        SlideLine(1, y, 1, 0, _grid.Width() - 2);
    FinishMove();
}

// Mirrors MoveLeft: each row is walked from its right end.
void BoardView::MoveRight()
{
    for (int32_t y = 1; y <= _grid.Height() - 2; ++y)
        SlideLine(_grid.Width() - 2, y, -1, 0, _grid.Width() - 2);
    FinishMove();
}

// The tiles stay in _tileStore, so a removal or rocket flight still pending keeps valid pointers.
// It then finds no group in the table and stops.
void BoardView::RemoveAllTile()
{
    // Off the bus and back to the pool, as when the screen closes; then the table and cells go.
    PoolUnload();
    _tileDict.Clear();
    _rocketTargets.clear();
    for (BlockInstance& block : _grid.Blocks())
        block.UnBind();
}
} // namespace TileGamePlay
