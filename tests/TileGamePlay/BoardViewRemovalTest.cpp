/*
 * Covers what follows once a pair is accepted: removal, the end of the level, gravity, automatic
 * reshuffles, rockets and gift boxes. Tests start a removal with a match and then step time to
 * just before and just after a delay, so both the waiting state and the result are checked. Cell
 * states carry the story: Tile is in play, Match is being removed, Rocket is a target waiting for
 * its hit, None is empty. The helpers search dealt boards for usable pairs, as the place of
 * special tiles is up to the deal.
 */
#include "BoardFixture.h"
#include "Platform/Analytics/RecordingCrashReporting.h"
#include "TileGamePlay/DiamondHuntTileInstance.h"
#include "TileGamePlay/RocketTileInstance.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"

using namespace BoardTest;

namespace
{
// Returns a copy of the list, so it keeps its entries when a match changes the board's own. The
// tiles themselves still belong to the board. An unknown id gives an empty list.
std::vector<TileInstance*> TilesOf(BoardView& board, int32_t id)
{
    const auto* list = board.TileDict().Find(id);
    return list ? *list : std::vector<TileInstance*>{};
}

// The first two live tiles of a picture that connect.
std::pair<TileInstance*, TileInstance*> ConnectedPair(BoardView& board, int32_t id)
{
    auto tiles = TilesOf(board, id);
    // Leaves out tiles that are being removed or are waiting for a rocket; they are still listed
    // but can't be matched.
    std::erase_if(tiles, [](const TileInstance* t) { return t->AttachBlock->State != BlockState::Tile; });
    // The helper is static, so it has to be told which grid to search before any path is checked.
    TileMatchHelper::SetSearchGrid(&board.Grid());
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t j = i + 1; j < tiles.size(); ++j)
            if (TileMatchHelper::IsTileMatch(tiles[i]->AttachBlock, tiles[j]->AttachBlock, EMatchType::Check))
                return {tiles[i], tiles[j]};
    return {nullptr, nullptr};
}

// Ordinary pictures have ids below 1000, which keeps rockets and gift boxes out. Gives -1 when no
// ordinary tile is left.
int32_t NormalId(BoardView& board)
{
    for (const auto& entry : board.TileDict())
        if (entry.Id < 1000 && !entry.Tiles.empty())
            return entry.Id;
    return -1;
}
} // namespace

TEST_F(BoardFixture, LastPairEndsTheBoard)
{
    Place(5, {"aa", ".."});
    Match(TileAt(1, 1), TileAt(2, 1));
    EXPECT_TRUE(board->IsGameOver());
    EXPECT_EQ(listener.BoardEnds, 1);
    // The board's end is reported at once, but success comes between 1.45 and 1.55 s after the
    // match.
    board->Update(1.45f);
    EXPECT_EQ(listener.Successes, 0);
    board->Update(0.1f);
    EXPECT_EQ(listener.Successes, 1);
    EXPECT_EQ(board->GetBlock(1, 1)->State, BlockState::None);
}

// Here the emptied board raises the tutorial's own event in place of OnBoardEnd.
TEST_F(BoardFixture, UnfinishedTutorialHoldsTheLevelEnd)
{
    EventCounter events;
    listener.TutorialFinished = false;
    Place(1, {"aa"});
    Match(TileAt(1, 1), TileAt(2, 1));
    EXPECT_EQ(events.TutorialLevelEnds, 1);
    EXPECT_EQ(listener.BoardEnds, 0);
    EXPECT_EQ(LevelStatistics::StarCount, 2); // level 1: one star per path cell, no combo
}

