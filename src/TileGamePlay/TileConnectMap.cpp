/*
 * Answers whether two cells can be joined by a path of at most two turns, working from run lengths
 * instead of walking the board. Build turns the grid into passable flags and four counts per cell,
 * and the queries read only that snapshot, so Build has to run first and again once HasSameCells
 * returns false. CollectPartners gathers likely end cells from the same counts and lets
 * IsConnected accept or reject them.
 */
#include "TileGamePlay/TileConnectMap.h"

#include "TileGamePlay/BoardGrid.h"

#include <algorithm>

namespace TileGamePlay
{
void TileConnectMap::Build(const BoardGrid& grid)
{
    _width = grid.Width();
    _height = grid.Height();
    const size_t count = static_cast<size_t>(_width) * _height;
    _pass.resize(count);
    _left.resize(count);
    _right.resize(count);
    _up.resize(count);
    _down.resize(count);
    const auto& blocks = grid.Blocks();
    for (size_t i = 0; i < count; ++i)
    {
        const BlockState state = blocks[i].State;
        // Match counts as passable along with None, so a cell whose tile is being removed already
        // lets paths through.
        _pass[i] = state == BlockState::None || state == BlockState::Match;
    }
    // Each count extends its neighbour's, so every sweep starts at the edge it counts towards. For
    // row flags 1 1 0 1, _left becomes 0, 1, 2, 0: the count leaves out the cell itself, so a
    // blocked cell has valid counts too.
    for (int32_t y = 0; y < _height; ++y)
    {
        _left[At(0, y)] = 0;
        for (int32_t x = 1; x < _width; ++x)
            _left[At(x, y)] = Passable(x - 1, y) ? static_cast<int16_t>(_left[At(x - 1, y)] + 1) : 0;
        _right[At(_width - 1, y)] = 0;
        for (int32_t x = _width - 2; x >= 0; --x)
            _right[At(x, y)] = Passable(x + 1, y) ? static_cast<int16_t>(_right[At(x + 1, y)] + 1) : 0;
    }
    for (int32_t x = 0; x < _width; ++x)
    {
        _up[At(x, 0)] = 0;
        for (int32_t y = 1; y < _height; ++y)
            _up[At(x, y)] = Passable(x, y - 1) ? static_cast<int16_t>(_up[At(x, y - 1)] + 1) : 0;
        _down[At(x, _height - 1)] = 0;
        for (int32_t y = _height - 2; y >= 0; --y)
            _down[At(x, y)] = Passable(x, y + 1) ? static_cast<int16_t>(_down[At(x, y + 1)] + 1) : 0;
    }
}

bool TileConnectMap::HasSameCells(const BoardGrid& grid) const
{
    if (grid.Width() != _width || grid.Height() != _height)
        return false;
    const auto& blocks = grid.Blocks();
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        const BlockState state = blocks[i].State;
        // Compares passability, not the state itself: a cell that went from Match to None still
        // fits the snapshot.
        if ((state == BlockState::None || state == BlockState::Match) != (_pass[i] != 0))
            return false;
    }
    return true;
}

bool TileConnectMap::RowClear(int32_t y, int32_t x1, int32_t x2) const
{
    const int32_t lo = std::min(x1, x2);
    const int32_t hi = std::max(x1, x2);
    // Between x 2 and 5 lie two cells, so _right at 2 must be at least 2. Neighbours have nothing
    // between them and pass at once.
    return hi - lo <= 1 || _right[At(lo, y)] >= hi - lo - 1;
}

bool TileConnectMap::ColumnClear(int32_t x, int32_t y1, int32_t y2) const
{
    const int32_t lo = std::min(y1, y2);
    const int32_t hi = std::max(y1, y2);
    return hi - lo <= 1 || _down[At(x, lo)] >= hi - lo - 1;
}

