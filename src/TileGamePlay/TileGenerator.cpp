/*
 * Creates plain tiles and completes those of derived generators in the same way: id, block
 * binding, one fewer to make, ownership to the caller.
 */
#include "TileGamePlay/TileGenerator.h"

#include "TileGamePlay/TileInstance.h"

namespace TileGamePlay
{
std::unique_ptr<TileInstance> TileGenerator::GenerateTile(BlockInstance* block)
{
    return Finish(std::make_unique<TileInstance>(), block);
}

std::unique_ptr<TileInstance> TileGenerator::Finish(std::unique_ptr<TileInstance> tile, BlockInstance* block)
{
    tile->TileID = TileID;
    tile->Attach(block);
    --TileNum;
    return tile;
}
} // namespace TileGamePlay
