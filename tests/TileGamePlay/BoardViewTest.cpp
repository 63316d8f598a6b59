/*
 * Checks how a BoardView deals, arranges, shuffles and restarts a level, mostly by comparing the
 * finished grid with the record it was dealt from. Sprite count, gift kinds and scan mode are set
 * before Init, since Init is what fills the grid; counting and reshuffling come after it. Small
 * helpers turn a board into something comparable: tiles per picture, a cell-by-cell list, or the
 * number of connectable pairs. Arrangement cost is read from static fields of LevelStatistics, so
 * it describes the last board arranged. The digest test at the end replays levels from fixed
 * seeds, so a changed random draw shows up there.
 */
#include "BoardDigests.h"
#include "BoardFixture.h"
#include "Support/LogCapture.h"
#include "TileGamePlay/DiamondHuntTileInstance.h"
#include "TileGamePlay/LevelArrange.h"
#include "TileGamePlay/RocketTileInstance.h"
#include "Vorn.Runtime/Log/Log.h"

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

using namespace BoardTest;

namespace
{
// Adds up the tiles listed in TileDict, not the cells of the grid. Callers may index the result
// with an id that was not dealt: operator[] then gives 0.
std::map<int32_t, int32_t> CountsById(const BoardView& board)
{
    std::map<int32_t, int32_t> counts;
    for (const auto& entry : board.TileDict())
        counts[entry.Id] += static_cast<int32_t>(entry.Tiles.size());
    return counts;
}

const LevelArrange& Packaged()
{
    // Read and parsed on first use, then shared by the tests of this file. Text that does not
    // parse gives an arrangement without levels, so tests that check GetLevel for null fail there
    // instead of here.
    static const LevelArrange arrange = []
    {
        std::ifstream in(std::string(VORN_SOURCE_ASSETS) + "/config/LevelArrange.json");
        std::stringstream text;
        text << in.rdbuf();
        return LevelArrange::FromJsonText(text.str()).value_or(LevelArrange{});
    }();
    return arrange;
}

// Cell by cell: the picture on each cell.
std::vector<int32_t> Picture(const BoardView& board)
{
    // The list follows the order of Blocks(), and -1 keeps the place of a cell without a tile, so
    // two lists are equal only if the same pictures lie on the same cells.
    std::vector<int32_t> ids;
    for (const auto& block : board.Grid().Blocks())
        ids.push_back(block.BindTile ? block.BindTile->TileID : -1);
    return ids;
}

int32_t CountPairs(BoardView& board)
{
    TileMarkList match, alone, fixed;
    match.Reset(512);
    alone.Reset(512);
    fixed.Reset(512, 0);
    return board.GetBoardTileMatchNum(match, alone, fixed);
}

// Raises the log level for one test, so the board's warnings can be read.
struct Verbose
{
    // The old level is put back by the destructor, so it is restored even when an ASSERT leaves
    // the test early.
    Verbose() : _old(Vorn::Log::GetLogLevel()) { Vorn::Log::SetLogLevel(Vorn::LogLevel::Info); }
    ~Verbose() { Vorn::Log::SetLogLevel(_old); }
    Vorn::LogLevel _old;
};
} // namespace

TEST_F(BoardFixture, DealsEveryTileCellWithEvenPictures)
{
    // Sixteen kinds at 1:2 must share 48 tiles: eight pictures with 2 tiles and eight with 4 give
    // 16 + 32 = 48, so every count is even.
    LevelData data = MakeLevel(5, 6, 8, std::string(48, '1'), 16, "1:2");
    ASSERT_TRUE(board->Init(data, false));
    // The grid adds one empty cell on each side of the 6 x 8 layout, which gives 8 x 10 cells.
    EXPECT_EQ(board->Grid().Count(), 8 * 10);
    EXPECT_EQ(board->GetTotalTileNum(), 48);
    for (const auto& [id, count] : CountsById(*board))
    {
        EXPECT_EQ(count % 2, 0) << id;
        EXPECT_GE(id, 0);
        EXPECT_LT(id, 30);
    }
    for (const auto& block : board->Grid().Blocks())
    {
        const bool ring = block.Coordinate.x == 0 || block.Coordinate.y == 0 || block.Coordinate.x == 7 ||
                          block.Coordinate.y == 9;
        EXPECT_EQ(block.State, ring ? BlockState::None : BlockState::Tile);
        if (block.BindTile)
        {
            // Tile and cell must point at each other, and at the very block held by the grid, not
            // at a copy of it.
            EXPECT_EQ(block.BindTile->AttachBlock, &block);
        }
    }
    // One entry stands for one finished build, and its value tells a restart (true) from a first
    // deal (false).
    EXPECT_EQ(listener.Builds, std::vector<bool>{false});
    // Grid access checks both coordinates.
    EXPECT_EQ(board->GetBlock(-1, 0), nullptr);
    // 8 and 10 are the first values past the right and bottom edges; (7, 9) is the last cell of
    // the ring and still exists.
    EXPECT_EQ(board->GetBlock(8, 0), nullptr);
    EXPECT_EQ(board->GetBlock(0, 10), nullptr);
    EXPECT_NE(board->GetBlock(7, 9), nullptr);
}

