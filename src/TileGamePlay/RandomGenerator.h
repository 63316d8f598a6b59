#pragma once

#include <cstdint>
#include <random>

namespace TileGamePlay
{
// The board's pseudo-random source. Range draws are written out here instead of using the
// standard distributions, whose results differ between standard libraries: one seed must give
// the same board everywhere.
class RandomGenerator
{
public:
    explicit RandomGenerator(uint32_t seed = 5489u) : _engine(seed) {}

    void Seed(uint32_t seed) { _engine.seed(seed); }

    // Uniform integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
    int32_t Next(int32_t minInclusive, int32_t maxExclusive);
    // Uniform real in [0, 1).
    double NextDouble();

    // A seed for a freshly seeded generator (one not tied to the level's sequence).
    static uint32_t FreshSeed();

private:
    std::mt19937 _engine;
};
} // namespace TileGamePlay
