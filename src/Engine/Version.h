#pragma once

namespace Engine
{
// Name of the game as the window title, the data folder and the HTTP user agent use it.
inline constexpr const char* kGameName = "quorvelantix";
} // namespace Engine
