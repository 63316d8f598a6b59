#pragma once

#include <cstdint>

namespace TileGamePlay
{
// A cell coordinate of the padded grid: column x, row y (row 0 is the top row).
struct Vector2Int
{
    int32_t x = 0;
    int32_t y = 0;

    constexpr bool operator==(const Vector2Int&) const = default;
};
} // namespace TileGamePlay
