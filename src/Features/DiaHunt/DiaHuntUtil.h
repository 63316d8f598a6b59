#pragma once

#include "TileGamePlay/DiaHuntItemType.h"

#include <cstdint>
#include <string>

// Hunt types and their item ids.
class DiaHuntUtil
{
public:
    // clover 90104, feather 90106; -1 for any other type.
    static int32_t GetItemID(DiaHuntItemType type);
    // The type of a hunt item id; start for any other id.
    static DiaHuntItemType GetItemType(int32_t itemID);
    // "clover", "feather"; the analytics currency names.
    static std::string GetCurrencyName(DiaHuntItemType type);
};
