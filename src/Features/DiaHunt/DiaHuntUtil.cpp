/*
 * Maps hunt types to item ids, back again and to analytics names, answering input without a match
 * with a fallback value instead of an error.
 */
#include "Features/DiaHunt/DiaHuntUtil.h"

#include "TileGamePlay/DiamondHuntTileGenerator.h"
#include "VornFramework/Define/GameDefine.h"

int32_t DiaHuntUtil::GetItemID(DiaHuntItemType type)
{
    return TileGamePlay::DiamondHuntTileGenerator::ItemIdOf(type);
}

DiaHuntItemType DiaHuntUtil::GetItemType(int32_t itemID)
{
    if (itemID == GameDefine::ItemDiaHuntClover)
        return DiaHuntItemType::clover;
    if (itemID == GameDefine::ItemDiaHuntFeather)
        return DiaHuntItemType::feather;
    // start serves as the no-match answer, which lets a caller tell other items from hunt items.
    return DiaHuntItemType::start;
}

std::string DiaHuntUtil::GetCurrencyName(DiaHuntItemType type)
{
    switch (type)
    {
    case DiaHuntItemType::clover:
        return "clover";
    case DiaHuntItemType::feather:
        return "feather";
    case DiaHuntItemType::end:
        return "end";
    default:
        return "start";
    }
}
