/*
 * Checks the matcher that joins two cells by a path of at most two turns, first on small drawn
 * boards and then against an independent search on random ones. Match hands a grid to the static
 * TileMatchHelper and asks it about two cells; the path it recorded is then read back from its
 * static lists. Grid pointer and lists are shared by all calls, so the grid must outlive the
 * queries, and the lists must be read before another recording call replaces them.
 */
#include "TileGamePlay/TileMatchHelper.h"

#include "TileGamePlay/BoardGrid.h"
#include "TileGamePlay/TileConnectMap.h"
#include "TileGamePlay/TilePartnerTable.h"
#include "Vorn.Runtime/Utils/Random.h"

#include <array>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace TileGamePlay;

namespace
{
// Builds a padded grid from rows of text: '.' empty, '#' tile, 'm' being removed, 'r' rocket target.
BoardGrid GridFrom(const std::vector<std::string>& rows)
{
    BoardGrid grid;
    // The size is taken from the first row and the loops index the text by the grid's own size, so
    // the rows must include the empty ring and all be equally long.
    grid.Build(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
    for (int32_t y = 0; y < grid.Height(); ++y)
    {
        for (int32_t x = 0; x < grid.Width(); ++x)
        {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            grid.GetBlock(x, y)->State = c == '#'   ? BlockState::Tile
                                         : c == 'm' ? BlockState::Match
                                         : c == 'r' ? BlockState::Rocket
                                                    : BlockState::None;
        }
    }
    return grid;
}

// The reference: a search over (cell, direction) counting turns, written without the matcher's
// shapes. A path may pass any passable cell; reaching b ends it; turning back is never needed.
bool ReferenceConnected(const BoardGrid& grid, Vector2Int a, Vector2Int b)
{
    if (a == b)
        return false;
    // Opposite directions sit side by side, 0 with 1 and 2 with 3, so d ^ 1 below is the way back.
    constexpr std::array<Vector2Int, 4> dirs = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    const int32_t w = grid.Width();
    const int32_t h = grid.Height();
    // One slot for each cell and leaving direction, holding the fewest turns found so far. 99 lies
    // above the limit of 2, so a first arrival within the limit is always taken.
    std::vector<int32_t> best(static_cast<size_t>(w * h * 4), 99);
    struct State
    {
        Vector2Int cell;
        int32_t dir;
        int32_t turns;
    };
    // Steps straight on go to the front and turns to the back, so states come out in order of
    // their turns.
    std::deque<State> open;
    // The first leg may go any way at no cost. Whether a itself is passable is not asked, since it
    // is usually a tile.
    for (int32_t d = 0; d < 4; ++d)
        open.push_back({a, d, 0});
    while (!open.empty())
    {
        const State s = open.front();
        open.pop_front();
        const Vector2Int next{s.cell.x + dirs[static_cast<size_t>(s.dir)].x,
                              s.cell.y + dirs[static_cast<size_t>(s.dir)].y};
        if (!grid.IsInside(next.x, next.y))
            continue;
        // Must come before the passable test: b is usually a tile, and would be refused as a cell
        // to pass through.
        if (next == b)
            return true;
        if (!grid.IsCanMatch(next.x, next.y))
            continue;
        for (int32_t d = 0; d < 4; ++d)
        {
            if ((d ^ 1) == s.dir)
                continue; // back the way it came
            // Right, up, right costs 1 and then 2; one more bend makes 3 and is dropped below. An
            // equal count is dropped too, which is what lets the search end.
            const int32_t turns = s.turns + (d == s.dir ? 0 : 1);
            auto& slot = best[static_cast<size_t>((next.y * w + next.x) * 4 + d)];
            if (turns > 2 || turns >= slot)
                continue;
            slot = turns;
            if (d == s.dir)
                open.push_front({next, d, turns});
            else
                open.push_back({next, d, turns});
        }
    }
    return false;
}

// Sets the grid on every call because the helper keeps only a pointer, which may still point at
// the grid of an earlier test.
bool Match(const BoardGrid& grid, Vector2Int a, Vector2Int b, EMatchType type = EMatchType::Check)
{
    TileMatchHelper::SetSearchGrid(&grid);
    return TileMatchHelper::IsTileMatch(grid.GetBlock(a.x, a.y), grid.GetBlock(b.x, b.y), type);
}

// A recorded path is a real one: legs are straight, chained from the upper cell to the other,
// at most three, every inner cell passable, every cell once in the star list.
void ExpectRecordedPathValid(const BoardGrid& grid, Vector2Int a, Vector2Int b)
{
    const BlockInstance* ba = grid.GetBlock(a.x, a.y);
    const BlockInstance* bb = grid.GetBlock(b.x, b.y);
    // The record runs from the lower index to the higher, whichever order the cells were asked in.
    const Vector2Int start = ba->Index < bb->Index ? a : b;
    const Vector2Int end = ba->Index < bb->Index ? b : a;
    const auto& lines = TileMatchHelper::LineList();
    ASSERT_GE(lines.size(), 1u);
    ASSERT_LE(lines.size(), 3u);
    EXPECT_EQ(lines.front().Start, start);
    EXPECT_EQ(lines.back().End, end);
    // Counts the first cell, then each leg adds its length, so a corner shared by two legs counts
    // once: legs of 1, 2 and 1 give 5 cells.
    size_t cells = 1;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const MatchLine& line = lines[i];
        if (i > 0)
        {
            EXPECT_EQ(line.Start, lines[i - 1].End);
        }
        EXPECT_TRUE(line.Start.x == line.End.x || line.Start.y == line.End.y);
        // Direction holds the whole signed length of the leg, not a unit step, and x is 0 on a
        // vertical leg.
        EXPECT_EQ(line.Direction.x, line.Start.y == line.End.y ? line.End.x - line.Start.x : 0);
        const int32_t len = std::abs(line.End.x - line.Start.x) + std::abs(line.End.y - line.Start.y);
        cells += static_cast<size_t>(len);
        // Starts at 1 because the leg's first cell was covered by the leg before it. At k = len it
        // lands on the corner, which must be passable as well; only the final cell is exempt.
        for (int32_t k = 1; k <= len; ++k)
        {
            const Vector2Int c{line.Start.x + (line.End.x - line.Start.x) * k / len,
                               line.Start.y + (line.End.y - line.Start.y) * k / len};
            if (!(c == end))
            {
                EXPECT_TRUE(grid.IsCanMatch(c.x, c.y));
            }
        }
    }
    EXPECT_EQ(TileMatchHelper::StarList().size(), cells);
    // Nodes are the two ends and the corners between them, so three legs have four nodes.
    EXPECT_EQ(TileMatchHelper::NodeList().size(), lines.size() + 1);
}
} // namespace

