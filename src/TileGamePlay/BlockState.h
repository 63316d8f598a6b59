#pragma once

#include <cstdint>

namespace TileGamePlay
{
enum class BlockState : int32_t
{
    None = 0,   // empty; a path may pass
    Tile = 1,   // holds a tile
    Match = 2,  // its tile is being removed; a path may pass
    Rocket = 3, // its tile is the target of a flying rocket
};
} // namespace TileGamePlay