// Fourteen tiles are placed. The first match leaves 12 and the board slides; the second leaves 10
// and it stays. The rows are read with no update in between, so the matched pair gives up its
// cells at once and the c tiles can take the top row.
TEST_F(BoardFixture, GravityRunsAboveElevenTiles)
{
    EventCounter events;
    // Turns on the slide that follows a match. The tests that call MoveUp or MoveRight themselves
    // do without it.
    board->SetMoveEnable(true);
    Place(5, {"aabb", "....", "ccdd", "gg..", "eeff"}, ELevelMove::Top);
    Match(TileAt(1, 1), TileAt(2, 1)); // 12 left: slides up
    EXPECT_EQ(events.Moves, 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ccbb", "ggdd", "eeff", "....", "...."}));
    Advance(1.0);
    Match(TileAt(1, 1), TileAt(2, 1)); // 10 left: stays
    EXPECT_EQ(events.Moves, 1);
}

TEST_F(BoardFixture, GravityKeepsOrderAndLeavesRemovedTilesAlone)
{
    Place(5, {"a", ".", "b", ".", "c"});
    board->MoveUp();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b", "c", ".", "."}));

    Place(5, {"a", ".", "b", ".", "c"});
    // The marked tile acts as a fixed obstacle: c rises from row 5 only to row 4, right below it,
    // and the gap in row 2 stays because nothing may pass.
    board->GetBlock(1, 3)->State = BlockState::Match; // b is being removed
    board->MoveUp();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a", ".", "b", "c", "."}));
    EXPECT_EQ(board->GetBlock(1, 3)->State, BlockState::Match);

    Place(5, {"a.b.c"});
    board->MoveRight();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"..abc"}));
}

TEST_F(BoardFixture, GravitySequences)
{
    LevelData data = MakeLevel(5, 2, 2, "1111", 1, "1:1");
    ASSERT_TRUE(board->Init(data, false));
    std::vector<ELevelMove> got;
    for (int i = 0; i < 5; ++i)
        got.push_back(board->GetMoveDir(ELevelMove::Sequence3));
    EXPECT_EQ(got, (std::vector<ELevelMove>{ELevelMove::Top, ELevelMove::Right, ELevelMove::Bottom,
                                            ELevelMove::Left, ELevelMove::Top}));
    ASSERT_TRUE(board->Restart());
    // Five calls came before, so without the reset by Restart the next direction would be Right.
    EXPECT_EQ(board->GetMoveDir(ELevelMove::Sequence3), ELevelMove::Top);
    EXPECT_EQ(board->GetMoveDir(ELevelMove::Bottom), ELevelMove::Bottom);
    for (int i = 0; i < 20; ++i)
    {
        const auto dir = board->GetMoveDir(ELevelMove::Random);
        // Relies on the order of the enumerators, with the four directions lying from Top to
        // Right.
        EXPECT_TRUE(dir >= ELevelMove::Top && dir <= ELevelMove::Right);
    }
}

TEST_F(BoardFixture, StuckBoardReshufflesHalfASecondLater)
{
    EventCounter events;
    // After the c pair the a and b pairs block each other.
    Place(5, {"ab", "ba", "cc"});
    // Once the c pair is gone, a and b lie on crossed diagonals and each path would need three
    // turns. The count goes up with the match, the shuffle itself comes between 0.49 and 0.51 s
    // later.
    Match(TileAt(1, 3), TileAt(2, 3));
    EXPECT_EQ(LevelStatistics::AutoShuffleCount, 1);
    board->Update(0.49f);
    EXPECT_EQ(events.Shuffles, 0);
    board->Update(0.02f);
    EXPECT_EQ(events.Shuffles, 1);
    EXPECT_TRUE(board->HasCanMatchTiles());
}

TEST_F(BoardFixture, RocketsHitAnotherPair)
{
    LevelData data = MakeLevel(5, 2, 2, "1111", 1, "1:1");
    data.RocketTileNum = 1;
    ASSERT_TRUE(board->Init(data, false));
    auto [r1, r2] = ConnectedPair(*board, RocketTileInstance::RocketTileID);
    // Two rockets on a 2 x 2 board may lie on a diagonal, where they don't connect; the test needs
    // a deal where they do.
    ASSERT_NE(r1, nullptr);
    auto targets = TilesOf(*board, NormalId(*board));
    ASSERT_EQ(targets.size(), 2u);
    Match(r1, r2);
    ASSERT_EQ(listener.Targets.size(), 1u);
    // The targets are locked at launch, so neither a click nor a shuffle can take them before the
    // hit.
    for (TileInstance* target : targets)
    {
        EXPECT_EQ(target->AttachBlock->State, BlockState::Rocket);
        EXPECT_FALSE(target->IsCanClick());
        EXPECT_FALSE(target->IsCanShuffle());
    }
    // Read after the rocket match, so that only the stars of the hit are measured.
    const int32_t starsBefore = LevelStatistics::StarCount;
    board->Update(0.45f);
    EXPECT_FALSE(board->IsGameOver());
    board->Update(0.1f);
    EXPECT_TRUE(board->IsGameOver());
    EXPECT_EQ(LevelStatistics::StarCount, starsBefore + 2); // rocket hit: 2 x multiplier 1
    EXPECT_EQ(listener.BoardEnds, 1);
}

