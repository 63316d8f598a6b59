#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace TileGamePlay
{
class TileConnectMap;

// For one board state, every blocked cell's partners: the cells a path of the map joins it to.
// Counting the connectable pairs of a picture then walks each tile's few partners instead of
// testing it against every other tile of that picture. A shuffle only swaps tiles between
// blocked cells, so one table serves every count of an arrangement or shuffle run.
class TilePartnerTable
{
public:
    void Build(const TileConnectMap& map);
    std::span<const int32_t> Partners(int32_t cell) const;
    // Partners of all cells together.
    size_t EntryCount() const { return _partners.size(); }

private:
    std::vector<int32_t> _offsets;
    std::vector<int32_t> _partners;
    std::vector<uint32_t> _seen;
    std::vector<int32_t> _scratch;
    uint32_t _stamp = 0;
};
} // namespace TileGamePlay
