#pragma once

#include <string_view>

namespace TileGamePlay
{
class BlockInstance;
class TileInstance;

// What a tile asks of its pooled view. The level screen implements it; the rules never need
// one, so a board without views (tests, tools) plays the same.
class ITileView
{
public:
    virtual ~ITileView() = default;

    virtual void Init(TileInstance& tile) = 0;
    virtual void SetSelect(bool isSelect) = 0;
    virtual void ShowTip() = 0;
    virtual void CancelTip() = 0;
    // Glides to the cell the tile is now attached to.
    virtual void MoveToTargetBlock(const BlockInstance& block, float time) = 0;
    virtual void ChangeTileStyle() = 0;
    virtual void SetMaskActive(bool isMaskActive) = 0;
    // The view's object is active (an inactive view is not handed back to the pool).
    virtual bool IsActive() const = 0;
    virtual void ReturnToPool() = 0;
    // Gift-box views play their opening and return themselves to the pool when it ends; the
    // board times the removal that follows.
    virtual bool OpenGift() { return false; }
};

// The pool "Tile": spawns the named template for a tile, under its cell's view.
class ITileViewPool
{
public:
    virtual ~ITileViewPool() = default;
    virtual ITileView* Spawn(std::string_view poolItemName, TileInstance& tile) = 0;
};
} // namespace TileGamePlay