// Both cells hold rockets, so there is nothing to aim at. The pair must still go, and the board
// ends without any update.
TEST_F(BoardFixture, LoneRocketPairIsRemovedLikeANormalPair)
{
    LevelData data = MakeLevel(5, 2, 1, "11", 1, "1:1");
    data.RocketTileNum = 1;
    ASSERT_TRUE(board->Init(data, false));
    auto rockets = TilesOf(*board, RocketTileInstance::RocketTileID);
    ASSERT_EQ(rockets.size(), 2u);
    Match(rockets[0], rockets[1]);
    EXPECT_TRUE(listener.Targets.empty());
    EXPECT_TRUE(board->IsGameOver());
}

TEST_F(BoardFixture, TwoRocketPairsPickDifferentTargets)
{
    LevelData data = MakeLevel(5, 4, 2, "11111111", 2, "1:1");
    data.RocketTileNum = 2;
    ASSERT_TRUE(board->Init(data, false));
    auto rockets = TilesOf(*board, RocketTileInstance::RocketTileID);
    ASSERT_EQ(rockets.size(), 4u);
    auto [a1, a2] = ConnectedPair(*board, RocketTileInstance::RocketTileID);
    ASSERT_NE(a1, nullptr);
    Match(a1, a2);
    // No time has passed, so the first pair is still being removed and its targets are still
    // standing. The search skips them by their state, and the second launch has to choose from the
    // two ordinary tiles that are left.
    auto [b1, b2] = ConnectedPair(*board, RocketTileInstance::RocketTileID);
    if (!b1)
        GTEST_SKIP() << "second rocket pair not connectable on this deal";
    ASSERT_TRUE(b1 != a1 && b1 != a2);
    Match(b1, b2);
    ASSERT_EQ(listener.Targets.size(), 2u);
    const auto& [t1, t2] = listener.Targets[0];
    const auto& [u1, u2] = listener.Targets[1];
    EXPECT_TRUE(t1 != u1 && t1 != u2 && t2 != u1 && t2 != u2);
    Advance(1.0);
    // Two rocket pairs and two target pairs make up all 8 tiles.
    EXPECT_TRUE(board->IsGameOver());
}

TEST_F(BoardFixture, GiftBoxesStayPassableWhileOpening)
{
    LevelData data = MakeLevel(5, 2, 2, "1111", 1, "1:1");
    // Set before Init, because the gift boxes are dealt along with the board.
    board->SetLevelHuntTypes({DiaHuntItemType::clover});
    ASSERT_TRUE(board->Init(data, false));
    auto gifts = TilesOf(*board, 90104);
    ASSERT_EQ(gifts.size(), 2u);
    // Keeps the cell and not the tile, so the state can still be read when the gift box is gone.
    BlockInstance* cell = gifts[0]->AttachBlock;
    Match(gifts[0], gifts[1]);
    board->Update(0.35f);
    // Unlike an ordinary pair, the boxes hold their cells in the Match state for a while. Between
    // 0.35 and 0.45 s the cells are freed and the pair is handed to the listener.
    EXPECT_EQ(cell->State, BlockState::Match);
    EXPECT_EQ(listener.HuntPairs, 0);
    board->Update(0.1f);
    EXPECT_EQ(cell->State, BlockState::None);
    EXPECT_EQ(listener.HuntPairs, 1);
    EXPECT_EQ(board->GetTotalTileNum(), 2);
}

