/*
 * Plays the first level's scripted tutorial on a stepped clock, once to its natural end and once
 * for each point where it is skipped. Taps go to board cells, Run lets the timed parts pass, and
 * the results are read from the screen's recorded state, the board and the logged events. The
 * steps build on each other: each taught pair must be matched and its effect finished before the
 * next step's tiles can be checked.
 */
#include "Views/Level/Tutorial/FirstLevelTutorial.h"

#include "TileGamePlay/LevelStatistics.h"
#include "Views/Level/Tutorial/TutorialFixture.h"

namespace
{
using namespace ViewsTest;
constexpr int32_t C = FirstLevelTutorial::FruitCherryID;
constexpr int32_t G = FirstLevelTutorial::FruitGrapeID;
constexpr int32_t P = FirstLevelTutorial::FruitPearID;

class FirstLevelTutorialTest : public TutorialFixture
{
protected:
    void SetUp() override
    {
        TutorialFixture::SetUp();
        SetUpLevel(1);
        first = dynamic_cast<FirstLevelTutorial*>(tutorial.get());
        // Fatal in SetUp, so gtest skips the test body and the tests can use the pointer
        // unchecked.
        ASSERT_NE(first, nullptr);
        // The level screen's slide-in starts the script.
        tutorial->PlayNextAction();
    }

    // Taps the taught pair of a step: the first tile, then the second; the match effect ends.
    void PlayPair(Vector2Int a, Vector2Int b)
    {
        EXPECT_EQ(screen->FingerCell(), a);
        TapCell(b.x, b.y);
        // The finger still on the first cell shows that the early tap was not taken as the pair's
        // first half.
        EXPECT_EQ(screen->FingerCell(), a) << "the second tile waits for the first";
        TapCell(a.x, a.y);
        EXPECT_EQ(screen->FingerCell(), b);
        TapCell(b.x, b.y);
        // The cell -1,-1 stands for no finger showing.
        EXPECT_EQ(screen->FingerCell(), (Vector2Int{-1, -1}));
        // The next step's tiles are in place only after this wait, and the callers check them
        // right after it.
        Run(1.5f);
    }

