// The game boots in-process (the fixture, under a path the link scan does not follow).
#include "Views/Level/LevelPauseView.h"

#include "App/GameBoot.h"
#include "GameData/Player/SettingData.h"
#include "Views/Guide/PlayGuideView.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Level/LevelQuitData.h"
#include "Views/Level/LevelQuitView.h"
#include "Views/LevelDialogFixture.h"
#include "Views/OpenLevelRush.h"
#include "Views/Theme/ThemeView.h"
#include "VornFramework/UI/BtnToggle.h"

namespace
{
using namespace LevelTest;
using VornFramework::UIModule::GameViewMgr;

// A level past the tutorials, paused by its pause button.
class LevelPauseViewTest : public LevelFixture
{
protected:
    // Leaves every test of this fixture with level 12 stopped and the pause view open, so the test
    // bodies begin in the paused state.
    void SetUp() override
    {
        LevelFixture::SetUp();
        ASSERT_TRUE(StartLevel(12));
        View()->OnPauseBtnClick();
        ASSERT_TRUE(StepUntil([] { return Pause() != nullptr; }));
        // Lets the opening settle, so that the taps that follow land on buttons in their final
        // place.
        StepSeconds(0.4f);
    }
    void TearDown() override
    {
        // Takes out the streak that RunningStreak may have installed, so it does not reach the
        // next test.
        LevelRushEvent::Install(nullptr);
        LevelFixture::TearDown();
    }

    static void PressBack()
    {
        Engine::Input::InjectKey(Engine::EKeyCode::Escape);
        Step(3);
    }
    // Null once the view is closed, even if the manager still holds it, so the tests use it to ask
    // whether the pause is open. Quit works the same way.
    static LevelPauseView* Pause()
    {
        auto* view = GameViewMgr::Instance()->GetView<LevelPauseView>();
        return view && view->IsActived() ? view : nullptr;
    }
    static LevelQuitView* Quit()
    {
        auto* view = GameViewMgr::Instance()->GetView<LevelQuitView>();
        return view && view->IsActived() ? view : nullptr;
    }
    // Taps the button's place on the screen instead of calling its handler, so the button has to
    // be shown and reachable.
    static void Press(const Engine::Handle<Engine::Button>& button)
    {
        Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(button->GetGameObject()));
        Step(2);
    }
    // Installs a streak that warns on quitting, which adds a second panel to the quit dialog when
    // there are stars too. The reference is taken before the move, because the local pointer is
    // empty afterwards; it is good only while this object stays installed.
    ViewsTest::OpenLevelRush& RunningStreak()
    {
        auto rush = std::make_unique<ViewsTest::OpenLevelRush>();
        rush->rushLevel = 4;
        rush->quitWarning = true;
        ViewsTest::OpenLevelRush& ref = *rush;
        LevelRushEvent::Install(std::move(rush));
        return ref;
    }
};

TEST_F(LevelPauseViewTest, TheClockStopsWhilePausedAndRunsAgainOnContinueOrBack)
{
    EXPECT_FALSE(LevelView::IsLevelRuning);
    // With the pause open, the back key belongs to it: it continues the level and does not ask
    // about leaving.
    PressBack();
    // The clock is checked straight after the key, and the view only 0.4 seconds later: play
    // resumes without waiting for the pause to finish closing.
    EXPECT_TRUE(LevelView::IsLevelRuning);
    StepSeconds(0.4f);
    EXPECT_EQ(Pause(), nullptr);

    View()->OnPauseBtnClick();
    ASSERT_TRUE(StepUntil([] { return Pause() != nullptr; }));
    StepSeconds(0.4f);
    Press(Pause()->_btnContinue);
    EXPECT_TRUE(LevelView::IsLevelRuning);
}

TEST_F(LevelPauseViewTest, ThemesAndTheGuideGiveTheClockBackOverTheLevel)
{
    for (const char* button : {"theme", "guide"})
    {
        LevelPauseView* pause = Pause();
        ASSERT_NE(pause, nullptr) << button;
        // Compared as a string, since == on two char pointers would compare addresses.
        const bool guide = std::string(button) == "guide";
        Press(guide ? pause->_btnPlayGuide : pause->_btnTheme);
        StepSeconds(0.4f);
        EXPECT_EQ(Pause(), nullptr) << button;
        // The guide or the themes are shown over the stopped level; closing them gives the clock
        // back.
        if (guide)
        {
            auto* shown = GameViewMgr::Instance()->GetView<PlayGuideView>();
            ASSERT_TRUE(shown && shown->IsActived());
            // The pause is already gone here, yet the clock must still stand: closing the pause
            // for another view must not resume the level underneath.
            EXPECT_FALSE(LevelView::IsLevelRuning);
            Press(shown->_btnClose);
            StepSeconds(0.7f);
            EXPECT_FALSE(GameViewMgr::Instance()->IsViewShow<PlayGuideView>());
        }
        else
        {
            auto* shown = GameViewMgr::Instance()->GetView<ThemeView>();
            ASSERT_TRUE(shown && shown->IsActived());
            EXPECT_FALSE(LevelView::IsLevelRuning);
            Press(shown->_btnBack);
            StepSeconds(0.7f);
            EXPECT_FALSE(GameViewMgr::Instance()->IsViewShow<ThemeView>());
        }
        EXPECT_TRUE(LevelView::IsLevelRuning) << button;
        // Pauses again, so the next button finds the same state that SetUp left for the first.
        View()->OnPauseBtnClick();
        ASSERT_TRUE(StepUntil([] { return Pause() != nullptr; }));
        StepSeconds(0.4f);
    }
}

