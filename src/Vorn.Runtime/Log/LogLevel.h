#pragma once

#include <cstdint>

namespace Vorn
{
// A line of a severity is written when the current level is at least the severity's value.
enum class LogLevel : int32_t
{
    None = 0,
    Exception = 1,
    Error = 2,
    Warning = 3,
    Info = 4,
    Max = 5,
};
} // namespace Vorn
