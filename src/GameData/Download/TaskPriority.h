#pragma once

#include <cstdint>

namespace VornFramework
{
// Download queue priority; a lower value is served first.
enum class TaskPriority : int32_t
{
    Top = 0,
    High = 1,
    Medium = 2,
    Low = 3,
};
} // namespace VornFramework
