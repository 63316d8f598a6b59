#include "TileGamePlay/OrderedPicker.h"

namespace TileGamePlay
{
namespace
{
// Per byte of x, how many of its bits are set (the count of byte i in byte i).
uint64_t ByteCounts(uint64_t x)
{
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    return (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
}

// Per byte value, the index of its set bit number r (from 0), for r below its bit count.
struct InByteSelect
{
    uint8_t index[256][8] = {};
    constexpr InByteSelect()
    {
        for (int value = 0; value < 256; ++value)
        {
            int rank = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (value & (1 << bit))
                    index[value][rank++] = static_cast<uint8_t>(bit);
        }
    }
};
constexpr InByteSelect kInByteSelect;

// The index of set bit number rank (from 0) of bits, which has more than rank bits set.
size_t SelectBit(uint64_t bits, size_t rank)
{
    // Running totals per byte: byte i holds the bits set in bytes 0 .. i (at most 64).
    const uint64_t totals = ByteCounts(bits) * 0x0101010101010101ull;
    // Per byte, 0x80 + rank - total keeps its top bit exactly where total <= rank (no byte borrows
    // from the next): the bytes before the one holding the bit.
    const uint64_t below = ((0x80ull | rank) * 0x0101010101010101ull - totals) & 0x8080808080808080ull;
    const auto byte = static_cast<size_t>(((below >> 7) * 0x0101010101010101ull) >> 56);
    if (byte > 0)
        rank -= (totals >> (8 * (byte - 1))) & 0xff;
    return 8 * byte + kInByteSelect.index[(bits >> (8 * byte)) & 0xff][rank];
}
} // namespace

void OrderedPicker::Reset(size_t count)
{
    const size_t words = (count + 63) / 64;
    _bits.assign(words, ~uint64_t{0});
    _counts.assign(words, 64);
    if (count % 64 != 0)
    {
        _bits.back() = (uint64_t{1} << (count % 64)) - 1;
        _counts.back() = static_cast<uint8_t>(count % 64);
    }
    _left = count;
}

size_t OrderedPicker::Take(size_t position)
{
    size_t word = 0;
    while (position >= _counts[word])
        position -= _counts[word++];
    const size_t bit = SelectBit(_bits[word], position);
    _bits[word] &= ~(uint64_t{1} << bit);
    --_counts[word];
    --_left;
    return word * 64 + bit;
}
} // namespace TileGamePlay
