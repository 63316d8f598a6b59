#pragma once

#include "TileGamePlay/LevelEnums.h"

namespace TileGamePlay
{
// The developer tile override: when on, every level is set up with CheatTileCategory's pictures.
// The developer tools switch it; it is off otherwise.
struct MainCategory_GameInfo
{
    static inline bool IsOpenTileCheat = false;
    static inline ETileCategory CheatTileCategory = ETileCategory::None;
};
} // namespace TileGamePlay
