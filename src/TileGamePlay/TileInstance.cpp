/*
 * Ties a tile to its block, its pooled view and the event bus. CreateView spawns the view and
 * subscribes the handlers; from then on events move, restyle or mask the view until Remove or the
 * destructor unsubscribes the tile. View calls are skipped while there is no view, so a tile also
 * works on a board without a pool.
 */
#include "TileGamePlay/TileInstance.h"

#include "TileGamePlay/BlockInstance.h"
#include "TileGamePlay/ITileView.h"
#include "VornFramework/Event/EventMgr.h"

#include <fmt/format.h>

namespace TileGamePlay
{
using VornFramework::EventMgr;

TileInstance::~TileInstance()
{
    // A dropped tile must never hear a later event.
    TileInstance::RemoveListener();
}

std::string TileInstance::ToString() const
{
    if (!AttachBlock)
        return "[x:,y:]";
    return fmt::format("[x:{},y:{}]", AttachBlock->Coordinate.x, AttachBlock->Coordinate.y);
}

void TileInstance::CreateView()
{
    if (_context && _context->ViewPool)
        View = _context->ViewPool->Spawn(PoolItemName(), *this);
    if (View)
        View->Init(*this);
    AddListener();
}

void TileInstance::AddListener()
{
    // Each handler is subscribed only when its flag holds now; later flag changes keep the
    // subscriptions as they are.
    auto& bus = EventMgr::Instance();
    if (IsCanShuffle())
        bus.AddListener(this, &TileInstance::OnTileShuffle);
    // A rocket returns false here, so it never hears a style change and keeps its picture.
    if (IsCanRefill())
        bus.AddListener(this, &TileInstance::OnTileStyleChange);
    if (IsCanMove())
        bus.AddListener(this, &TileInstance::OnTileMove);
    bus.AddListener(this, &TileInstance::OnTileMaskChange);
    _listening = true;
}

void TileInstance::RemoveListener()
{
    // Only AddListener subscribes; a tile that never did has nothing to take back.
    if (!_listening)
        return;
    auto& bus = EventMgr::Instance();
    bus.RemoveListener(this, &TileInstance::OnTileShuffle);
    bus.RemoveListener(this, &TileInstance::OnTileStyleChange);
    bus.RemoveListener(this, &TileInstance::OnTileMove);
    bus.RemoveListener(this, &TileInstance::OnTileMaskChange);
    _listening = false;
}

void TileInstance::Remove(std::function<void()> callback)
{
    // The order matters: the cell is already marked and the tile off the bus when the callback
    // runs, while the view goes back to the pool only afterwards.
    if (AttachBlock)
        AttachBlock->State = BlockState::Match;
    RemoveListener();
    if (callback)
        callback();
    ReturnViewToPool();
}

void TileInstance::ReturnViewToPool()
{
    // The view keeps its value: the pool decides when it is reused.
    if (View && View->IsActive())
        View->ReturnToPool();
}

void TileInstance::Attach(BlockInstance* block)
{
    AttachBlock = block;
    if (block)
        block->Bind(this);
}

void TileInstance::UnAttach()
{
    if (!AttachBlock)
        return;
    // The block is released through the pointer, so the pointer is cleared last.
    AttachBlock->UnBind();
    AttachBlock = nullptr;
}

void TileInstance::SetSelect(bool isSelect)
{
    if (View)
        View->SetSelect(isSelect);
}

void TileInstance::SetTileMask(bool isMaskActive)
{
    if (View)
        View->SetMaskActive(isMaskActive);
    // Mask and clicks go together: showing the mask turns clicking off, and hiding it turns
    // clicking on whatever the flag was before.
    SetIsCanClick(!isMaskActive);
}

void TileInstance::ShowTip()
{
    if (View)
        View->ShowTip();
}

void TileInstance::CancelTip()
{
    if (View)
        View->CancelTip();
}

void TileInstance::MoveToAttchBlock(float time)
{
    if (View && AttachBlock)
        View->MoveToTargetBlock(*AttachBlock, time);
}

void TileInstance::OnTileShuffle(const EventShuffle&)
{
    // The view heads for the block attached at this moment, so tiles must have their new blocks
    // before the event is raised.
    MoveToAttchBlock(ShuffleAnimTime);
}

void TileInstance::OnTileStyleChange(const EventChangeTileStyle&)
{
    if (View)
        View->ChangeTileStyle();
}

void TileInstance::OnTileMove(const EventMove&)
{
    MoveToAttchBlock(MoveAnimTime);
}

void TileInstance::OnTileMaskChange(const EventTileMaskActive& e)
{
    SetTileMask(e.IsMaskActive);
}
} // namespace TileGamePlay
