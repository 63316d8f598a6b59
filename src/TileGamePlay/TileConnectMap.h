#pragma once

#include "TileGamePlay/Vector2Int.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TileGamePlay
{
class BoardGrid;

// A snapshot of one board state for answering many "can these two cells connect" questions
// quickly: for every cell it keeps how many passable cells follow it in each direction, so a
// straight leg is one lookup and a two-turn path one walk along the overlap of the two cells'
// reachable rows or columns. Gives the same answer as TileMatchHelper::IsTileMatch in Check mode;
// the board uses it wherever only the answer counts (pair counting, stuck test, auto-play).
class TileConnectMap
{
public:
    // Takes the grid's current cell states; buffers are reused between builds.
    void Build(const BoardGrid& grid);

    // Whether the grid's cells are passable exactly where they were at the last Build.
    bool HasSameCells(const BoardGrid& grid) const;

    bool IsConnected(Vector2Int a, Vector2Int b) const;
    // Every blocked cell that IsConnected(cell, it) accepts, as grid indices in ascending order.
    // seen is scratch of at least one entry per cell, all below stamp on entry.
    void CollectPartners(int32_t cell, std::vector<int32_t>& out, std::vector<uint32_t>& seen,
                         uint32_t stamp) const;
    int32_t CellCount() const { return _width * _height; }
    bool IsPassableCell(int32_t cell) const { return _pass[static_cast<size_t>(cell)] != 0; }

private:
    size_t At(int32_t x, int32_t y) const { return static_cast<size_t>(x + y * _width); }
    bool Passable(int32_t x, int32_t y) const { return _pass[At(x, y)] != 0; }
    // Every cell strictly between the two is passable.
    bool RowClear(int32_t y, int32_t x1, int32_t x2) const;
    bool ColumnClear(int32_t x, int32_t y1, int32_t y2) const;

    int32_t _width = 0;
    int32_t _height = 0;
    std::vector<uint8_t> _pass;
    std::vector<int16_t> _left;
    std::vector<int16_t> _right;
    std::vector<int16_t> _up;
    std::vector<int16_t> _down;
};
} // namespace TileGamePlay
