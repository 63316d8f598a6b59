/*
 * Packs the partner lists of all cells into one flat array; a cell's run lies between its own
 * offset and the next one. Before Build every lookup yields an empty span, and a later Build
 * invalidates spans handed out earlier.
 */
#include "TileGamePlay/TilePartnerTable.h"

#include "TileGamePlay/TileConnectMap.h"

#include <algorithm>

namespace TileGamePlay
{
void TilePartnerTable::Build(const TileConnectMap& map)
{
    const int32_t cells = map.CellCount();
    _offsets.assign(static_cast<size_t>(cells) + 1, 0);
    _partners.clear();
    if (_seen.size() < static_cast<size_t>(cells))
        _seen.assign(static_cast<size_t>(cells), 0);
    for (int32_t cell = 0; cell < cells; ++cell)
    {
        if (map.IsPassableCell(cell))
        {
            // A passable cell still needs its end offset: left at 0, its range would end before it
            // began once earlier cells had partners.
            _offsets[static_cast<size_t>(cell) + 1] = static_cast<int32_t>(_partners.size());
            continue;
        }
        // A new stamp outdates all marks without clearing the array; only on wrap to 0, the
        // unmarked value, are they wiped.
        if (++_stamp == 0)
        {
            std::fill(_seen.begin(), _seen.end(), 0);
            _stamp = 1;
        }
        map.CollectPartners(cell, _scratch, _seen, _stamp);
        _partners.insert(_partners.end(), _scratch.begin(), _scratch.end());
        _offsets[static_cast<size_t>(cell) + 1] = static_cast<int32_t>(_partners.size());
    }
}

std::span<const int32_t> TilePartnerTable::Partners(int32_t cell) const
{
    if (cell < 0 || static_cast<size_t>(cell) + 1 >= _offsets.size())
        return {};
    const auto begin = static_cast<size_t>(_offsets[static_cast<size_t>(cell)]);
    const auto end = static_cast<size_t>(_offsets[static_cast<size_t>(cell) + 1]);
    return {_partners.data() + begin, end - begin};
}
} // namespace TileGamePlay
