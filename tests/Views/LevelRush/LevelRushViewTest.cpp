/*
 * Checks the level rush popup from its arithmetic up to its widgets. Two plain tests pin how the
 * levels are split into cells and which cell a streak opens on. The fixture tests install a
 * scripted rush event with OpenRush, show the view through the view manager, step frames and read
 * the widgets' state directly. The event goes in before the view opens, so that the popup is built
 * from that streak and total.
 */
#include "Views/LevelRush/LevelRushView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Views/Level/LevelQuitData.h"
#include "Views/Level/LevelQuitView.h"
#include "Views/Level/LevelRushQuit.h"
#include "Views/LevelDialogFixture.h"
#include "Views/LevelRush/LevelRushNode.h"
#include "Views/LevelRush/PopReward.h"
#include "Views/LevelRush/RushCellView.h"
#include "Views/LevelRush/RushTrack.h"
#include "Views/Reward/ItemView.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
using namespace ViewsTest;

// Cell 0 starts at level 1 and a later cell i at 3 * i. For a total of 10 the four cells hold 1-2,
// 3-5, 6-8 and 9-10. For a total of 1 the only cell has room for levels 1 and 2, and level 2 is
// dropped as past the total.
TEST(RushTrackTest, EveryLevelUpToTheTotalHasOneNodeAndTheLastCellStartsAtThreeTimesItsIndex)
{
    struct Case
    {
        int32_t total;
        int32_t cells;
        int32_t lastStart;
    };
    for (const Case c : {Case{100, 34, 99}, Case{10, 4, 9}, Case{7, 3, 6}, Case{1, 1, 1}})
    {
        SCOPED_TRACE(c.total);
        const int32_t cells = RushTrack::CellCount(c.total);
        EXPECT_EQ(cells, c.cells);
        if (cells > 1)
        {
            EXPECT_EQ(RushTrack::CellStartLevel(cells - 1), c.lastStart);
        }
        // First and last cells hold two nodes, the middle ones three.
        std::multiset<int32_t> levels;
        for (int32_t i = 0; i < cells; ++i)
        {
            const int32_t nodes = (i == 0 || i == cells - 1) ? 2 : 3;
            for (int32_t n = 0; n < nodes; ++n)
                if (RushTrack::CellStartLevel(i) + n <= c.total)
                    levels.insert(RushTrack::CellStartLevel(i) + n);
        }
        // A count of exactly one catches both a level that no cell holds and a level that two
        // cells share.
        for (int32_t level = 1; level <= c.total; ++level)
            EXPECT_EQ(levels.count(level), 1u) << level;
    }
}