TEST_F(BoardFixture, RemoveAllTileEmptiesTheBoard)
{
    // Neither pair can be matched here, so the board can only be emptied by the call itself.
    Place(5, {"ab", "ba"});
    board->RemoveAllTile();
    EXPECT_TRUE(board->IsGameOver());
    EXPECT_TRUE(board->TileDict().Empty());
    for (const auto& block : board->Grid().Blocks())
    {
        EXPECT_EQ(block.State, BlockState::None);
        EXPECT_EQ(block.BindTile, nullptr);
    }
}

// Of 16 tiles, two rockets and one more pair go, which leaves 12 with the two targets still
// standing, enough for the board to slide. When the rockets have hit, 16 - 6 = 10 remain.
TEST_F(BoardFixture, GravityDuringARocketFlightKeepsTargetsProtected)
{
    board->SetMoveEnable(true);
    LevelData data = MakeLevel(5, 4, 4, std::string(16, '1'), 2, "1:1");
    data.RocketTileNum = 1;
    data.MoveType = ELevelMove::Bottom;
    ASSERT_TRUE(board->Init(data, false));
    auto [r1, r2] = ConnectedPair(*board, RocketTileInstance::RocketTileID);
    ASSERT_NE(r1, nullptr);
    BlockInstance* rocketCell = r1->AttachBlock;
    Match(r1, r2);
    ASSERT_EQ(listener.Targets.size(), 1u);
    auto [t1, t2] = listener.Targets[0];

    // Another pair goes while the rockets fly; the remaining tiles slide down.
    std::pair<TileInstance*, TileInstance*> other{nullptr, nullptr};
    for (const auto& entry : board->TileDict())
    {
        if (entry.Id < 1000 && !other.first)
            other = ConnectedPair(*board, entry.Id);
    }
    ASSERT_NE(other.first, nullptr);
    // Created only now, so that just the slide after the second match is counted.
    EventCounter events;
    Match(other.first, other.second);
    EXPECT_EQ(events.Moves, 1);
    // Looks the cell up again through the tile: a target may have slid to another cell, and its
    // Rocket state must have moved with it.
    EXPECT_EQ(t1->AttachBlock->State, BlockState::Rocket);
    EXPECT_EQ(t2->AttachBlock->State, BlockState::Rocket);
    EXPECT_EQ(r1->AttachBlock, rocketCell); // being removed: not moved
    EXPECT_EQ(rocketCell->State, BlockState::Match);
    TileInstance* u1 = nullptr;
    TileInstance* u2 = nullptr;
    // A further rocket launched now must not pick the tiles already aimed at.
    ASSERT_TRUE(board->FindPairRocketTile(u1, u2));
    EXPECT_TRUE(u1 != t1 && u1 != t2 && u2 != t1 && u2 != t2);
    Advance(2.0);
    EXPECT_EQ(board->GetTotalTileNum(), 10);
}

TEST_F(BoardFixture, MissingPictureListIsReportedAndNothingIsRemoved)
{
    auto crash = std::make_shared<Platform::RecordingCrashReporting>();
    // Installed for the whole process, hence the Reset at the end, which keeps later tests from
    // reporting into this recorder.
    Vorn::AnalyticsPlatform::SetCrashReporting(crash);
    Place(5, {"aa"});
    // Called directly, since a normal match would pass the tiles' own picture 0. There is no list
    // for 7, so the removal has to stop before it touches a cell or the tile count.
    board->MatchRemoveTile(TileAt(1, 1), TileAt(2, 1), 7, EMatchRemoveEffect::Normal);
    EXPECT_EQ(board->GetTotalTileNum(), 2);
    EXPECT_EQ(board->GetBlock(1, 1)->State, BlockState::Tile);
    const auto logs = crash->Recorder().Calls("Log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].args["message"], "MatchRemoveTile _tileDict not contains matchID:7");
    const auto errors = crash->Recorder().Calls("RecordException");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].args["message"], "_tileDict not contains matchID");
    Vorn::AnalyticsPlatform::Reset();
}
