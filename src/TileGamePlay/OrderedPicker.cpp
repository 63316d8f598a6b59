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

// The index of set bit number rank (from 0) of bits, which has more than rank bits set.
size_t SelectBit(uint64_t bits, size_t rank)
{
    // Running totals per byte: byte i holds the bits set in bytes 0 .. i.
    const uint64_t totals = ByteCounts(bits) * 0x0101010101010101ull;
    size_t byte = 0;
    while (((totals >> (8 * byte)) & 0xff) <= rank)
        ++byte;
    if (byte > 0)
        rank -= (totals >> (8 * (byte - 1))) & 0xff;
    uint64_t inByte = (bits >> (8 * byte)) & 0xff;
    for (; rank > 0; --rank)
        inByte &= inByte - 1;
    return 8 * byte + static_cast<size_t>(__builtin_ctzll(inByte));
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