// The expected cell is the streak divided by three, rounded down: 98 / 3 gives cell 32, which
// starts at 96, and 100 / 3 gives 33, the last of 34 cells. A streak of 0 or 2 stays on cell 0.
TEST(RushTrackTest, ThePopupOpensOnTheCellOfTheStreak)
{
    struct Case
    {
        int32_t rush;
        int32_t total;
        int32_t cell;
    };
    const Case cases[] = {{0, 100, 0},   {2, 100, 0},    {3, 100, 1}, {50, 100, 16}, {98, 100, 32},
                          {99, 100, 33}, {100, 100, 33}, {8, 10, 2},  {9, 10, 3},    {10, 10, 3},
                          {5, 7, 1},     {6, 7, 2},      {7, 7, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(RushTrack::JumpIndex(c.rush, RushTrack::CellCount(c.total)), c.cell)
            << c.rush << " of " << c.total;
}

class LevelRushViewTest : public LevelDialogFixture
{
protected:
    LevelRushView* Open(bool labelClick = false)
    {
        auto data = std::make_shared<LevelRushViewData>();
        data->IsLabelClick = labelClick;
        // A test may open the popup more than once. Closing the one on screen first, with half a
        // second to go, makes the next show start afresh on the rush installed since.
        if (LevelRushView* shown = mgr->GetView<LevelRushView>(); shown && shown->IsActived())
        {
            shown->CloseSelf();
            Step(5);
        }
        mgr->ShowView<LevelRushView>(data);
        for (int i = 0; i < 10 && !mgr->IsViewShow<LevelRushView>(); ++i)
            Step();
        Step(5);
        return mgr->GetView<LevelRushView>();
    }
    // The visible nodes' numbers and whether each is lit, by cell index.
    static std::map<int, std::vector<std::pair<int32_t, bool>>> Nodes(LevelRushView& view)
    {
        std::map<int, std::vector<std::pair<int32_t, bool>>> shown;
        // Only the scroller's active cells are read, so a cell scrolled out of sight has no entry
        // in the map. Callers check count() before indexing, because operator[] would quietly add
        // an empty entry.
        for (const auto& [index, cell] : view._scroller->ActiveCells())
            for (const auto& handle : cell->GetComponent<RushCellView>()->_nodes)
                if (LevelRushNode* node = handle.Get(); node && node->GetGameObject()->ActiveSelf())
                    shown[index].push_back({node->NodeLevel(), node->IsLit()});
        return shown;
    }
};

TEST_F(LevelRushViewTest, TheTrackOpensOnTheStreakWithReachedNodesLitAndNoNodesPastTheTotal)
{
    OpenRush(98);
    LevelRushView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_scroller->CellCount(), 34);
    auto nodes = Nodes(*view);
    ASSERT_TRUE(nodes.count(32));
    EXPECT_EQ(nodes[32], (std::vector<std::pair<int32_t, bool>>{{96, true}, {97, true}, {98, true}}));

    // The second rush replaces the first. A streak of 9 opens on cell 3, which starts at 9, so 9
    // is lit and 10 is not.
    OpenRush(9, 10);
    view = Open();
    EXPECT_EQ(view->_scroller->CellCount(), 4);
    nodes = Nodes(*view);
    ASSERT_TRUE(nodes.count(3)) << "the last cell";
    EXPECT_EQ(nodes[3], (std::vector<std::pair<int32_t, bool>>{{9, true}, {10, false}}));
    for (const auto& [index, cell] : view->_scroller->ActiveCells())
    {
        if (index == 3)
        {
            const RushCellView* last = cell->GetComponent<RushCellView>();
            // The streak stands on this cell's first node, so the bar stops at that node's value.
            EXPECT_FLOAT_EQ(last->_slider->Value(), last->_nodeSliderValues[0]);
        }
    }
}

TEST_F(LevelRushViewTest, ThePlayButtonAndDescriptionFollowTheStreakAndWhereThePopupWasOpened)
{
    struct Case
    {
        const char* name;
        int32_t rush;
        bool labelClick;
        bool play;
        const char* desc;
    };
    // Play needs both an unfinished streak and an opening from home. The last case opens from home
    // too, so there the full streak alone hides the button and changes the text.
    const Case cases[] = {
        {"mid-window from home", 5, false, true, "level_rush_desc"},
        {"mid-window from the level end", 5, true, false, "level_rush_desc"},
        {"complete streak", 100, false, false, "level_rush_finish_desc"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OpenRush(c.rush);
        LevelRushView* view = Open(c.labelClick);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->_btnPlay->GetGameObject()->ActiveSelf(), c.play);
        EXPECT_EQ(TextOf(view->_txtDesc), VornFramework::ILUtil::Translate(c.desc));
    }
}

TEST_F(LevelRushViewTest, TheCountdownRefreshesEverySecondBelowAnHourAndEveryMinuteAbove)
{
    OpenLevelRush& rush = OpenRush(4);
    rush.remain = 3599;
    LevelRushView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CountdownInterval(), 1);
    EXPECT_EQ(TextOf(view->_txtTime), VornFramework::TimeUtil::GetShorthandTime(3599));
    // Taken after opening, so that checks made while the popup was being built do not count.
    const int checks = rush.checks;
    rush.remain = 7200;
    // Eleven steps make 1.1 seconds, just past the one-second interval, so one refresh falls due.
    // It reads the new 7200 seconds and moves the interval to 60, after which three more seconds
    // bring no check.
    Step(11, 0.1f);
    EXPECT_EQ(rush.checks, checks + 1);
    EXPECT_EQ(view->CountdownInterval(), 60);
    Step(30, 0.1f);
    EXPECT_EQ(rush.checks, checks + 1) << "the next refresh is a minute away";
}