TEST(TileMatchHelperTest, ShapesAndRecords)
{
    // The last three numbers are the sizes expected of the recorded lists. For "ring row" the legs
    // are 1 up, 3 across and 1 down: 6 stars, 4 nodes, 3 lines.
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        Vector2Int a, b;
        bool match;
        size_t stars, nodes, lines;
    };
    const Case cases[] = {
        {"side by side", {"......", ".##...", "......"}, {1, 1}, {2, 1}, true, 2, 2, 1},
        {"one above the other", {"......", ".#....", ".#....", "......"}, {1, 1}, {1, 2}, true, 2, 2, 1},
        // A blocker between two tiles of one row: the U through the row above.
        {"u above", {"......", ".###..", "......"}, {1, 1}, {3, 1}, true, 5, 4, 3},
        // Top row of the authored board connects through ring row 0.
        {"ring row", {"......", ".####.", "......"}, {1, 1}, {4, 1}, true, 6, 4, 3},
        {"ring column", {"....", ".##.", ".#..", ".##.", "...."}, {1, 1}, {1, 3}, true, 5, 4, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const BoardGrid grid = GridFrom(c.rows);
        ASSERT_EQ(Match(grid, c.a, c.b, EMatchType::Remove), c.match);
        EXPECT_EQ(TileMatchHelper::StarList().size(), c.stars);
        EXPECT_EQ(TileMatchHelper::NodeList().size(), c.nodes);
        EXPECT_EQ(TileMatchHelper::LineList().size(), c.lines);
        ExpectRecordedPathValid(grid, c.a, c.b);
    }
}

