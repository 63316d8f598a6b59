/*
 * Covers what a player sees before a pair goes: selection, failed matches, stars, hints, picture
 * changes, auto play and masked tiles. Most tests place a small board by hand so that the paths
 * are known, then read the helper's static selection and hint, the recorded listener calls and the
 * statistics. Boards dealt from level data are used where rockets or a full run to the end are
 * needed.
 */
#include "BoardFixture.h"
#include "Support/LogCapture.h"
#include "TileGamePlay/RocketTileInstance.h"

#include <set>

using namespace BoardTest;

TEST_F(BoardFixture, SelectingAndFailing)
{
    EventCounter events;
    Place(2, {"ab.", "...", "..a"});
    TileInstance* a1 = TileAt(1, 1);
    TileInstance* b = TileAt(2, 1);
    TileInstance* a2 = TileAt(3, 3);
    TileMatchHelper::Select(a1);
    TileMatchHelper::Select(a1); // the same tile again: nothing
    // One event for two calls; the sound count below confirms that the repeated pick was silent
    // too.
    EXPECT_EQ(events.Selects, 1);
    TileMatchHelper::Select(b); // another picture: the selection moves
    EXPECT_EQ(TileMatchHelper::SelectTile1(), b);
    EXPECT_EQ(events.Selects, 2);
    EXPECT_EQ(std::count(listener.Sounds.begin(), listener.Sounds.end(), "select_tile"), 2);

    // a1 and a2 join through the empty corner; b then has no partner.
    TileMatchHelper::Select(a1);
    TileMatchHelper::Select(a2);
    EXPECT_EQ(TileMatchHelper::SelectTile1(), nullptr);
    EXPECT_EQ(listener.Failures, 0);
    EXPECT_EQ(board->GetTotalTileNum(), 1);
}

// The upper a is open only upwards and the lower one only downwards, so a path would have to leave
// through the empty rows and go round the side. The listener hears of the failure on both levels,
// while the error event is raised on level 1 alone.
TEST_F(BoardFixture, FailedPairTellsTheFirstTutorialOnly)
{
    for (int32_t level : {1, 2})
    {
        EventCounter events;
        // The listener lives as long as the fixture, unlike the event counter, which is new in
        // each pass.
        listener.Failures = 0;
        // The a pair is walled in: three turns at least.
        Place(level, {"...", "bab", "cbc", "bab", "..."});
        Match(TileAt(2, 2), TileAt(2, 4));
        EXPECT_EQ(listener.Failures, 1);
        EXPECT_EQ(listener.Sounds.back(), "invalid");
        EXPECT_EQ(events.MatchErrors, level == 1 ? 1 : 0);
        EXPECT_EQ(board->GetTotalTileNum(), 9);
    }
}

TEST_F(BoardFixture, StarsFollowTheCombo)
{
    EventCounter events;
    Place(2, {"aabbcc.", ".......", "d.....d"});
    Match(TileAt(1, 1), TileAt(2, 1)); // opening match: 2 cells x 1
    EXPECT_EQ(LevelStatistics::StarCount, 2);
    board->Update(1.0f);
    EXPECT_EQ(events.Matches, 1);
    EXPECT_EQ(LevelStatistics::ShowStarCount, 2);
    Match(TileAt(3, 1), TileAt(4, 1)); // first step: x 1
    EXPECT_EQ(LevelStatistics::StarCount, 4);
    Match(TileAt(5, 1), TileAt(6, 1)); // second step: x 2.3 -> 4
    EXPECT_EQ(LevelStatistics::StarCount, 8);
    Match(TileAt(1, 3), TileAt(7, 3)); // 7 cells x 3.07 -> 21
    EXPECT_EQ(LevelStatistics::StarCount, 29);
    EXPECT_EQ(LevelStatistics::LevelMaxCombo, 3);
    EXPECT_EQ(listener.TutorialResets, 4); // every removed pair on level 2
}

