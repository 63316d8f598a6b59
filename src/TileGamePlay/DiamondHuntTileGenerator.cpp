/*
 * Makes the gift-box tiles of one hunt type, giving each the generator's skin before the base
 * class's Finish takes it over.
 */
#include "TileGamePlay/DiamondHuntTileGenerator.h"

#include "TileGamePlay/DiamondHuntTileInstance.h"
#include "VornFramework/Define/GameDefine.h"

namespace TileGamePlay
{
// ItemIdOf is static, so it can supply the base class's id before this object's own members exist.
DiamondHuntTileGenerator::DiamondHuntTileGenerator(int32_t tileNum, DiaHuntItemType diamondHuntType,
                                                   std::string spineSkin)
    : TileGenerator(ItemIdOf(diamondHuntType), tileNum), DiamondHuntType(diamondHuntType),
      SpineSkin(std::move(spineSkin))
{
}

std::unique_ptr<TileInstance> DiamondHuntTileGenerator::GenerateTile(BlockInstance* block)
{
    auto tile = std::make_unique<DiamondHuntTileInstance>();
    // Copied rather than moved, so the generator still has the skin for its next tile.
    tile->SpineSkin = SpineSkin;
    return Finish(std::move(tile), block);
}

int32_t DiamondHuntTileGenerator::ItemIdOf(DiaHuntItemType type)
{
    switch (type)
    {
    case DiaHuntItemType::clover:
        return GameDefine::ItemDiaHuntClover;
    case DiaHuntItemType::feather:
        return GameDefine::ItemDiaHuntFeather;
    default:
        return -1;
    }
}
} // namespace TileGamePlay
