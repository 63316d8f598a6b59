#include "TileGamePlay/DiamondHuntTileGenerator.h"

#include "TileGamePlay/DiamondHuntTileInstance.h"

namespace TileGamePlay
{
DiamondHuntTileGenerator::DiamondHuntTileGenerator(int32_t tileNum, DiaHuntItemType diamondHuntType,
                                                   std::string spineSkin)
    : TileGenerator(ItemIdOf(diamondHuntType), tileNum), DiamondHuntType(diamondHuntType),
      SpineSkin(std::move(spineSkin))
{
}

std::unique_ptr<TileInstance> DiamondHuntTileGenerator::GenerateTile(BlockInstance* block)
{
    auto tile = std::make_unique<DiamondHuntTileInstance>();
    tile->SpineSkin = SpineSkin;
    return Finish(std::move(tile), block);
}

int32_t DiamondHuntTileGenerator::ItemIdOf(DiaHuntItemType type)
{
    switch (type)
    {
    case DiaHuntItemType::clover:
        return 90104;
    case DiaHuntItemType::feather:
        return 90106;
    default:
        return -1;
    }
}
} // namespace TileGamePlay
