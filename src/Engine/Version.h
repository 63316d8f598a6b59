#pragma once

namespace Engine
{
// Name of the game as the window title, the data folder and the HTTP user agent use it.
inline constexpr const char* kGameName = "quorvelantix";
// The engine layer's own version, as the developer panel shows it.
inline constexpr const char* kEngineVersion = "1.0.0";
} // namespace Engine