TEST_F(BoardFixture, RefusesARecordThatCannotBeCleared)
{
    EngineTest::LogCapture log;
    // 12 tiles shared "1:1" between 4 pictures: three each.
    EXPECT_FALSE(board->Init(MakeLevel(5, 4, 3, std::string(12, '1'), 4, "1:1"), false));
    // A refused record must leave no tiles, no grid and no build event behind, only the logged
    // reason.
    EXPECT_EQ(board->GetTotalTileNum(), 0);
    EXPECT_EQ(board->Grid().Count(), 0);
    EXPECT_TRUE(listener.Builds.empty());
    EXPECT_GE(log.CountContaining("is not dealt"), 1u);
    // Sides of 40000 are far over the limit of 32, and the two-character layout does not fit them
    // either; the board must refuse before it builds a grid of that size.
    EXPECT_FALSE(board->Init(MakeLevel(5, 40000, 40000, "11", 1, "1:1"), false));
    EXPECT_EQ(board->Grid().Count(), 0);
}

TEST_F(BoardFixture, SpecialPairsReplaceNormalPairs)
{
    LevelData rockets = MakeLevel(5, 5, 4, std::string(20, '1'), 10, "1:1");
    rockets.RocketTileNum = 2;
    ASSERT_TRUE(board->Init(rockets, false));
    auto counts = CountsById(*board);
    // Two rocket pairs are 4 tiles. The total stays at 20 because they take the place of normal
    // pairs instead of being added.
    EXPECT_EQ(counts[RocketTileInstance::RocketTileID], 4);
    EXPECT_EQ(board->GetTotalTileNum(), 20);

    // The gift kinds belong to the board, not to the level record, so they stay in force for each
    // later Init in this test.
    board->SetLevelHuntTypes({DiaHuntItemType::clover, DiaHuntItemType::feather});
    ASSERT_TRUE(board->Init(rockets, false));
    counts = CountsById(*board);
    EXPECT_EQ(counts[90104], 2);
    EXPECT_EQ(counts[90106], 2);
    EXPECT_EQ(board->GetTotalTileNum(), 20);
    // The set keeps distinct skins only: two gift kinds must end up with two different ones,
    // whichever kind gets which.
    std::set<std::string> skins;
    for (const auto& block : board->Grid().Blocks())
    {
        if (auto* gift = dynamic_cast<DiamondHuntTileInstance*>(block.BindTile))
            skins.insert(gift->SpineSkin);
    }
    EXPECT_EQ(skins, (std::set<std::string>{"blue", "red"}));

    // More special pairs asked for than the board has: none is made without a pair given up.
    LevelData tiny = MakeLevel(5, 2, 2, "1111", 1, "1:1");
    tiny.RocketTileNum = 2;
    ASSERT_TRUE(board->Init(tiny, false));
    counts = CountsById(*board);
    EXPECT_EQ(board->GetTotalTileNum(), 4);
    // Two gift pairs and two rocket pairs are wanted, but four cells hold only two pairs. The
    // gifts fill them all and no rocket is dealt.
    EXPECT_EQ(counts[90104] + counts[90106], 4);
    for (const auto& [id, count] : counts)
        EXPECT_EQ(count % 2, 0) << id;
}

