#pragma once

#include "TileGamePlay/EMatchRemoveEffect.h"

#include <cstdint>
#include <string_view>

namespace TileGamePlay
{
class BlockInstance;
class BoardView;
class TileInstance;

// How the board's rules reach the level screen: drawing, sounds, the level flow. Every hook has
// an empty default, so a board without a screen (tests, tools) plays the same rules. Paths and
// cells are given as cells of the padded grid; the screen turns them into positions.
class IBoardViewListener
{
public:
    virtual ~IBoardViewListener() = default;

    // The board is built and its tile views exist (a first build or a restart).
    virtual void OnBoardBuilt(BoardView&, bool /*restart*/) {}
    virtual void PlaySound(std::string_view /*clip*/) {}

    // Selection frame on the selected tile, or hidden.
    virtual void ShowSelectEffect(TileInstance&) {}
    virtual void HideSelectEffect() {}

    // A matched pair: lines, leg numbers and flying stars of the path just recorded
    // (TileMatchHelper's lists); each star adds the whole part of starMul to the shown count.
    virtual void PlayMatchEffect(double /*starMul*/) {}
    // The shown star count catches up with the earned stars (end of a match effect).
    virtual void SyncStarCount(int32_t /*starCount*/) {}
    // The star count changed without an effect (gift box, rocket hit on a gift box).
    virtual void RefreshStarCount() {}
    virtual void PlayRocketLineEffect() {}
    // Two stars from the rocket targets to the counter.
    virtual void PlayRocketHitStars(TileInstance& /*target1*/, TileInstance& /*target2*/) {}
    // A pair of the same picture that cannot be joined: report, sound, shake, haptic.
    virtual void OnTileMatchFailed(TileInstance& /*tile1*/, TileInstance& /*tile2*/) {}

    virtual void ShowRemoveEffect(const BlockInstance& /*cell1*/, const BlockInstance& /*cell2*/,
                                  EMatchRemoveEffect)
    {
    }
    // The butterfly of the Butterfly category.
    virtual void ShowButterfly(int32_t /*tileID*/, const BlockInstance& /*cell*/) {}
    // Two rockets fly from the rocket pair's cells to the targets; they land after the board's
    // rocket flight time.
    virtual void FireRockets(const BlockInstance& /*from1*/, const BlockInstance& /*from2*/,
                             TileInstance& /*target1*/, TileInstance& /*target2*/, TileInstance& /*rocket*/)
    {
    }
    // A gift-box pair opened: the item flies to the event counter and is counted for the level.
    virtual void CollectHuntPair(TileInstance& /*tile1*/, TileInstance& /*tile2*/) {}
    // Every removed pair on level 2 restarts the tutorial's automatic hint.
    virtual void OnTutorialMatchReset() {}

    // The hint path (TileMatchHelper's lists) on, or off.
    virtual void ShowTipPath() {}
    virtual void HideTipPath() {}

    // The level flow's tutorial state; a board with an unfinished tutorial does not end the level.
    virtual bool IsTutorialFinished() const { return true; }
    // The board is empty: views back to their pools, no more input.
    virtual void OnBoardEnd() {}
    virtual void OnLevelSuccess() {}
};
} // namespace TileGamePlay