// The b pair could be joined as well, so the test pins down which pair is offered. The
// neighbouring a tiles need one straight line with a node at either end.
TEST_F(BoardFixture, HintShowsTheFirstConnectablePair)
{
    Place(5, {"aab", "..b"});
    ASSERT_TRUE(board->FindPairMatchTile());
    EXPECT_TRUE(TileMatchHelper::IsTiping);
    EXPECT_EQ(TileMatchHelper::TipTile1(), TileAt(1, 1));
    EXPECT_EQ(TileMatchHelper::TipTile2(), TileAt(2, 1));
    EXPECT_EQ(TileMatchHelper::LineList().size(), 1u);
    EXPECT_EQ(TileMatchHelper::NodeList().size(), 2u);
    EXPECT_EQ(listener.TipPaths, 1);
    // Any match attempt ends the hint.
    Match(TileAt(3, 1), TileAt(3, 2));
    EXPECT_FALSE(TileMatchHelper::IsTiping);

    // Each pair sits on a diagonal with the other in its way. Going round the outside takes three
    // turns, which is more than a match allows.
    Place(5, {"ab", "ba"});
    EXPECT_FALSE(board->FindPairMatchTile());
    EXPECT_FALSE(TileMatchHelper::IsTiping);
}

TEST_F(BoardFixture, ChangePictureRemapsIdsTheStyleLacks)
{
    // Pictures 3, 10, 25 and 28 going from a style of 30 to one of 24.
    Place(5, {"dd", "kk", "zz", "}}"});
    // 3 and 10 are below 24 and stay. 25 and 28 must get ids that are free, or two pictures would
    // merge and fewer than four lists remain.
    board->CheckAdjustTileID(24);
    std::set<int32_t> ids;
    for (const auto& entry : board->TileDict())
    {
        ids.insert(entry.Id);
        for (TileInstance* tile : entry.Tiles)
            EXPECT_EQ(tile->TileID, entry.Id);
    }
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_TRUE(ids.count(3) && ids.count(10));
    for (int32_t id : ids)
        EXPECT_LT(id, 24);
    // The remapped lists go to the end of the table order.
    auto it = board->TileDict().begin();
    EXPECT_EQ(it->Id, 3);
    EXPECT_EQ((++it)->Id, 10);

    LevelData data = MakeLevel(5, 2, 2, "1111", 1, "1:1");
    data.RocketTileNum = 1;
    ASSERT_TRUE(board->Init(data, false));
    // With a single picture 0 is the only normal id left, while the rocket list keeps its special
    // id.
    board->CheckAdjustTileID(1);
    EXPECT_TRUE(board->TileDict().Contains(RocketTileInstance::RocketTileID));
    EXPECT_TRUE(board->TileDict().Contains(0));
}

TEST_F(BoardFixture, AutoPlayClearsTheBoard)
{
    LevelData data = MakeLevel(5, 6, 6, std::string(36, '1'), 9, "1:1");
    ASSERT_TRUE(board->Init(data, false));
    board->StartAutoFind();
    EXPECT_TRUE(board->IsAutoFind());
    // At most 2000 steps of 0.1 s, so a run that gets stuck fails the checks below instead of
    // hanging.
    for (int i = 0; i < 2000 && listener.Successes == 0; ++i)
        board->Update(0.1f);
    EXPECT_TRUE(board->IsGameOver());
    EXPECT_EQ(listener.Successes, 1);
    EXPECT_FALSE(board->IsAutoFind());

    Place(5, {"aa"});
    // The two tiles are neighbours, so only the click lock can keep them from being found.
    TileAt(1, 1)->SetIsCanClick(false);
    EXPECT_FALSE(board->FindCanMatchTile());
}

TEST_F(BoardFixture, InsertedTilesAndMasks)
{
    EngineTest::LogCapture log;
    Place(1, {"....", "....", "....", "...."});
    // The first two tiles are placed, the second of them under a mask. Column 99 does not exist,
    // so the third is logged and dropped, leaving a total of 2.
    board->InsertTile({{2, 3, 10, false}, {4, 3, 10, true}, {99, 1, 10, false}});
    EXPECT_EQ(board->GetTotalTileNum(), 2);
    EXPECT_FALSE(TileAt(4, 3)->IsCanClick());
    EXPECT_GE(log.CountContaining("off the board"), 1u);
    // The mask is lifted through the event bus, without a call on the board.
    VornFramework::EventMgr::Instance().Raise(EventTileMaskActive(false));
    EXPECT_TRUE(TileAt(4, 3)->IsCanClick());
}
