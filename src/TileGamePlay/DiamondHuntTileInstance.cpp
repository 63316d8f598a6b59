#include "TileGamePlay/DiamondHuntTileInstance.h"

#include "TileGamePlay/BlockInstance.h"
#include "TileGamePlay/DelayScheduler.h"
#include "TileGamePlay/ITileView.h"

namespace TileGamePlay
{
void DiamondHuntTileInstance::Remove(std::function<void()> callback)
{
    if (AttachBlock)
        AttachBlock->State = BlockState::Match;
    RemoveListener();
    // The gift view animates and returns itself to the pool; without a gift view there is
    // nothing to show and the view goes back at once.
    if (!View || !View->OpenGift())
        ReturnViewToPool();
    if (!callback)
        return;
    const TileContext* context = Context();
    if (context && context->Scheduler)
        context->Scheduler->Schedule(GiftOpenTime, std::move(callback));
    else
        callback();
}
} // namespace TileGamePlay