TEST_F(LevelPauseViewTest, RestartWithNothingToLoseRestartsAtOnce)
{
    const int32_t plays = Player().CurrentLevelPlayCount();
    Press(Pause()->_btnRestart);
    // No stars were earned and no streak is installed, so the restart goes through without the
    // quit dialog.
    EXPECT_EQ(Quit(), nullptr);
    ASSERT_TRUE(StepUntil([] { return LevelView::IsLevelRuning; }));
    EXPECT_EQ(Player().CurrentLevelPlayCount(), plays + 1);
}

TEST_F(LevelPauseViewTest, LeavingWithStarsAndAStreakAsksFirstAndResetsTheStreakBeforeLeaving)
{
    struct Case
    {
        bool home;
        const char* confirm;
    };
    // Restart comes first because it leaves a level that can be paused again. Home leaves the
    // level, so nothing could follow it.
    for (const Case& c : {Case{false, "Restart"}, Case{true, "Quit"}})
    {
        ViewsTest::OpenLevelRush& rush = RunningStreak();
        // Set directly, which stands in for playing pairs; the dialog reads the count when it
        // opens.
        LevelStatistics::StarCount = 6;
        const int32_t plays = Player().CurrentLevelPlayCount();
        Press(c.home ? Pause()->_btnHome : Pause()->_btnRestart);
        ASSERT_TRUE(StepUntil([] { return Quit() != nullptr; }));
        LevelQuitView* quit = Quit();
        // One panel for the stars and one for the streak, so two presses are needed: the first
        // turns the page and the second confirms.
        EXPECT_EQ(quit->TotalCount(), 2);
        EXPECT_EQ(quit->_txtRestartAndQuit->GetText(), c.confirm);
        Press(quit->_btnRestartAndQuit);
        // Lets the page turn finish, so the next press counts as the confirmation on the last
        // panel.
        StepSeconds(0.6f);
        EXPECT_EQ(rush.resets, 0) << "the first press pages";
        Press(quit->_btnRestartAndQuit);
        EXPECT_EQ(rush.resets, 1);
        // After a restart, the play count must have risen by one, and the new run is paused again
        // for the Quit case.
        if (!c.home)
        {
            ASSERT_TRUE(StepUntil([] { return LevelView::IsLevelRuning; }));
            EXPECT_EQ(Player().CurrentLevelPlayCount(), plays + 1);
            View()->OnPauseBtnClick();
            ASSERT_TRUE(StepUntil([] { return Pause() != nullptr; }));
            StepSeconds(0.4f);
        }
    }
}

// The switches alone, with the analytics services recording.
class LevelPauseSwitchTest : public ViewsTest::LevelDialogFixture
{
};

TEST_F(LevelPauseSwitchTest, TheMusicSwitchIsStoredAndReportedFromThePause)
{
    mgr->ShowView<LevelPauseView>();
    // Steps in hundredths of a second, at most five times, and stops as soon as the view is shown.
    // If it never shows, the assertions below fail and the loop does not hang.
    for (int i = 0; i < 5 && !mgr->IsViewShow<LevelPauseView>(); ++i)
        Step(1, 0.01f);
    Step(5);
    LevelPauseView* pause = mgr->GetView<LevelPauseView>();
    ASSERT_NE(pause, nullptr);
    // The switch has to start on, otherwise the tap would turn the music on and the checks below
    // would mean nothing.
    ASSERT_TRUE(pause->_musicToggle->IsOn());
    Tap(pause->_musicToggle->_btnToggle);
    EXPECT_FALSE(VornFramework::GameGlobalData::SettingData().EnableMusic());
    EXPECT_FALSE(pause->_musicToggle->IsOn());
    std::vector<std::string> reports;
    // Other events may be recorded as well, so just the reports of the music setting are kept.
    for (const auto& call : Calls("cloud", "LogEvent"))
        if (call.args["name"] == "setting_music")
            reports.push_back(call.args["params"].dump());
    // Asserted before the first report is read: none would make the index invalid, and two would
    // mean that one tap was reported twice.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("game_pause"), std::string::npos) << reports[0];
}
} // namespace
