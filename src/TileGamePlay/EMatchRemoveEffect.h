#pragma once

#include <cstdint>

namespace TileGamePlay
{
enum class EMatchRemoveEffect : int32_t
{
    Normal = 0, // the board's two match particle effects
    Rocket = 1, // the two rocket-hit particle effects
};
} // namespace TileGamePlay
