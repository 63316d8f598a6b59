#pragma once

#include <cstdint>
#include <optional>

namespace Vorn
{
// The wall clock every time stamp of the SDK and the game is read from. Tests pin it and step it
// by hand, so that windows, stamps and log file names never depend on the real time.
class WallClock
{
public:
    // Unix time in milliseconds (UTC).
    static int64_t NowMilliseconds();
    // Unix time in whole seconds (UTC).
    static int64_t NowSeconds();

    // Pins the clock at a Unix time in milliseconds; nullopt returns to the system clock.
    static void SetFixed(std::optional<int64_t> unixMilliseconds);
    // Moves a pinned clock forwards (or backwards with a negative step); no effect when unpinned.
    static void Advance(int64_t milliseconds);
    static bool IsFixed();
};
} // namespace Vorn
