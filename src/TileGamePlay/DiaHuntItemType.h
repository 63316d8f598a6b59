#pragma once

#include <cstdint>

// Item types of the collection event; only clover and feather are hunt types, start and end
// bound the range.
enum class DiaHuntItemType : int32_t
{
    start = 0,
    clover = 1,
    feather = 2,
    end = 3,
};