TEST_F(LevelRushViewTest, AChestTapPopsItsRewardsAndTheBubbleGoesBackToThePoolAfterTwoSeconds)
{
    // A reward reads as item ID, then amount. A streak of 4 opens on the cell of levels 3 to 5, so
    // the chest at level 3 is on screen to be found.
    OpenRush(4).rewards = {{3, "90001,5"}, {8, "90001,5"}};
    LevelRushView* view = Open();
    ASSERT_NE(view, nullptr);
    LevelRushNode* chestNode = nullptr;
    for (const auto& [index, cell] : view->_scroller->ActiveCells())
        for (const auto& handle : cell->GetComponent<RushCellView>()->_nodes)
            if (handle.Get() && handle->NodeLevel() == 3)
                chestNode = handle.Get();
    ASSERT_NE(chestNode, nullptr);
    ASSERT_TRUE(chestNode->_btnChest->GetGameObject()->ActiveSelf());
    chestNode->OnChestClick();
    Engine::ObjectPool* pool = Engine::ObjectPool::Find(PopReward::PoolName);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->SpawnedCount(), 1);
    PopReward* bubble = chestNode->_btnChest->GetGameObject()->GetComponentInChildren<PopReward>();
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->Rewards[0].Get());
    EXPECT_EQ(bubble->Rewards[0]->ID, 90001);
    EXPECT_EQ(bubble->Rewards[0]->Num, 5);
    EXPECT_FALSE(bubble->Rewards[1]->GetGameObject()->ActiveSelf());
    Step(15, 0.1f);
    chestNode->OnChestClick(); // the same bubble, its two seconds start again
    EXPECT_EQ(pool->SpawnedCount(), 1);
    // Now 3 seconds after the first tap but 1.5 after the second: the bubble is still out only
    // because the second tap restarted its time. The 1.2 seconds that follow take it to 2.7 and
    // back to the pool.
    Step(15, 0.1f);
    EXPECT_EQ(pool->SpawnedCount(), 1);
    Step(12, 0.1f);
    EXPECT_EQ(pool->SpawnedCount(), 0);
}

TEST_F(LevelRushViewTest, TheQuitWarningShowsTheStreaksNodeAndTheNext)
{
    struct Case
    {
        int32_t rush;
        int32_t total;
        int32_t first;
        float slider;
    };
    // The first node is the streak itself, unless that is the total and has no next level; then
    // the pair moves back by one. So 5 of 100 shows 5 and 6 with the bar at 0, while 3 of 3 shows
    // 2 and 3 with the bar at 0.7.
    for (const Case c :
         {Case{5, 100, 5, 0.0f}, Case{1, 100, 1, 0.0f}, Case{100, 100, 99, 0.7f}, Case{3, 3, 2, 0.7f}})
    {
        SCOPED_TRACE(c.rush);
        OpenRush(c.rush, c.total).quitWarning = true;
        auto data = std::make_shared<LevelQuitData>();
        data->IsQuit = true;
        mgr->ShowView<LevelQuitView>(data);
        Step(5);
        auto* quit = dynamic_cast<LevelRushQuit*>(mgr->GetView<LevelQuitView>()->_quitLevelRush.Get());
        ASSERT_NE(quit, nullptr);
        EXPECT_EQ(quit->FirstNodeLevel(), c.first);
        EXPECT_FLOAT_EQ(quit->_slider->Value(), c.slider);
        EXPECT_EQ(quit->_nodes[1]->NodeLevel(), c.first + 1);
        EXPECT_EQ(TextOf(quit->TxtWarn), VornFramework::ILUtil::Translate("level_rush_quit_warning"));
        // Continuing dismisses the dialog, so the next case shows it again with its own streak.
        mgr->GetView<LevelQuitView>()->OnContinueClick();
        Step(5);
    }
}
} // namespace