TEST_F(BoardFixture, OpeningArrangementStaysWithinItsBound)
{
    for (const LevelData* level : {Packaged().GetLevel(120), Packaged().GetLevel(240)})
    {
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(board->Init(*level, false));
        const int32_t tiles = board->GetTotalTileNum();
        // The cast drops the fraction: 50 tiles at a rate of 0.25 give 6.25, so the goal is 6
        // pairs. A goal of 0 is raised to 1 because a board needs a move to start with.
        int32_t min = static_cast<int32_t>(level->InitConnectRate * tiles * 0.5);
        min = std::max(min, 1);
        const int32_t pairs = CountPairs(*board);
        EXPECT_GE(pairs, 1);
        // The upper bound widens with the passes used: a goal of 6 reached after 3 passes allows
        // up to 10 pairs. BoardArrangeTimes must therefore still be that of this board, with no
        // other Init in between.
        EXPECT_LE(pairs, min + 1 + LevelStatistics::BoardArrangeTimes);
        EXPECT_GE(LevelStatistics::BoardArrangeDuration, 0);
    }
}

TEST_F(BoardFixture, OpeningArrangementOfAFewKindBigBoardStopsAtItsPassBound)
{
    Verbose verbose;
    EngineTest::LogCapture log;
    board->SetTileStyleSpriteCount(4);
    // Four pictures on 1024 cells lie 256 times each, so neighbours match far more often than a
    // low connect rate wants, and the passes run out before the goal is met. The id is not 1
    // because level 1 is not arranged.
    ASSERT_TRUE(board->Init(MakeLevel(2, 32, 32, std::string(1024, '1'), 4, "1:1", 0.15, 0.4), false));
    EXPECT_EQ(LevelStatistics::BoardArrangeTimes, BoardView::MaxArrangePasses);
    EXPECT_EQ(log.CountContaining("Init Board stops after 32 passes"), 1u);
    EXPECT_GE(CountPairs(*board), 1);
}

TEST_F(BoardFixture, FastAndLiteralCountsDealTheSameBoards)
{
    // The quick pair test must not change a single random draw: same seed, same board, same
    // arrangement passes, same shuffles, for both ways of counting.
    for (int32_t id = 2; id <= 240; id += 17)
    {
        const LevelData& level = *Packaged().GetLevel(id);
        std::vector<int32_t> pictures[2];
        int32_t passes[2] = {};
        for (int pass = 0; pass < 2; ++pass)
        {
            // Each way of counting starts from a fresh generator with the same seed. Sharing one
            // would give the second board the rest of the first board's sequence.
            Vorn::Random seeded(1000 + static_cast<uint64_t>(id));
            BoardView other(seeded);
            other.SetTileStyleSpriteCount(30);
            other.SetPairScan(pass == 0 ? EPairScan::Fast : EPairScan::Literal);
            other.SetLevelHuntTypes({DiaHuntItemType::clover});
            ASSERT_TRUE(other.Init(level, false));
            // This static count is overwritten by the next board, so it is taken right after Init.
            passes[pass] = LevelStatistics::BoardArrangeTimes;
            // Shuffling twice also compares the generator's state after the first shuffle: one
            // draw too many there would change the second.
            other.Reshuffle();
            other.Reshuffle();
            pictures[pass] = Picture(other);
            // The quick yes-or-no answer must agree with the full count on the same board,
            // whichever scan is set.
            EXPECT_EQ(other.HasCanMatchTiles(), CountPairs(other) > 0);
        }
        EXPECT_EQ(pictures[0], pictures[1]) << "level " << id;
        EXPECT_EQ(passes[0], passes[1]) << "level " << id;
    }
}

TEST_F(BoardFixture, SameSeedSameBoard)
{
    const LevelData& level = *Packaged().GetLevel(60);
    // Two generators with equal seeds, one for each board, so neither board moves the other's
    // sequence on.
    Vorn::Random a(5), b(5);
    BoardView first(a), second(b);
    first.SetTileStyleSpriteCount(30);
    second.SetTileStyleSpriteCount(30);
    ASSERT_TRUE(first.Init(level, false));
    ASSERT_TRUE(second.Init(level, false));
    EXPECT_EQ(Picture(first), Picture(second));
}

TEST_F(BoardFixture, FourTilesSideBySideOnlySwap)
{
    EventCounter events;
    Place(5, {"ab", "ba"});
    const auto before = Rows();
    board->Reshuffle();
    const auto after = Rows();
    int changed = 0;
    for (size_t y = 0; y < before.size(); ++y)
        for (size_t x = 0; x < before[y].size(); ++x)
            changed += before[y][x] != after[y][x] ? 1 : 0;
    // Swapping one a with one b changes exactly two cells, for example ab/ba into ba/ba. A free
    // redeal could also change none or all four.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(events.Shuffles, 1);
}

