#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TileGamePlay
{
// Takes items out of a list of n by their position among the items still in it, as erasing from
// a vector would, without moving the rest: a bit per item still in and a count per word of them.
class OrderedPicker
{
public:
    void Reset(size_t count);
    int32_t Left() const { return static_cast<int32_t>(_left); }
    // The original index of the item at position among those left; it is taken out.
    size_t Take(size_t position);
    // Calls f with the original index of every item left, in order.
    template <class F> void ForEachLeft(F&& f) const
    {
        for (size_t w = 0; w < _bits.size(); ++w)
        {
            for (uint64_t bits = _bits[w]; bits != 0; bits &= bits - 1)
                f(w * 64 + static_cast<size_t>(__builtin_ctzll(bits)));
        }
    }

private:
    std::vector<uint64_t> _bits;
    // Items still in, per word of bits.
    std::vector<uint8_t> _counts;
    size_t _left = 0;
};
} // namespace TileGamePlay
