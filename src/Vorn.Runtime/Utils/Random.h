#pragma once

#include <cstdint>
#include <random>

namespace Vorn
{
// A seeded pseudo-random generator whose draws are the same on every standard library: the
// engine is std::mt19937 (fully specified) and the range draws are written here instead of
// std::uniform_int_distribution, whose output differs between libraries.
class Random
{
public:
    explicit Random(uint64_t seed);

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int32_t Next(int32_t minInclusive, int32_t maxExclusive);
    // Uniform in [0, maxExclusive); 0 when maxExclusive is 0 or less.
    int32_t Next(int32_t maxExclusive) { return Next(0, maxExclusive); }
    // Uniform in [0, 1) with 53 random bits.
    double NextDouble();

    // One raw 32-bit output of the engine.
    uint32_t NextUInt32() { return static_cast<uint32_t>(_engine()); }

private:
    // Uniform in [0, bound) for bound > 0, without modulo bias.
    uint32_t Below(uint32_t bound);

    std::mt19937 _engine;
};
} // namespace Vorn
