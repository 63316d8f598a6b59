/*
 * Finds a path of at most two turns between two blocks by walking the grid cell by cell and,
 * unless the mode is Check, records it as corner nodes, line legs and covered cells. IsTileMatch
 * tries the shapes from straight to two turns and stops at the first that fits, so one path at
 * most is recorded. Searches run on the grid set last, and each recording search replaces the
 * previous record.
 */
#include "TileGamePlay/TileMatchHelper.h"

#include "TileGamePlay/BlockInstance.h"
#include "TileGamePlay/BoardGrid.h"
#include "TileGamePlay/CrashReport.h"

#include <algorithm>
#include <utility>

namespace TileGamePlay
{
void TileMatchHelper::SetSearchGrid(const BoardGrid* grid)
{
    _grid = grid;
    // With a null grid no cell is passable, yet neighbouring cells still match, since nothing lies
    // between them.
    Width = grid ? grid->Width() : 0;
    Height = grid ? grid->Height() : 0;
}

bool TileMatchHelper::Passable(int32_t x, int32_t y)
{
    return _grid && _grid->IsCanMatch(x, y);
}

bool TileMatchHelper::RowClear(int32_t y, int32_t x1, int32_t x2)
{
    const int32_t hi = std::max(x1, x2);
    // Only cells strictly between are tested: for x 2 and 5 these are 3 and 4. The end cells
    // usually hold tiles and would block every path.
    for (int32_t x = std::min(x1, x2) + 1; x < hi; ++x)
    {
        if (!Passable(x, y))
            return false;
    }
    return true;
}

bool TileMatchHelper::ColumnClear(int32_t x, int32_t y1, int32_t y2)
{
    const int32_t hi = std::max(y1, y2);
    for (int32_t y = std::min(y1, y2) + 1; y < hi; ++y)
    {
        if (!Passable(x, y))
            return false;
    }
    return true;
}

void TileMatchHelper::ClearRecord()
{
    _starList.clear();
    _nodeList.clear();
    _lineList.clear();
}

bool TileMatchHelper::IsTileMatch(const BlockInstance* block1, const BlockInstance* block2,
                                  EMatchType matchType)
{
    if (!block1 || !block2)
    {
        CrashReport::Log(Vorn::SafeFormat("IsTileMatch block1 is null:{0}, block2 is null:{1}",
                                          block1 == nullptr, block2 == nullptr));
        CrashReport::NonFatal("IsTileMatch block1 or block2 is null");
        return false;
    }
    // Like the null exit above, this one leaves before ClearRecord, so an earlier path stays
    // recorded.
    if (block1->Coordinate == block2->Coordinate)
        return false;
    const BlockInstance* a = block1;
    const BlockInstance* b = block2;
    // Check mode touches no record, so it can be used while a recorded path is still needed.
    if (matchType != EMatchType::Check)
    {
        ClearRecord();
        // The recorded path always starts at the upper (or, on one row, the left) cell.
        if (b->Index < a->Index)
            std::swap(a, b);
    }
    const int32_t x1 = a->Coordinate.x;
    const int32_t y1 = a->Coordinate.y;
    const int32_t x2 = b->Coordinate.x;
    const int32_t y2 = b->Coordinate.y;
    // Only the path is judged here; whether the two tiles are equal is for the caller to know.
    return HorizonCheck(x1, y1, x2, y2, matchType) || VertCheck(x1, y1, x2, y2, matchType) ||
           TurnOnceCheck(x1, y1, x2, y2, matchType, true, true) || TurnTwiceCheck(x1, y1, x2, y2, matchType);
}

bool TileMatchHelper::HorizonCheck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, EMatchType matchType)
{
    if (y1 != y2 || !RowClear(y1, x1, x2))
        return false;
    if (matchType != EMatchType::Check)
        RecordLeg({x1, y1}, {x2, y2});
    return true;
}

bool TileMatchHelper::VertCheck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, EMatchType matchType)
{
    if (x1 != x2 || !ColumnClear(x1, y1, y2))
        return false;
    if (matchType != EMatchType::Check)
        RecordLeg({x1, y1}, {x2, y2});
    return true;
}

// Reports the corner without recording it, so TurnTwiceCheck can probe many first corners and
// record just the winner. From (1,1) to (4,3), the corner (1,3) needs itself, (1,2), (2,3) and
// (3,3) passable.
bool TileMatchHelper::TurnOnceFits(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool calcHori,
                                   bool calcVert, Vector2Int& corner, bool& vertFirst)
{
    // The corner below or above the first cell is tried before the one beside it.
    if (calcVert && Passable(x1, y2) && ColumnClear(x1, y1, y2) && RowClear(y2, x1, x2))
    {
        corner = {x1, y2};
        vertFirst = true;
        return true;
    }
    if (calcHori && Passable(x2, y1) && RowClear(y1, x1, x2) && ColumnClear(x2, y1, y2))
    {
        corner = {x2, y1};
        vertFirst = false;
        return true;
    }
    return false;
}

