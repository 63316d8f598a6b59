#pragma once

#include <cstdint>

namespace TileGamePlay
{
// A tile placed directly by a tutorial, on padded-grid cell (X, Y).
struct TileInfo
{
    TileInfo() = default;
    TileInfo(int32_t x, int32_t y, int32_t id, bool isShowMask) : X(x), Y(y), ID(id), IsShowMask(isShowMask)
    {
    }

    int32_t X = 0;
    int32_t Y = 0;
    int32_t ID = 0;
    bool IsShowMask = false;
};
} // namespace TileGamePlay
