#pragma once

#include <cstdint>

namespace Vorn::Vibration
{
enum class VibrationStyle : int32_t
{
    Success = 0,
    Warning = 1,
    Error = 2,
    Light = 3,
    Medium = 4,
    Heavy = 5,
    Double = 6,
    Selection = 7,
    Custom = 8,
};

// Only Vibrate is ever sent.
enum class VibrationCommand : int32_t
{
    Vibrate = 0,
    Cancel = 1,
};

// The names as written in the enumerations ("Light", "Vibrate").
const char* ToString(VibrationStyle style);
const char* ToString(VibrationCommand command);
} // namespace Vorn::Vibration