bool TileMatchHelper::TurnOnceCheck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, EMatchType matchType,
                                    bool calcHori, bool calcVert)
{
    Vector2Int corner;
    bool vertFirst = false;
    if (!TurnOnceFits(x1, y1, x2, y2, calcHori, calcVert, corner, vertFirst))
        return false;
    if (matchType != EMatchType::Check)
        RecordTurnOnce({x1, y1}, corner, {x2, y2});
    return true;
}

bool TileMatchHelper::TurnTwiceCheck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, EMatchType matchType)
{
    // The first corner is searched along the four scan lines from A, nearest first, in the order
    // right, left, up, down; the first that completes a one-turn path to B wins.
    Vector2Int first;
    Vector2Int second;
    bool vertFirst = false;
    bool found = false;
    // The walk ends at the first blocked cell, as a leg cannot pass it. After a horizontal first
    // leg only a vertical start is allowed, since another horizontal one would stay on the same
    // row.
    for (int32_t x = x1 + 1; !found && x < Width && Passable(x, y1); ++x)
    {
        if (TurnOnceFits(x, y1, x2, y2, false, true, second, vertFirst))
        {
            first = {x, y1};
            found = true;
        }
    }
    for (int32_t x = x1 - 1; !found && x >= 0 && Passable(x, y1); --x)
    {
        if (TurnOnceFits(x, y1, x2, y2, false, true, second, vertFirst))
        {
            first = {x, y1};
            found = true;
        }
    }
    for (int32_t y = y1 - 1; !found && y >= 0 && Passable(x1, y); --y)
    {
        // The mirrored case, with a horizontal second leg. If (2,1) blocks the row from (1,1) to
        // (4,1), the path can go by (1,0) and (4,0).
        if (TurnOnceFits(x1, y, x2, y2, true, false, second, vertFirst))
        {
            first = {x1, y};
            found = true;
        }
    }
    for (int32_t y = y1 + 1; !found && y < Height && Passable(x1, y); ++y)
    {
        if (TurnOnceFits(x1, y, x2, y2, true, false, second, vertFirst))
        {
            first = {x1, y};
            found = true;
        }
    }
    if (found && matchType != EMatchType::Check)
    {
        // The legs add the nodes A, first, first, second, second, B. RecordTurnOnce drops one copy
        // of second and the last call one of first, leaving four nodes and three lines.
        RecordLeg({x1, y1}, first);
        RecordTurnOnce(first, second, {x2, y2});
        RemoveFirstCorner(first);
    }
    return found;
}

void TileMatchHelper::RecordLeg(Vector2Int p, Vector2Int q)
{
    _nodeList.push_back(p);
    _nodeList.push_back(q);
    const bool horizontal = p.y == q.y;
    // The middle value is a signed offset: a leg from (4,1) to (1,1) stores (-3,0).
    _lineList.push_back({p, horizontal ? Vector2Int{q.x - p.x, 0} : Vector2Int{0, q.y - p.y}, q});
    // Both ends go in before the cells between, so _starList holds the right cells but not in path
    // order: (1,1) to (4,1) gives x 1, 4, 2, 3.
    _starList.push_back(p);
    _starList.push_back(q);
    if (horizontal)
    {
        for (int32_t x = std::min(p.x, q.x) + 1; x < std::max(p.x, q.x); ++x)
            _starList.push_back({x, p.y});
    }
    else
    {
        for (int32_t y = std::min(p.y, q.y) + 1; y < std::max(p.y, q.y); ++y)
            _starList.push_back({p.x, y});
    }
}

void TileMatchHelper::RecordTurnOnce(Vector2Int a, Vector2Int corner, Vector2Int b)
{
    RecordLeg(a, corner);
    RecordLeg(corner, b);
    RemoveFirstCorner(corner);
}

// Must run once per corner, or the corner would count as two cells in the score. From (1,1) by
// (1,3) to (3,3) the legs add six cells, and five remain.
void TileMatchHelper::RemoveFirstCorner(Vector2Int corner)
{
    // Both legs through a corner added it once each; the path holds it once.
    if (auto it = std::find(_starList.begin(), _starList.end(), corner); it != _starList.end())
        _starList.erase(it);
    if (auto it = std::find(_nodeList.begin(), _nodeList.end(), corner); it != _nodeList.end())
        _nodeList.erase(it);
}
} // namespace TileGamePlay