TEST_F(BoardFixture, ShuffleWindowBounds)
{
    Verbose verbose;
    EngineTest::LogCapture log;
    LevelData data = MakeLevel(5, 6, 5, std::string(30, '1'), 5, "1:1", 0.4, 0.6);
    ASSERT_TRUE(board->Init(data, false));
    EventCounter events;
    board->Reshuffle();
    // 30 tiles are 15 pairs, and 0.4 of 15 is the lower bound of 6.
    EXPECT_EQ(log.CountContaining("Board MinMatchNum:6 MaxMatchNum:10"), 1u);
    EXPECT_EQ(events.Shuffles, 1);
    EXPECT_EQ(board->GetTotalTileNum(), 30);
    for (const auto& entry : board->TileDict())
        for (TileInstance* tile : entry.Tiles)
            EXPECT_EQ(tile->AttachBlock->BindTile, tile);
}

TEST_F(BoardFixture, ShuffleWithAnUnreachableWindowEnds)
{
    Verbose verbose;
    EngineTest::LogCapture log;
    // Far more connectable pairs asked for than six tiles can give: the search stops at its cap
    // and the board plays on with at least one pair.
    LevelData data = MakeLevel(5, 3, 2, "111111", 3, "1:1", 40.0, 60.0);
    // Six tiles are three pairs, while a rate of 40 asks for 120, so no arrangement can ever
    // satisfy the window.
    ASSERT_TRUE(board->Init(data, false));
    board->Reshuffle();
    EXPECT_EQ(log.CountContaining("Shuffle Board stops after"), 1u);
    EXPECT_EQ(board->GetTotalTileNum(), 6);
    EXPECT_TRUE(board->HasCanMatchTiles());

    // An empty board shuffles without searching for ever.
    board->RemoveAllTile();
    board->Reshuffle();
    EXPECT_TRUE(board->IsGameOver());
}

TEST_F(BoardFixture, RestartDealsAgainFromTheSameRecord)
{
    LevelData data = MakeLevel(5, 6, 8, std::string(48, '1'), 8, "1:1");
    ASSERT_TRUE(board->Init(data, false));
    const auto first = Picture(*board);
    // Restart takes no record: it uses the one given to the last Init, and reports its build with
    // true.
    ASSERT_TRUE(board->Restart());
    EXPECT_EQ(listener.Builds, (std::vector<bool>{false, true}));
    EXPECT_EQ(board->GetTotalTileNum(), 48);
    EXPECT_NE(Picture(*board), first); // the generator's sequence goes on
}

TEST_F(BoardFixture, TileViewsWaitForTheStyleAtlas)
{
    std::vector<std::function<void()>> loads;
    // The loader keeps the callbacks instead of running them, so the test decides when, and in
    // which order, the atlas loads finish.
    board->SetTileStyleLoader([&](std::function<void()> loaded) { loads.push_back(std::move(loaded)); });
    LevelData data = MakeLevel(5, 4, 4, std::string(16, '1'), 4, "1:1");
    ASSERT_TRUE(board->Init(data, false));
    ASSERT_TRUE(board->Init(data, false));
    ASSERT_EQ(loads.size(), 2u);
    // Init has succeeded twice, but the listener hears of a build only once its atlas is there.
    EXPECT_TRUE(listener.Builds.empty());
    loads[0](); // the load of a build that has been replaced
    EXPECT_TRUE(listener.Builds.empty());
    loads[1]();
    EXPECT_EQ(listener.Builds, std::vector<bool>{false});
    // The stored callback outlives the board, so it has to notice that the board is gone before
    // touching it.
    board.reset();
    loads[1](); // the board is gone: nothing happens
}