TEST(TileMatchHelperTest, CornerBelowTheUpperTileIsPreferred)
{
    // Both corners of the one-turn path are free: the path goes through (xA, yB), A being the
    // upper tile whichever order the cells are given in.
    const BoardGrid grid = GridFrom({".....", ".#...", ".....", "...#.", "....."});
    for (bool swapped : {false, true})
    {
        Vector2Int a{1, 1}, b{3, 3};
        if (swapped)
            std::swap(a, b);
        ASSERT_TRUE(Match(grid, a, b, EMatchType::Tip));
        ASSERT_EQ(TileMatchHelper::LineList().size(), 2u);
        EXPECT_EQ(TileMatchHelper::LineList()[0].Start, (Vector2Int{1, 1}));
        // The other corner, (3, 1), gives a path of the same length, so the star count cannot tell
        // the two apart; this end point does.
        EXPECT_EQ(TileMatchHelper::LineList()[0].End, (Vector2Int{1, 3}));
        EXPECT_EQ(TileMatchHelper::StarList().size(), 5u);
    }
}

TEST(TileMatchHelperTest, ThreeTurnsRefusedAndCheckKeepsRecord)
{
    // The first tutorial's wrong path: the lower cherry is walled in on three sides.
    const BoardGrid grid = GridFrom({"......", "......", "...#..", "...##.", "..###.", "......", "......"});
    // Fills the record with a short path, so that there is something for the Check calls to leave
    // alone.
    ASSERT_TRUE(Match(grid, {3, 2}, {3, 1}, EMatchType::Remove));
    // A copy, not a reference: the helper's own list would change along with what it is compared
    // to.
    const auto before = TileMatchHelper::StarList();
    EXPECT_FALSE(Match(grid, {3, 2}, {3, 4}, EMatchType::Check));
    EXPECT_FALSE(Match(grid, {3, 4}, {3, 2}, EMatchType::Check));
    // The cell below the lower tile is open, so the refusal above is due to the turns. Down,
    // right, up and then left to (3, 2) takes three.
    EXPECT_TRUE(ReferenceConnected(grid, {3, 4}, {3, 5}));
    EXPECT_EQ(TileMatchHelper::StarList(), before);
}

TEST(TileMatchHelperTest, MissingCellOrSameCell)
{
    // Match takes coordinates, so the null cell has to be given to the helper directly, after
    // setting the grid by hand.
    const BoardGrid grid = GridFrom({"...", ".#.", "..."});
    TileMatchHelper::SetSearchGrid(&grid);
    EXPECT_FALSE(TileMatchHelper::IsTileMatch(nullptr, grid.GetBlock(1, 1), EMatchType::Check));
    EXPECT_FALSE(TileMatchHelper::IsTileMatch(grid.GetBlock(1, 1), grid.GetBlock(1, 1), EMatchType::Remove));
}