bool TileConnectMap::IsConnected(Vector2Int a, Vector2Int b) const
{
    if (a == b || a.x < 0 || a.y < 0 || b.x < 0 || b.y < 0 || a.x >= _width || b.x >= _width ||
        a.y >= _height || b.y >= _height)
        return false;
    if (a.y == b.y && RowClear(a.y, a.x, b.x))
        return true;
    if (a.x == b.x && ColumnClear(a.x, a.y, b.y))
        return true;
    // RowClear and ColumnClear leave out their end cells, so the corner needs its own Passable
    // test.
    if (Passable(a.x, b.y) && ColumnClear(a.x, a.y, b.y) && RowClear(b.y, a.x, b.x))
        return true;
    if (Passable(b.x, a.y) && RowClear(a.y, a.x, b.x) && ColumnClear(b.x, a.y, b.y))
        return true;

    // Horizontal, vertical, horizontal: a column that both rows reach, clear between the rows.
    const size_t ia = At(a.x, a.y);
    const size_t ib = At(b.x, b.y);
    // The overlap of the two row reaches gives the columns to try. With a.x = 2 reaching 0 to 3
    // and b.x = 5 reaching 2 to 7, columns 2 and 3 remain.
    const int32_t xFrom = std::max(a.x - _left[ia], b.x - _left[ib]);
    const int32_t xTo = std::min(a.x + _right[ia], b.x + _right[ib]);
    for (int32_t x = xFrom; x <= xTo; ++x)
    {
        // The cells' own columns would give a path with one corner or none, which the tests above
        // have already covered.
        if (x != a.x && x != b.x && ColumnClear(x, a.y, b.y))
            return true;
    }
    // Vertical, horizontal, vertical: a row that both columns reach, clear between the columns.
    const int32_t yFrom = std::max(a.y - _up[ia], b.y - _up[ib]);
    const int32_t yTo = std::min(a.y + _down[ia], b.y + _down[ib]);
    for (int32_t y = yFrom; y <= yTo; ++y)
    {
        if (y != a.y && y != b.y && RowClear(y, a.x, b.x))
            return true;
    }
    return false;
}

void TileConnectMap::CollectPartners(int32_t cell, std::vector<int32_t>& out, std::vector<uint32_t>& seen,
                                     uint32_t stamp) const
{
    out.clear();
    // Reverses At: with a width of 8, cell 19 is x 3, y 2.
    const Vector2Int a{cell % _width, cell / _width};
    // A path ends on the first blocked cell of its last leg, and every leg before it runs over
    // passable cells: the first blocked cell in each direction from a, and from every passable
    // cell a reaches in one or two legs, is a candidate; the map's own test decides.
    const auto consider = [&](int32_t x, int32_t y)
    {
        if (x < 0 || y < 0 || x >= _width || y >= _height)
            return;
        const size_t i = At(x, y);
        if (_pass[i] != 0 || seen[i] == stamp || static_cast<int32_t>(i) == cell)
            return;
        // Marked before the test, so a rejected candidate is not tested again either. Using a
        // higher stamp for the next call saves clearing the array.
        seen[i] = stamp;
        if (IsConnected(a, {x, y}))
            out.push_back(static_cast<int32_t>(i));
    };
    const auto endpoints = [&](int32_t x, int32_t y)
    {
        const size_t i = At(x, y);
        // One step past the run is the first blocked cell, or a spot just off the board, which
        // consider drops: x 4 with a run of 2 gives 1, with a run of 4 gives -1.
        consider(x - _left[i] - 1, y);
        consider(x + _right[i] + 1, y);
        consider(x, y - _up[i] - 1);
        consider(x, y + _down[i] + 1);
    };
    endpoints(a.x, a.y);
    const size_t ia = At(a.x, a.y);
    // Along a row from a, then up and down each reached column; along a column, then each row.
    const auto secondLegs = [&](int32_t x, int32_t y, bool vertical)
    {
        endpoints(x, y);
        const size_t i = At(x, y);
        const int32_t back = vertical ? _up[i] : _left[i];
        const int32_t ahead = vertical ? _down[i] : _right[i];
        for (int32_t k = 1; k <= back; ++k)
            vertical ? endpoints(x, y - k) : endpoints(x - k, y);
        for (int32_t k = 1; k <= ahead; ++k)
            vertical ? endpoints(x, y + k) : endpoints(x + k, y);
    };
    // The second leg runs across the first: columns from cells reached along the row, rows from
    // cells reached along the column.
    for (int32_t k = 1; k <= _left[ia]; ++k)
        secondLegs(a.x - k, a.y, true);
    for (int32_t k = 1; k <= _right[ia]; ++k)
        secondLegs(a.x + k, a.y, true);
    for (int32_t k = 1; k <= _up[ia]; ++k)
        secondLegs(a.x, a.y - k, false);
    for (int32_t k = 1; k <= _down[ia]; ++k)
        secondLegs(a.x, a.y + k, false);
    // Candidates turn up in search order, so the promised ascending order needs this sort.
    std::sort(out.begin(), out.end());
}
} // namespace TileGamePlay
