#pragma once

namespace Engine
{
// Name of the game as the window title and data folder use it.
inline constexpr const char* kGameName = "quorvelantix";
} // namespace Engine
