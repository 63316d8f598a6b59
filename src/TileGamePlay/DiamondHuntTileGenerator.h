#pragma once

#include "TileGamePlay/DiaHuntItemType.h"
#include "TileGamePlay/TileGenerator.h"

#include <string>

namespace TileGamePlay
{
class DiamondHuntTileGenerator : public TileGenerator
{
public:
    DiamondHuntTileGenerator() = default;
    DiamondHuntTileGenerator(int32_t tileNum, DiaHuntItemType diamondHuntType, std::string spineSkin);

    DiaHuntItemType DiamondHuntType = DiaHuntItemType::start;
    std::string SpineSkin;

    std::unique_ptr<TileInstance> GenerateTile(BlockInstance* block) override;

    // Item id of a hunt type: 90104 clover, 90106 feather, -1 for anything else.
    static int32_t ItemIdOf(DiaHuntItemType type);
};
} // namespace TileGamePlay
