#pragma once

#include <cstdint>

namespace VornFramework::UIModule
{
// How a view comes in.
enum class EViewShow : uint8_t
{
    None = 0,
    Fade = 1,
    Scale = 2,
    MoveFade = 3,
};

// How a view goes out; the same values as EViewShow.
enum class EViewClose : uint8_t
{
    None = 0,
    Fade = 1,
    Scale = 2,
    MoveFade = 3,
};
} // namespace VornFramework::UIModule
