/*
 * Makes rocket tiles by passing a new RocketTileInstance through the base class's Finish; both
 * constructors set the rocket id, and the default one leaves TileNum at 0.
 */
#pragma once

#include "TileGamePlay/RocketTileInstance.h"
#include "TileGamePlay/TileGenerator.h"

namespace TileGamePlay
{
class RocketTileGenerator : public TileGenerator
{
public:
    RocketTileGenerator() { TileID = RocketTileInstance::RocketTileID; }
    explicit RocketTileGenerator(int32_t tileNum) : TileGenerator(RocketTileInstance::RocketTileID, tileNum)
    {
    }

    std::unique_ptr<TileInstance> GenerateTile(BlockInstance* block) override
    {
        return Finish(std::make_unique<RocketTileInstance>(), block);
    }
};
} // namespace TileGamePlay
