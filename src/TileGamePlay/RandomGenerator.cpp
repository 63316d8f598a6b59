#include "TileGamePlay/RandomGenerator.h"

#include <chrono>

namespace TileGamePlay
{
int32_t RandomGenerator::Next(int32_t minInclusive, int32_t maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely: only draws below the largest multiple of the
    // range are used.
    const uint64_t limit = (uint64_t{1} << 32) / range * range;
    uint64_t draw = _engine();
    while (draw >= limit)
        draw = _engine();
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(draw % range));
}

double RandomGenerator::NextDouble()
{
    // 53 random bits, the full precision of a double.
    const uint64_t high = _engine() >> 5;
    const uint64_t low = _engine() >> 6;
    return (static_cast<double>(high) * 67108864.0 + static_cast<double>(low)) / 9007199254740992.0;
}

uint32_t RandomGenerator::FreshSeed()
{
    std::random_device device;
    const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return device() ^ static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32);
}
} // namespace TileGamePlay
