/*
 * Opens the quit dialog on its own, without a level, and checks its panels, its paging and the
 * actions it runs. Stars and a streak each add a panel; the confirm button turns pages until the
 * last panel and then runs the quit actions in order. The actions given to the dialog write their
 * names into a shared list, so a test can see which ran and in what order. The star count, the
 * hunt list and the rush must be set before the dialog opens, because it builds its panels from
 * them.
 */
#include "Views/Level/LevelQuitView.h"

#include "Engine/UI/ScrollRect.h"
#include "Views/Level/CommonQuit.h"
#include "Views/Level/LevelQuitData.h"
#include "Views/LevelDialogFixture.h"
#include "Views/Reward/ItemView.h"

namespace
{
using namespace ViewsTest;
using TileGamePlay::LevelStatistics;

struct QuitCase
{
    const char* name;
    bool isQuit;
    int32_t stars;
    bool streak;
    int32_t panels;
    const char* confirmText;
    std::vector<std::string> confirmed; // actions run by the presses that confirm
};

// Found by GoogleTest through the parameter's type, so a failing case is printed by name and not
// as raw bytes.
void PrintTo(const QuitCase& c, std::ostream* os)
{
    *os << c.name;
}

class LevelQuitViewTest : public LevelDialogFixture
{
protected:
    // The streak reset is queued ahead of the leaving action, and the dialog must keep that order.
    // The actions capture the fixture, whose list is not cleared between two openings in one test.
    LevelQuitView* Open(bool isQuit, bool streak)
    {
        auto data = std::make_shared<LevelQuitData>();
        data->IsQuit = isQuit;
        if (streak)
            data->QuitActions.push_back([this] { ran.push_back("streak reset"); });
        data->QuitActions.push_back([this, isQuit] { ran.push_back(isQuit ? "quit" : "restart"); });
        data->ContinueAction = [this] { ran.push_back("continue"); };
        mgr->ShowView<LevelQuitView>(data);
        for (int i = 0; i < 5 && !mgr->IsViewShow<LevelQuitView>(); ++i)
            Step(1, 0.01f);
        return mgr->GetView<LevelQuitView>();
    }
    // Reads the panel's own flag, which does not depend on whether its parents are active.
    static bool Shown(const Engine::Handle<QuitContentMono>& panel)
    {
        return panel->GetGameObject()->ActiveSelf();
    }
    static float PagerPosition(LevelQuitView* view) { return view->_scroll->HorizontalNormalizedPosition(); }

    std::vector<std::string> ran;
};

class LevelQuitPagingTest : public LevelQuitViewTest, public ::testing::WithParamInterface<QuitCase>
{
};

TEST_P(LevelQuitPagingTest, TheConfirmButtonPagesThenConfirmsOnTheLastPanel)
{
    const QuitCase& c = GetParam();
    LevelStatistics::StarCount = c.stars;
    // The streak enters twice: the rush's warning brings up the panel, and the flag passed to Open
    // adds the reset action.
    OpenRush(5).quitWarning = c.streak;
    LevelQuitView* view = Open(c.isQuit, c.streak);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TotalCount(), c.panels);
    EXPECT_EQ(Shown(view->_quitCommon), c.stars > 0);
    EXPECT_EQ(Shown(view->_quitLevelRush), c.streak);
    EXPECT_EQ(TextOf(view->_txtRestartAndQuit), c.confirmText);
    // Runs one time fewer than there are panels. With two panels, one press moves the pager to 1 /
    // 1 = 1.0; with one panel the loop is skipped, so there is no division by zero.
    for (int32_t page = 1; page < c.panels; ++page)
    {
        Tap(view->_btnRestartAndQuit);
        EXPECT_TRUE(ran.empty()) << "a press before the last panel only pages";
        StepSeconds(0.6);
        EXPECT_NEAR(PagerPosition(view), static_cast<float>(page) / static_cast<float>(c.panels - 1), 0.01f);
    }
    Tap(view->_btnRestartAndQuit);
    EXPECT_EQ(ran, c.confirmed);
    EXPECT_FALSE(view->IsActived());
    // Closing also puts the page, the panel count and the scroll back to zero, ready for the next
    // opening.
    EXPECT_EQ(view->ShowIndex(), 0);
    EXPECT_EQ(view->TotalCount(), 0);
    EXPECT_FLOAT_EQ(PagerPosition(view), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, LevelQuitPagingTest,
    ::testing::Values(QuitCase{"RestartWithStars", false, 12, false, 1, "Restart", {"restart"}},
                      QuitCase{"QuitWithStarsAndStreak", true, 12, true, 2, "Quit", {"streak reset", "quit"}},
                      QuitCase{"StreakWithoutStars", true, 0, true, 1, "Quit", {"streak reset", "quit"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelQuitViewTest, ContinueRunsItsActionAndTheNextOpeningStartsAtTheFirstPanel)
{
    LevelStatistics::StarCount = 3;
    OpenRush(5).quitWarning = true;
    LevelQuitView* view = Open(true, true);
    ASSERT_NE(view, nullptr);
    Tap(view->_btnRestartAndQuit);
    StepSeconds(0.6);
    ASSERT_EQ(view->ShowIndex(), 1);
    // The back key on the second panel counts as continue: neither the streak reset nor the quit
    // may run.
    PressBack();
    EXPECT_EQ(ran, (std::vector<std::string>{"continue"}));
    EXPECT_FALSE(view->IsActived());
    view = Open(true, true);
    EXPECT_EQ(view->ShowIndex(), 0);
    EXPECT_FLOAT_EQ(PagerPosition(view), 0.0f);
}

TEST_F(LevelQuitViewTest, TheCommonPanelShowsTheStarsAndEachHuntPair)
{
    LevelStatistics::StarCount = 21;
    LevelStatistics::CollectHuntTypeList = {DiaHuntItemType::clover, DiaHuntItemType::feather};
    LevelQuitView* view = Open(false, false);
    ASSERT_NE(view, nullptr);
    // The dialog holds its panels by their common base type, so the cast is needed to reach the
    // warning text and the reward cells.
    auto* common = dynamic_cast<CommonQuit*>(view->_quitCommon.Get());
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(TextOf(common->TxtWarn), VornFramework::ILUtil::Translate("restart_warning"));
    std::vector<std::string> cells;
    // Cells that are switched off are skipped, so the list holds what the player would see.
    for (const auto& cell : common->RewardItemViews)
        if (cell->GetGameObject()->ActiveSelf())
            cells.push_back(std::to_string(cell->ID) + " " + TextOf(cell->TxtNum));
    // The 21 stars come first, then one cell for each hunt type. A type listed once shows 2,
    // because an entry stands for a pair.
    EXPECT_EQ(cells, (std::vector<std::string>{"90002 21", "90104 2", "90106 2"}));
}
} // namespace