TEST(TileMatchHelperTest, AgreesWithReferenceOnRandomBoards)
{
    // Every answer of the matcher, in both argument orders and in every mode, and of the quick
    // map, against the reference search; recorded paths must be real paths. The partner table
    // lists, for blocked cells, exactly the blocked cells the reference joins them to.
    Vorn::Random random(20240611);
    TileConnectMap map;
    TilePartnerTable partners;
    int64_t pairs = 0;
    int64_t connected = 0;
    // The seed is fixed, so a board number in a failure message names the same board on the next
    // run.
    for (int board = 0; board < 10000; ++board)
    {
        // The upper bound is excluded: widths run from 3 to 13 and heights from 3 to 17.
        const int32_t w = random.Next(3, 14);
        const int32_t h = random.Next(3, 18);
        BoardGrid grid;
        grid.Build(w, h);
        const int32_t density = random.Next(20, 90);
        for (auto& block : grid.Blocks())
        {
            const int32_t roll = random.Next(0, 100);
            // Of the rolls not taken by tiles, about a sixth become Match and the next twelfth
            // Rocket. With density 40, rolls 0 to 39 are Tile, 40 to 49 Match, 50 to 54 Rocket and
            // the rest None.
            block.State = roll < density                         ? BlockState::Tile
                          : roll < density + (100 - density) / 6 ? BlockState::Match
                          : roll < density + (100 - density) / 4 ? BlockState::Rocket
                                                                 : BlockState::None;
        }
        map.Build(grid);
        TileMatchHelper::SetSearchGrid(&grid);
        // Done on 500 of the boards only, since each cell looked up runs the reference search
        // against every blocked cell.
        if (board % 20 == 0)
        {
            partners.Build(map);
            // A generator of its own, so these picks do not shift the numbers that shape the later
            // boards and pairs.
            Vorn::Random pick(static_cast<uint64_t>(board));
            for (int k = 0; k < 4; ++k)
            {
                const int32_t cell = pick.Next(0, grid.Count());
                if (grid.IsCanMatch(cell % w, cell / w))
                    continue;
                std::vector<int32_t> expected;
                // Collects in rising index order, and the vectors are compared element by element,
                // so the table must list partners in that order too.
                for (int32_t other = 0; other < grid.Count(); ++other)
                {
                    if (!grid.IsCanMatch(other % w, other / w) &&
                        ReferenceConnected(grid, {cell % w, cell / w}, {other % w, other / w}))
                        expected.push_back(other);
                }
                const auto listed = partners.Partners(cell);
                ASSERT_EQ(std::vector<int32_t>(listed.begin(), listed.end()), expected)
                    << "board " << board << " cell " << cell;
            }
        }
        for (int k = 0; k < 40; ++k)
        {
            // Any two cells will do, passable ones and the same cell twice included; the matcher
            // has to agree on those as well.
            const Vector2Int a{random.Next(0, w), random.Next(0, h)};
            const Vector2Int b{random.Next(0, w), random.Next(0, h)};
            const bool expected = ReferenceConnected(grid, a, b);
            // Guards the reference itself: a path walked backwards has the same turns, so the
            // order of the ends must not matter.
            ASSERT_EQ(ReferenceConnected(grid, b, a), expected);
            const BlockInstance* ba = grid.GetBlock(a.x, a.y);
            const BlockInstance* bb = grid.GetBlock(b.x, b.y);
            ASSERT_EQ(TileMatchHelper::IsTileMatch(ba, bb, EMatchType::Check), expected)
                << "board " << board << " " << a.x << "," << a.y << " - " << b.x << "," << b.y;
            ASSERT_EQ(TileMatchHelper::IsTileMatch(bb, ba, EMatchType::Check), expected) << "board " << board;
            ASSERT_EQ(map.IsConnected(a, b), expected) << "board " << board;
            ASSERT_EQ(map.IsConnected(b, a), expected) << "board " << board;
            // Run last because it leaves the record that the path check below reads.
            ASSERT_EQ(TileMatchHelper::IsTileMatch(bb, ba, EMatchType::Remove), expected);
            if (expected)
            {
                ExpectRecordedPathValid(grid, a, b);
            }
            // Feeds the share check at the end: 10000 boards of 40 pairs make 400000, so the
            // connected ones must number more than 40000 and fewer than 360000.
            ++pairs;
            connected += expected ? 1 : 0;
        }
    }
    // The boards must exercise both answers.
    EXPECT_GT(connected, pairs / 10);
    EXPECT_LT(connected, pairs * 9 / 10);
}
