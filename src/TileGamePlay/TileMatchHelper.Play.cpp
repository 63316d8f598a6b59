// Selection, scoring and the hint state of TileMatchHelper.
#include "TileGamePlay/BlockInstance.h"
#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/DiamondHuntTileInstance.h"
#include "TileGamePlay/IBoardViewListener.h"
#include "TileGamePlay/LevelStatistics.h"
#include "TileGamePlay/RocketTileInstance.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Event/EventMgr.h"

#include <cmath>

namespace TileGamePlay
{
namespace
{
// Falls back to one shared default listener when there is no board, so callers can use the result
// without a null test.
IBoardViewListener& ViewOf(BoardView* board)
{
    static IBoardViewListener none;
    return board ? board->View() : none;
}

// Fractions are cut off, not rounded: 1.5 times 5 cells is 7.5 and gives 7 stars.
int32_t Stars(double mul, size_t cells)
{
    return static_cast<int32_t>(std::trunc(mul * static_cast<double>(cells)));
}
} // namespace

void TileMatchHelper::Init(BoardView& boardView, int32_t width, int32_t height)
{
    _boardView = &boardView;
    _grid = &boardView.Grid();
    Width = width;
    Height = height;
    IsShowStar = true;
    IsShowNode = true;
    IsShowLine = true;
    // The numbered legs teach the first level only.
    IsShowLineNumber = boardView.LevelNumber() == 1;
    LineFadeTime = EffectTiming.LineFadeTime;
    // Both calls reach into tiles still selected or tipped, so those must be alive here. They come
    // after _boardView is set because they report to its listener.
    ClearSelectTile();
    CancelTip();
}

void TileMatchHelper::Release(const BoardView& boardView)
{
    // If another board has already called Init, a late Release from the old one must not wipe the
    // new state.
    if (_boardView != &boardView)
        return;
    _boardView = nullptr;
    _grid = nullptr;
    // The pointers are dropped without calling the tiles, unlike in ClearSelectTile and CancelTip.
    _selectTile1 = nullptr;
    _selectTile2 = nullptr;
    _tipTile1 = nullptr;
    _tipTile2 = nullptr;
    IsTiping = false;
}

int32_t TileMatchHelper::LevelNumber()
{
    return _boardView ? _boardView->LevelNumber() : 0;
}

void TileMatchHelper::Select(TileInstance* tile)
{
    if (!tile)
        return;
    // Equal ids make a second pick; anything else replaces the first. Picking ids 5, 7, 7 drops
    // the 5, selects the first 7, and tests the two 7s against each other.
    if (_selectTile1 && _selectTile1->TileID == tile->TileID)
    {
        if (_selectTile1 == tile)
            return;
        _selectTile2 = tile;
        CheckTileMatch(_selectTile1, _selectTile2, _selectTile1->TileID);
        // Runs whether or not the pair matched, and calls SetSelect on tiles still selected, so a
        // matched tile must outlive CheckTileMatch.
        ClearSelectTile();
        return;
    }
    if (_selectTile1)
        _selectTile1->SetSelect(false);
    _selectTile1 = tile;
    tile->SetSelect(true);
    IBoardViewListener& view = ViewOf(_boardView);
    view.ShowSelectEffect(*tile);
    view.PlaySound(GameDefine::Sound_SelectTile);
    VornFramework::EventMgr::Instance().Raise(EventTileSelect{});
}

void TileMatchHelper::ClearSelectTile()
{
    if (_selectTile1)
        _selectTile1->SetSelect(false);
    if (_selectTile2)
        _selectTile2->SetSelect(false);
    _selectTile1 = nullptr;
    _selectTile2 = nullptr;
    ViewOf(_boardView).HideSelectEffect();
}

void TileMatchHelper::CheckTileMatch(TileInstance* tile1, TileInstance* tile2, int32_t matchID)
{
    CancelTip();
    auto& bus = VornFramework::EventMgr::Instance();
    // Raised before any test, so listeners hear of failed attempts too.
    bus.Raise(EventTileStartMatch{});
    BoardView* board = _boardView;
    IBoardViewListener& view = ViewOf(board);
    if (!board || !tile1 || !tile2)
        return;
    // Remove mode records the path as well as testing it; the star count below is taken from that
    // record.
    if (!IsTileMatch(tile1->AttachBlock, tile2->AttachBlock, EMatchType::Remove))
    {
        view.OnTileMatchFailed(*tile1, *tile2);
        view.PlaySound(GameDefine::Sound_Invalid);
        if (LevelNumber() == 1)
            bus.Raise(EventTileMatchError{});
        return;
    }
    // A matched tile must not be picked again while its removal is under way.
    tile1->SetIsCanClick(false);
    tile2->SetIsCanClick(false);
    // Both end cells count and each corner counts once: a straight pair with three cells between
    // gives 5.
    const size_t cells = _starList.size();
    if (LevelNumber() == 1)
    {
        // Level 1 gives one star per path cell, without the combo factor, and leaves StarMul
        // unchanged.
        LevelStatistics::StarCount += static_cast<int32_t>(cells);
    }
    else
    {
        const double mul = board->GetComboHelper().Combo();
        LevelStatistics::StarMul = mul;
        LevelStatistics::StarCount += Stars(mul, cells);
    }

    if (dynamic_cast<DiamondHuntTileInstance*>(tile1))
    {
        view.RefreshStarCount();
    }
    else if (dynamic_cast<RocketTileInstance*>(tile1) && board->GetTotalTileNum() > 2)
    {
        view.PlayRocketLineEffect();
    }
    else
    {
        board->GetComboHelper().PlayComboSound();
        view.PlaySound(GameDefine::Sound_Connect);
        view.PlayMatchEffect(LevelStatistics::StarMul);
        // Each match keeps its own star count and syncs it when its own effect has ended.
        const int32_t kept = LevelStatistics::StarCount;
        const double effectTime = LineFadeTime + EffectTiming.StarFlyTime + EffectTiming.StarDelayEnd;
        // The callback looks up _boardView when it runs, not now. If the board has been released
        // by then, the default listener gets the sync, while ShowStarCount and the event still go
        // through.
        board->Scheduler().Schedule(effectTime,
                                    [kept]
                                    {
                                        LevelStatistics::ShowStarCount = kept;
                                        ViewOf(_boardView).SyncStarCount(kept);
                                        VornFramework::EventMgr::Instance().Raise(EventTileMatch{});
                                    });
    }
    // Comes last, because the type tests and effects above still need the tiles.
    board->MatchRemoveTile(tile1, tile2, matchID, EMatchRemoveEffect::Normal);
}

void TileMatchHelper::RocketMatchTile(TileInstance* target1, TileInstance* target2)
{
    CancelTip();
    BoardView* board = _boardView;
    if (!board || !target1 || !target2)
        return;
    IBoardViewListener& view = ViewOf(board);
    const double mul = board->GetComboHelper().Combo();
    // A rocket hit has no connecting path and none is checked, so it scores as two cells: a factor
    // of 1.5 gives 3 stars, 1.3 gives 2.
    LevelStatistics::StarCount += Stars(mul, 2);
    if (dynamic_cast<DiamondHuntTileInstance*>(target1))
        view.RefreshStarCount();
    else if (dynamic_cast<RocketTileInstance*>(target1))
        view.PlayRocketLineEffect();
    else if (IsShowStar)
        view.PlayRocketHitStars(*target1, *target2);
    board->MatchRemoveTile(target1, target2, target1->TileID, EMatchRemoveEffect::Rocket);
}

void TileMatchHelper::ShowTipTile(const BlockInstance* block1, const BlockInstance* block2)
{
    CancelTip();
    if (!block1 || !block2)
        return;
    // A block may hold no tile; that side then simply shows no tip.
    _tipTile1 = block1->BindTile;
    _tipTile2 = block2->BindTile;
    if (_tipTile1)
        _tipTile1->ShowTip();
    if (_tipTile2)
        _tipTile2->ShowTip();
    ViewOf(_boardView).ShowTipPath();
    // Set even if neither block holds a tile, because the path has been shown and CancelTip hides
    // it only while this flag is true.
    IsTiping = true;
}

void TileMatchHelper::CancelTip()
{
    if (_tipTile1)
        _tipTile1->CancelTip();
    if (_tipTile2)
        _tipTile2->CancelTip();
    // With the pointers and the flag cleared, a repeated call does nothing.
    _tipTile1 = nullptr;
    _tipTile2 = nullptr;
    if (IsTiping)
        ViewOf(_boardView).HideTipPath();
    IsTiping = false;
}
} // namespace TileGamePlay