    FirstLevelTutorial* first = nullptr;
};

// The timed waits are part of the checks: some end before a delayed event to show it has not come
// yet, others after it.
TEST_F(FirstLevelTutorialTest, TapsThroughEveryStepThenTheClearedBoardEndsTheLevel)
{
    EXPECT_TRUE(screen->guideMask);
    EXPECT_TRUE(screen->guideSkip);
    EXPECT_FALSE(screen->propsShown);
    EXPECT_FALSE(screen->pauseShown);
    EXPECT_FALSE(tutorial->IsFinish());

    EXPECT_EQ(TileAt(2, 3), C);
    EXPECT_EQ(TileAt(4, 3), C);
    PlayPair({2, 3}, {4, 3});
    EXPECT_EQ(TileAt(3, 4), C) << "step 2 inserted its pair";
    PlayPair({2, 3}, {3, 4});
    EXPECT_EQ(TileAt(3, 3), G);
    TapCell(3, 3);
    EXPECT_EQ(TileMatchHelper::SelectTile1(), nullptr) << "a masked grape takes no tap";
    PlayPair({2, 3}, {4, 3});

    // Step 3 cleared the grapes; step 4's pair needs three turns around its masked tiles.
    EXPECT_EQ(TileAt(3, 3), G);
    EXPECT_EQ(TileAt(4, 4), P);
    TapCell(3, 2);
    TapCell(3, 4);
    EXPECT_EQ(TileAt(3, 2), C) << "the failing tap leaves both cherries";
    EXPECT_TRUE(first->IsDemonstrating());
    // The path goes from 3,2 to 1,2, on to 1,5, across to 3,5 and back to 3,4. Its turns are at
    // 1,2, 1,5 and 3,5, and the piece after the third turn is the one drawn as the error line.
    EXPECT_EQ(screen->lines, (std::vector<std::string>{"Line/Line 3,2-1,2", "Line/Line 1,2-1,5",
                                                       "Line/Line 1,5-3,5", "Tutorial/ErrorLine 3,5-3,4"}));
    // The step is logged when the demonstration ends, not when the failing tap is made.
    EXPECT_EQ(CountEvent("tutorial_4"), 0);
    Run(1.6f);
    EXPECT_FALSE(first->IsDemonstrating());
    EXPECT_EQ(CountEvent("tutorial_4"), 1);

    // Step 5: every tile takes taps, the masked ones of step 4 included.
    for (Vector2Int cell : {Vector2Int{4, 3}, Vector2Int{4, 4}, Vector2Int{3, 3}, Vector2Int{2, 4}})
        EXPECT_TRUE(board->GetBlock(cell.x, cell.y)->BindTile->IsCanClick()) << cell.x << "," << cell.y;
    // The pears go first, then the grapes. That empties 3,3, so the cherries at 3,2 and 3,4, which
    // failed before, now join in a straight line.
    TapCell(4, 3);
    TapCell(4, 4);
    Run(1.0f);
    TapCell(3, 3);
    TapCell(2, 4);
    Run(1.0f);
    EXPECT_FALSE(tutorial->IsFinish());
    EXPECT_TRUE(screen->guideSkip);
    TapCell(3, 2);
    TapCell(3, 4);
    Run(0.8f);
    // Fatal, because the skip below tests the waiting end only if the win has not been counted
    // yet.
    ASSERT_EQ(screen->successes, 0) << "the board end still waits";
    EXPECT_FALSE(screen->guideSkip) << "the skip button goes as the level ends";
    // A skip arriving while the board end waits must not win the level again.
    first->SkipTutorial();
    Run(2.5f);
    EXPECT_TRUE(tutorial->IsFinish());
    EXPECT_EQ(screen->successes, 1);
    EXPECT_EQ(CountEvent("skip"), 0);
    std::vector<std::string> tutorialEvents;
    // Finding the prefix at position 0 keeps just the tutorial's own events; the comparison then
    // checks their order and that none repeats.
    for (const std::string& name : LoggedEvents())
        if (name.rfind("tutorial", 0) == 0)
            tutorialEvents.push_back(name);
    EXPECT_EQ(tutorialEvents,
              (std::vector<std::string>{"tutorial_begin", "tutorial_1", "tutorial_2", "tutorial_3",
                                        "tutorial_4", "tutorial_5", "tutorial_complete"}));
}

struct SkipCase
{
    const char* name;
    int pairsBefore;      // taught pairs played before the skip
    bool inDemonstration; // skip while the wrong path shows
    // Expected count of tutorial_4 events, read well after the skip.
    int tutorial4Logged;
};

// Reuses the started level 1 of the base fixture; the parameter interface is mixed in because that
// base carries no parameter.
class FirstLevelSkipTest : public FirstLevelTutorialTest, public ::testing::WithParamInterface<SkipCase>
{
};

TEST_P(FirstLevelSkipTest, SkipWinsAtOnceWithFifteenStars)
{
    const SkipCase& c = GetParam();
    // The taught pairs of steps 1 to 3. Cells recur because each step puts new tiles where matched
    // ones were.
    const std::vector<std::pair<Vector2Int, Vector2Int>> pairs = {
        {{2, 3}, {4, 3}}, {{2, 3}, {3, 4}}, {{2, 3}, {4, 3}}};
    for (int i = 0; i < c.pairsBefore; ++i)
        PlayPair(pairs[static_cast<size_t>(i)].first, pairs[static_cast<size_t>(i)].second);
    if (c.inDemonstration)
    {
        TapCell(3, 2);
        TapCell(3, 4);
        // Stops partway: the demonstration still runs at 0.5 s and is over by 1.6 s in the test
        // above.
        Run(0.5f);
        ASSERT_TRUE(first->IsDemonstrating());
    }
    // A count already above zero shows that the skip sets the stars and does not add to them;
    // adding would end 3 too high.
    TileGamePlay::LevelStatistics::StarCount = 3;
    first->SkipTutorial();
    EXPECT_TRUE(tutorial->IsFinish());
    EXPECT_EQ(TileGamePlay::LevelStatistics::StarCount, FirstLevelTutorial::SkipStarCount);
    EXPECT_EQ(screen->successes, 1);
    EXPECT_FALSE(screen->guideSkip);
    EXPECT_TRUE(board->IsGameOver());
    EXPECT_FALSE(first->IsDemonstrating());
    EXPECT_EQ(first->GuideItemCount(), 0u);
    EXPECT_EQ(screen->FingerCell(), (Vector2Int{-1, -1}));
    // Long enough for the interrupted demonstration to have ended, so a delayed action that
    // survived the skip would show up in the counts below.
    Run(3.0f);
    EXPECT_EQ(CountEvent("tutorial_4"), c.tutorial4Logged);
    EXPECT_EQ(CountEvent("skip"), 1);
    EXPECT_EQ(CountEvent("tutorial_complete"), 1);
    first->SkipTutorial();
    EXPECT_EQ(CountEvent("skip"), 1) << "a second skip does nothing";
    EXPECT_EQ(screen->successes, 1) << "nothing of the script runs after the skip";
}

// gtest accepts only letters, digits and underscores in these names, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Points, FirstLevelSkipTest,
                         ::testing::Values(SkipCase{"AtTheStart", 0, false, 0},
                                           SkipCase{"DuringTheWrongPath", 3, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
