#pragma once

#include "VornFramework/Define/GameDefine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class EventShuffle;
class EventMove;
class EventChangeTileStyle;
class EventTileMaskActive;

namespace TileGamePlay
{
class BlockInstance;
class DelayScheduler;
class ITileView;
class ITileViewPool;

// What the board lends its tiles: where views come from and the clock that times removals.
// Either may be missing (a board without views; a tile made outside a board).
struct TileContext
{
    ITileViewPool* ViewPool = nullptr;
    DelayScheduler* Scheduler = nullptr;
};

// One picture piece on the board: its picture id, the cell it sits on, its pooled view and
// four capability flags.
class TileInstance
{
public:
    TileInstance() = default;
    virtual ~TileInstance();
    TileInstance(const TileInstance&) = delete;
    TileInstance& operator=(const TileInstance&) = delete;

    int32_t TileID = 0;
    BlockInstance* AttachBlock = nullptr;
    ITileView* View = nullptr;
    // Position in the owning board's tile store; the board's working lists key on it.
    int32_t BoardSlot = -1;

    virtual std::string ToString() const;

    virtual bool IsCanClick() const { return _isCanClick; }
    virtual void SetIsCanClick(bool value) { _isCanClick = value; }
    virtual bool IsCanShuffle() const { return _isCanShuffle; }
    virtual void SetIsCanShuffle(bool value) { _isCanShuffle = value; }
    virtual bool IsCanRefill() const { return _isCanRefill; }
    virtual void SetIsCanRefill(bool value) { _isCanRefill = value; }
    virtual bool IsCanMove() const { return _isCanMove; }
    virtual void SetIsCanMove(bool value) { _isCanMove = value; }

    virtual std::string_view PoolItemName() const { return GameDefine::PoolItem_TileView; }

    // Spawns the view (when the context has a pool) and subscribes the tile's handlers.
    virtual void CreateView();
    // Marks the cell as being removed, leaves the event bus, runs the callback (at once for
    // this kind) and returns the view to the pool.
    virtual void Remove(std::function<void()> callback);
    virtual void AddListener();
    virtual void RemoveListener();

    void Attach(BlockInstance* block);
    void UnAttach();

    void SetSelect(bool isSelect);
    void SetTileClickable(bool clickable) { SetIsCanClick(clickable); }
    void SetTileMask(bool isMaskActive);
    void ShowTip();
    void CancelTip();
    void MoveToAttchBlock(float time);

    void SetContext(const TileContext* context) { _context = context; }

    // Animation times of the tile views.
    static constexpr float ShuffleAnimTime = 0.3f;
    static constexpr float MoveAnimTime = 0.3f;

protected:
    void ReturnViewToPool();
    const TileContext* Context() const { return _context; }

private:
    void OnTileShuffle(const EventShuffle& e);
    void OnTileStyleChange(const EventChangeTileStyle& e);
    void OnTileMove(const EventMove& e);
    void OnTileMaskChange(const EventTileMaskActive& e);

    bool _isCanClick = true;
    bool _isCanShuffle = true;
    bool _isCanRefill = true;
    bool _isCanMove = true;
    bool _listening = false;
    const TileContext* _context = nullptr;
};
} // namespace TileGamePlay
