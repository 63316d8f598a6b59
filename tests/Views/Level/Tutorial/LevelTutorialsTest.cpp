/*
 * Checks which levels get a tutorial script and what the scripts of levels 2 to 4 do. SetUpLevel
 * makes the board and the script, whose actions wait in a queue until PlayNextAction runs them, so
 * several tests read the queue's length instead of playing it. Tests that set up more than one
 * level first drop the old script and release its board from TileMatchHelper, which is reached
 * through static calls.
 */
#include "Views/Level/Tutorial/LevelTutorials.h"

#include "Engine/Storage/PreferenceStore.h"
#include "GameData/ILConsts.h"
#include "Views/Guide/TutorialConfirmView.h"
#include "Views/Level/Tutorial/TutorialFixture.h"
#include "Views/Main/HomeComponents.h"

namespace
{
using namespace ViewsTest;

class LevelTutorialsTest : public TutorialFixture
{
};

TEST_F(LevelTutorialsTest, OnlyLevelsOneToFourHaveAScriptAndOnlyTheFirstHoldsTheEnd)
{
    struct Case
    {
        int32_t level;
        bool hasScript;
        bool finished;
    };
    // A level without a script, such as 5 or 0, counts as finished, so a missing script does not
    // hold up the level's end.
    for (const Case& c : {Case{1, true, false}, Case{2, true, true}, Case{3, true, true}, Case{4, true, true},
                          Case{5, false, true}, Case{0, false, true}})
    {
        SetUpLevel(c.level);
        EXPECT_EQ(tutorial != nullptr, c.hasScript) << c.level;
        EXPECT_EQ(screen->IsTutorialFinished(), c.finished) << c.level;
        tutorial.reset();
        screen->tutorial = nullptr;
        TileMatchHelper::Release(*board);
    }
}

TEST_F(LevelTutorialsTest, SecondLevelHidesTheBoostersAndArmsTheHintOnce)
{
    SetUpLevel(2);
    tutorial->PlayNextAction();
    EXPECT_FALSE(screen->propsShown);
    EXPECT_TRUE(screen->pauseShown);
    EXPECT_EQ(screen->autoHints, 1);
    EXPECT_EQ(tutorial->PendingActions(), 0u);
    // The queue is empty by now, so playing again must not arm a second hint.
    tutorial->PlayNextAction();
    EXPECT_EQ(screen->autoHints, 1) << "a restart keeps the used-up script";
}

TEST_F(LevelTutorialsTest, ThirdLevelIntroducesTheBoostersOncePerInstallation)
{
    // The introduction's message holds the tiles until its OK: then the tiles unlock again and
    // the flag is stored.
    RegisterHomeComponents();
    SetUpLevel(3);
    // A matching pair gives the test a tile whose lock can be checked after the OK.
    board->InsertTile({{1, 1, 0, false}, {2, 1, 0, false}});
    EXPECT_FALSE(ThirdLevelTutorial::IsHasFinishThirdLevelTutorial());
    tutorial->PlayNextAction();
    Step(5);
    auto* message = mgr->GetView<TutorialConfirmView>();
    ASSERT_TRUE(message && message->IsActived());
    EXPECT_EQ(TextOf(message->_txtTutorialTip), VornFramework::ILConsts::GetPropGuideText("#12c100", 70));
    EXPECT_FALSE(screen->propGuides.empty());
    // The flag waits for the OK: leaving with the message still open must not count as having seen
    // it.
    EXPECT_FALSE(ThirdLevelTutorial::IsHasFinishThirdLevelTutorial());
    Tap(message->_btnOk);
    Step(2);
    EXPECT_FALSE(mgr->IsViewShow<TutorialConfirmView>());
    EXPECT_TRUE(screen->propGuides.empty());
    EXPECT_FALSE(screen->guideMask);
    EXPECT_TRUE(screen->pauseShown);
    EXPECT_TRUE(board->GetBlock(1, 1)->BindTile->IsCanClick());
    // The default of -1 tells a key that was never stored from a stored value.
    EXPECT_EQ(Engine::PreferenceStore::Default().GetInt(ThirdLevelTutorial::FinishKey, -1), 1);

    tutorial.reset();
    TileMatchHelper::Release(*board);
    SetUpLevel(3);
    EXPECT_EQ(tutorial->PendingActions(), 0u) << "the stored flag keeps level 3 quiet";
}

TEST_F(LevelTutorialsTest, FourthLevelQueuesTheRocketGuideOnlyWithRockets)
{
    for (int32_t rockets : {0, 2})
    {
        SetUpLevel(4, rockets);
        // The guide is queued during setup, so its presence shows without playing it.
        EXPECT_EQ(tutorial->PendingActions(), rockets > 0 ? 1u : 0u) << rockets;
        tutorial.reset();
        screen->tutorial = nullptr;
        TileMatchHelper::Release(*board);
    }
}
} // namespace
