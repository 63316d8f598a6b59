/*
 * Turns raw 32-bit engine outputs into bounded integers and doubles; ranged draws go from Next
 * through Below, which may consume more than one output.
 */
#include "Vorn.Runtime/Utils/Random.h"

namespace Vorn
{
// Folds the high half into the low one so that all 64 seed bits count; distinct seeds can still
// coincide, as 0 and 0x100000001 both give 0.
Random::Random(uint64_t seed) : _engine(static_cast<uint32_t>(seed ^ (seed >> 32))) {}

uint32_t Random::Below(uint32_t bound)
{
    // Multiply-shift with rejection of the short last band (Lemire).
    uint64_t product = static_cast<uint64_t>(NextUInt32()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound)
    {
        // This is 2^32 mod bound through unsigned wraparound: for bound 6, 4294967290 % 6 = 4.
        uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
        while (low < threshold)
        {
            product = static_cast<uint64_t>(NextUInt32()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

int32_t Random::Next(int32_t minInclusive, int32_t maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Subtracted in 64 bits because the span can exceed int32_t: INT32_MIN to INT32_MAX gives
    // 4294967295.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + Below(span));
}

double Random::NextDouble()
{
    uint64_t high = NextUInt32() >> 5; // 27 bits
    uint64_t low = NextUInt32() >> 6;  // 26 bits
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}
} // namespace Vorn
