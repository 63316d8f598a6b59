#pragma once

#include <cstdint>

namespace TileGamePlay
{
enum class EMatchType : int32_t
{
    Check = 0,  // answer only
    Remove = 1, // answer and record the path for the removal effect
    Tip = 2,    // answer and record the path for the hint
};
} // namespace TileGamePlay