TEST(BoardViewSizingTest, CellSizeRule)
{
    GridLayoutMetrics layout;
    layout.Width = 1000;
    layout.Height = 1000;
    layout.PaddingLeft = layout.PaddingRight = 10;
    layout.PaddingTop = layout.PaddingBottom = 20;
    layout.SpacingX = layout.SpacingY = 4;
    // Small boards are raised to 5 x 5.
    const BlockSize small = BoardView::InitBlockSize(MakeLevel(5, 4, 3, "", 1, "1:1"), layout);
    const BlockSize five = BoardView::InitBlockSize(MakeLevel(5, 5, 5, "", 1, "1:1"), layout);
    EXPECT_FLOAT_EQ(small.TileWidth, five.TileWidth);
    // 8 x 12 in a square area: the height decides.
    const BlockSize tall = BoardView::InitBlockSize(MakeLevel(5, 8, 12, "", 1, "1:1"), layout);
    // The layout's own 12 rows count here, not the padded 14. The height leaves (1000 - 40 - 48) /
    // 12 = 76 per cell, and the width would allow (1000 - 20 - 32) / 8 = 118.5, so the tile is 76
    // high and its width follows from the ratio.
    const float s = (1000.0f - 40.0f - 12 * 4.0f) / 12.0f / BoardView::DefaultHWRatio;
    EXPECT_FLOAT_EQ(tall.TileWidth, s);
    EXPECT_FLOAT_EQ(tall.TileHeight, BoardView::DefaultHWRatio * s);
    EXPECT_FLOAT_EQ(tall.BorderOffset, s * 0.35f);
}

namespace
{
uint64_t Digest(uint64_t hash, int32_t value)
{
    // Takes the value byte by byte, lowest first, so 258 goes in as 2, 1, 0, 0. Multiplying after
    // each byte makes the order count: the same pictures on other cells give another digest.
    for (int shift = 0; shift < 32; shift += 8)
    {
        hash ^= static_cast<uint64_t>((value >> shift) & 0xff);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Deals the level from a fixed split and seed, arranges it, shuffles it twice: a digest of every
// cell's picture at each step and of the arrangement passes.
uint64_t DealDigest(LevelData level, uint64_t seed, bool hunt)
{
    // The split has a generator of its own, so the draws that choose it do not shift the sequence
    // used for dealing. The level is a copy because FillData writes into it.
    Vorn::Random split(seed);
    level.FillData(split);
    Vorn::Random random(seed);
    BoardView board(random);
    // At least as many sprites as the level has kinds, for records with more than 30.
    board.SetTileStyleSpriteCount(std::max(30, level.TileTypeNum));
    if (hunt)
        board.SetLevelHuntTypes({DiaHuntItemType::clover});
    uint64_t hash = 0xcbf29ce484222325ull;
    // Level 1 is not arranged and leaves the count of the board before it.
    LevelStatistics::BoardArrangeTimes = 0;
    // A refused level returns the starting value, so a refusal also shows as a digest that differs
    // from that of a dealt board.
    if (!board.Init(level, false))
        return hash;
    hash = Digest(hash, LevelStatistics::BoardArrangeTimes);
    // Each round hashes before it reshuffles, so the three rounds take in the deal and the results
    // of the first two reshuffles.
    for (int step = 0; step < 3; ++step)
    {
        for (int32_t id : Picture(board))
            hash = Digest(hash, id);
        board.Reshuffle();
    }
    return hash;
}

uint64_t LevelDigest(const LevelData& level)
{
    // One run without gifts and one with them. Level 12, for instance, uses seed 3 and then seed
    // 1012. The factor 31 keeps the two digests from being interchangeable.
    uint64_t hash = DealDigest(level, 3, false);
    hash = hash * 31 + DealDigest(level, 1000 + static_cast<uint64_t>(level.ID), true);
    return hash;
}
} // namespace

TEST(BoardDigestTest, BoardsStayAsTheyWereDealt)
{
    // A level added to or dropped from the packaged file fails here, before any digest is
    // compared.
    ASSERT_EQ(Packaged().Datas.size(), std::size(kPackagedBoardDigests));
    for (const BoardDigest& expected : kPackagedBoardDigests)
    {
        const LevelData* level = Packaged().GetLevel(expected.Level);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(LevelDigest(*level), expected.Digest) << "level " << expected.Level;
    }
    for (const FullBoardDigest& expected : kFullBoardDigests)
    {
        const int32_t side = expected.Side;
        // Full squares without gaps, under id 2 because level 1 is left unarranged.
        const LevelData full = MakeLevel(2, side, side, std::string(static_cast<size_t>(side * side), '1'),
                                         expected.Kinds, "1:1", 0.15, 0.4);
        EXPECT_EQ(LevelDigest(full), expected.Digest)
            << side << " x " << side << ", " << expected.Kinds << " kinds";
    }
}
