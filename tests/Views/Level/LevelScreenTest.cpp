// The level screen driven as a player drives it: taps on tiles and boosters, the back key and the
// stepped clock, on the packaged levels with the level's generator on a fixed seed.
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "TileGamePlay/ComboHelper.h"
#include "TileGamePlay/TileInfo.h"
#include "Views/Level/Board/BoardDrawing.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Level/Tutorial/TutorialFinger.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Event/GameEvent.h"

namespace
{
using namespace LevelTest;

class LevelScreenTest : public LevelFixture
{
protected:
    // Where the board's select frame sits: under the picture box of the tile it marks, or hidden.
    static const TileInstance* FramedTile()
    {
        auto* frame = View()->_boardDrawing->RectSelect.Get();
        if (!frame || !frame->GetGameObject()->ActiveSelf())
            return nullptr;
        for (const auto& entry : Board().TileDict())
            for (const TileInstance* tile : entry.Tiles)
                if (ViewOf(tile) &&
                    frame->GetGameObject()->Parent() == ViewOf(tile)->_rectTile->GetGameObject())
                    return tile;
        return nullptr;
    }
};

TEST_F(LevelScreenTest, TapsSelectMoveTheSelectionAndMatchAPair)
{
    ASSERT_TRUE(StartLevel(3));
    auto [a, b] = ConnectablePair();
    ASSERT_NE(a, nullptr);
    TileInstance* other = OtherPicture(a);
    ASSERT_NE(other, nullptr);
    EventCount<EventTileSelect> selects;

    struct Step
    {
        const TileInstance* tap;
        const TileInstance* selected;
        int selectEvents;
    };
    const Step steps[] = {
        {a, a, 1},         // a first tile is selected and framed
        {a, a, 1},         // the same tile again: nothing
        {other, other, 2}, // another picture moves the selection
        {a, a, 3},
    };
    int index = 0;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(index++);
        Tap(step.tap);
        EXPECT_EQ(TileMatchHelper::SelectTile1(), step.selected);
        EXPECT_EQ(FramedTile(), step.selected);
        EXPECT_EQ(selects.count, step.selectEvents);
    }
    const int32_t starsBefore = LevelStatistics::StarCount;
    Tap(b);
    EXPECT_FALSE(OnBoard(a));
    EXPECT_FALSE(OnBoard(b));
    EXPECT_EQ(TileMatchHelper::SelectTile1(), nullptr);
    EXPECT_EQ(FramedTile(), nullptr);
    EXPECT_GT(LevelStatistics::StarCount, starsBefore);
}
} // namespace

namespace
{
using namespace LevelTest;

// Level 1 scores one star per path cell; later levels score cells times the combo multiplier, so
// a second match inside the window scores more than its cells.
TEST_F(LevelScreenTest, StarsAreCellsOnLevelOneAndCellsTimesTheMultiplierLater)
{
    // Level 1's board is placed by its tutorial: two neighbouring pairs stand in for it here.
    ASSERT_TRUE(StartBareLevelOne());
    Board().InsertTile({{1, 1, 10, false}, {2, 1, 10, false}, {1, 3, 11, false}, {3, 3, 11, false}});
    Step();
    struct Match
    {
        TileGamePlay::Vector2Int first, second;
        int32_t cells;
    };
    const Match levelOne[] = {{{1, 1}, {2, 1}, 2}, {{1, 3}, {3, 3}, 3}};
    int32_t expected = 0;
    for (const Match& match : levelOne)
    {
        Tap(Board().GetBlock(match.first.x, match.first.y)->BindTile);
        Tap(Board().GetBlock(match.second.x, match.second.y)->BindTile);
        expected += match.cells;
        EXPECT_EQ(LevelStatistics::StarCount, expected);
    }

    ASSERT_TRUE(StartLevel(3));
    const auto& combo = Board().GetComboHelper().Config();
    double expectedStars = 0;
    for (int32_t i = 0; i < 2; ++i)
    {
        auto [a, b] = ConnectablePair();
        ASSERT_NE(a, nullptr);
        Tap(a);
        Tap(b);
        // The first match of a window has the multiplier 1; the next one the first step's.
        const double mul = i == 0 ? 1.0 : combo.GetCombo(0)->mul;
        const auto cells = static_cast<double>(TileMatchHelper::StarList().size());
        expectedStars += std::trunc(mul * cells);
        EXPECT_EQ(LevelStatistics::StarCount, static_cast<int32_t>(expectedStars)) << i;
        EXPECT_DOUBLE_EQ(LevelStatistics::StarMul, mul);
    }
}

// The second level's automatic hint: 5 s without a match, once, back 5 s after each match.
TEST_F(LevelScreenTest, TheAutomaticHintComesAfterFiveSecondsWithoutAMatch)
{
    ASSERT_TRUE(StartLevel(2));
    View()->StartTutorialAutoHint();
    struct Moment
    {
        float wait;
        bool cancelHint;
        bool match;
        bool hintShown;
    };
    const Moment moments[] = {
        {4.9f, false, false, false},
        {0.2f, false, false, true},
        // Never twice without a match in between.
        {0.0f, true, false, false},
        {6.0f, false, false, false},
        // A match arms it again.
        {0.0f, false, true, false},
        {4.8f, false, false, false},
        {0.3f, false, false, true},
    };
    int index = 0;
    for (const Moment& moment : moments)
    {
        SCOPED_TRACE(index++);
        if (moment.cancelHint)
            TileMatchHelper::CancelTip();
        if (moment.match)
        {
            auto [a, b] = ConnectablePair();
            Tap(a);
            Tap(b);
        }
        StepSeconds(moment.wait);
        EXPECT_EQ(TileMatchHelper::IsTiping, moment.hintShown);
    }
}

// Done: level 2 won on the automatic hint's pairs alone; the win is in the record.
TEST_F(LevelScreenTest, LevelTwoIsWonOnTheAutomaticHintsPairs)
{
    Player().SetLevel(2);
    ASSERT_TRUE(StartLevel(2));
    View()->StartTutorialAutoHint();
    const int32_t starsBefore = Player().Star();
    int32_t earned = 0;
    for (int pairs = 0; pairs < 40 && !Board().IsGameOver(); ++pairs)
    {
        ASSERT_TRUE(StepUntil([] { return TileMatchHelper::IsTiping; }, 600)) << pairs;
        TileInstance* first = TileMatchHelper::TipTile1();
        TileInstance* second = TileMatchHelper::TipTile2();
        Tap(first);
        Tap(second);
        earned = LevelStatistics::StarCount;
        StepSeconds(0.6f);
    }
    ASSERT_TRUE(Board().IsGameOver());
    ASSERT_TRUE(StepUntil([] { return Player().Level() == 3; }, 400));
    EXPECT_EQ(Player().Star(), starsBefore + earned);
}
} // namespace

namespace
{
using namespace LevelTest;

// The first level's tutorial dims the screen with its guide mask; the tiles it teaches on stay
// above the mask and take taps.
TEST_F(LevelScreenTest, TilesTakeTapsOverTheTutorialsGuideMask)
{
    ASSERT_TRUE(StartLevel(1));
    ASSERT_TRUE(View()->_objGuideMask->ActiveSelf());
    const TileInstance* tile = nullptr;
    for (const auto& entry : Board().TileDict())
        if (!entry.Tiles.empty() && entry.Tiles.front()->IsCanClick())
            tile = entry.Tiles.front();
    ASSERT_NE(tile, nullptr);
    Tap(tile);
    EXPECT_EQ(TileMatchHelper::SelectTile1(), tile);
}

// Level 1 left while its finger points: the next level the player reaches shows no finger.
TEST_F(LevelScreenTest, TheTutorialFingerDoesNotFollowTheQuitLevelOneIntoTheNext)
{
    ASSERT_TRUE(StepUntil([] { return View()->GetTutorialFinger()->IsShowing(); }, 300));
    ASSERT_NE(GoHome(6), nullptr);
    ASSERT_TRUE(StartLevel(6));
    Step(30);
    EXPECT_FALSE(View()->GetTutorialFinger()->IsShowing());
    EXPECT_FALSE(View()->_objGuideMask->ActiveSelf());
}
} // namespace

namespace
{
using namespace LevelTest;

// Stars still flying when the level restarts do not count for the restarted level.
TEST_F(LevelScreenTest, StarsInFlightAtARestartDoNotCount)
{
    ASSERT_TRUE(StartLevel(3));
    auto [a, b] = ConnectablePair();
    Tap(a);
    Tap(b);
    ASSERT_GT(LevelStatistics::StarCount, 0);
    LevelController::Instance().LevelRestart();
    StepSeconds(2.0f);
    EXPECT_EQ(LevelStatistics::StarCount, 0);
    EXPECT_EQ(LevelStatistics::ShowStarCount, 0);
    EXPECT_EQ(View()->_txtStar->GetText(), "0");
}
} // namespace
