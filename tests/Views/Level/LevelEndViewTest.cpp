/*
 * Opens the level end screen as after a win and checks its rush slider, the choice between ad
 * claim and plain claim, and the stars' flight into the star label. ShowLevelEnd sets the star
 * count and the won level before it shows the label and then the screen, and hands over a callback
 * that sets closed. The screen works through queued steps and timed animations, so the tests step
 * the clock and look at the state between them. A button can be visible while it takes no input,
 * so Visible and TakesInput are checked separately.
 */
#include "Views/Level/LevelEndView.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Views/AD/ADLoadingView.h"
#include "Views/Level/RushEndNode.h"
#include "Views/Level/StarLabelView.h"
#include "Views/LevelDialogFixture.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"

namespace
{
using namespace ViewsTest;
using TileGamePlay::LevelStatistics;

class LevelEndViewTest : public LevelDialogFixture
{
protected:
    // As the level flow does after a win: the label first, then the record, then this screen.
    LevelEndView* ShowLevelEnd(int32_t wonLevel, int32_t stars)
    {
        // Both values are set before the screen is shown, so they are in place when it opens.
        LevelStatistics::StarCount = stars;
        SetWonLevel(wonLevel);
        mgr->ShowView<StarLabelView>();
        mgr->ShowView<LevelEndView>([this] { closed = true; });
        // Their templates load over the next frames.
        for (int i = 0; i < 5 && !mgr->IsViewShow<LevelEndView>(); ++i)
            Step(1, 0.01f);
        EXPECT_TRUE(mgr->IsViewShow<StarLabelView>());
        return mgr->GetView<LevelEndView>();
    }
    // False for a null component too, and for one whose parent is inactive even if it is active
    // itself.
    static bool Visible(const Engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    static float Fill(const Engine::Handle<Engine::Image>& image) { return image->FillAmount(); }
    // Asks the canvas groups for both raycasts and interaction; a button locked by either one
    // counts as taking no input.
    static bool TakesInput(const Engine::Component* c)
    {
        return Engine::CanvasGroup::AllowsRaycasts(c->GetGameObject()) &&
               Engine::CanvasGroup::AllowsInteraction(c->GetGameObject());
    }

    bool closed = false;
};

// One rush level with the window of nodes it must show and the fills it must end with. The two
// indices count nodes within the window, not levels.
struct RushCase
{
    int32_t rushLevel; // after the win's advance
    int32_t firstNode;
    bool nearEnd;
    std::vector<std::string> steps;
    size_t barFilled;  // node whose bar runs to its end, or npos
    size_t nodeFilled; // node whose dot fills; NodeCount means the finish node
};

// GoogleTest finds this by argument lookup, so it has to stay in RushCase's namespace. Without it
// a failure would print the struct's raw bytes.
void PrintTo(const RushCase& c, std::ostream* os)
{
    *os << "P=" << c.rushLevel;
}

class LevelEndRushTest : public LevelEndViewTest, public ::testing::WithParamInterface<RushCase>
{
};

TEST_P(LevelEndRushTest, TheSliderShowsTheWindowOfTheNewRushLevelAndFillsIt)
{
    const RushCase& c = GetParam();
    // Opened one level lower because the win advances the rush by one: for the case of 8 it starts
    // at 7.
    OpenRush(c.rushLevel - 1, 100);
    LevelEndView* view = ShowLevelEnd(12, 20);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LevelRushEvent::Current().RushLevel(), c.rushLevel);
    // Read before the long step below, while the queue is still full, so it checks the order of
    // the steps and not only their outcome.
    EXPECT_EQ(view->QueuedActions(), c.steps);
    for (size_t i = 0; i < view->RushEndNodes.size(); ++i)
        EXPECT_EQ(TextOf(view->RushEndNodes[i]->_txtLevel),
                  std::to_string(c.firstNode + static_cast<int32_t>(i)));
    // Near the end the finish node takes the place of the window's last node, so exactly one of
    // the two is visible.
    EXPECT_EQ(Visible(view->RushFinishNode.Get()), c.nearEnd);
    EXPECT_EQ(Visible(view->RushEndNodes.back().Get()), !c.nearEnd);
    EXPECT_FALSE(TakesInput(view->_btnClaimAD.Get()));
    EXPECT_FALSE(TakesInput(view->_btnClaim.Get()));

    StepSeconds(2.0);
    EXPECT_TRUE(view->QueuedActions().empty());
    EXPECT_FLOAT_EQ(Fill(view->_imgRushNodeLFill), 1.0f);
    if (c.barFilled != std::string::npos)
    {
        EXPECT_FLOAT_EQ(Fill(view->RushEndNodes[c.barFilled]->_imgBarFill), 1.0f);
    }
    // An index equal to the number of nodes stands for the finish node, which is not in the list;
    // testing for it first keeps the lookup in range.
    RushEndNode* filled = c.nodeFilled == view->RushEndNodes.size() ? view->RushFinishNode.Get()
                                                                    : view->RushEndNodes[c.nodeFilled].Get();
    EXPECT_FLOAT_EQ(Fill(filled->_imgNodeFill), 1.0f);
    // The bar of the node just reached stops at NodeEndValue, while the bar of the node already
    // passed, checked above, runs to 1.
    EXPECT_FLOAT_EQ(Fill(filled->_imgBarFill), RushEndNode::NodeEndValue);
    EXPECT_TRUE(TakesInput(view->_btnClaimAD.Get())) << "the claims wait for the last step";
    EXPECT_TRUE(TakesInput(view->_btnClaim.Get()));
}

// P=7 is the first node of its window, so the left bar fills instead of a node's and barFilled is
// npos. P=8 keeps that window: the bar of node 0 (level 7) runs out and the dot of node 1 (level
// 8) fills. 97 and 100 share the window from 96; at 100 the bar of node 3 (level 99) leads to the
// finish node.
INSTANTIATE_TEST_SUITE_P(
    Windows, LevelEndRushTest,
    ::testing::Values(
        RushCase{
            7, 7, false, {"FillEndNodeLeft", "FillEndNode", "EnableStarButtonRaycast"}, std::string::npos, 0},
        RushCase{8, 7, false, {"FillAll", "FillEndNode", "EnableStarButtonRaycast"}, 0, 1},
        RushCase{97, 96, true, {"FillAll", "FillEndNode", "EnableStarButtonRaycast"}, 0, 1},
        RushCase{100, 96, true, {"FillAll", "FillEndNode", "EnableStarButtonRaycast"}, 3, 5}),
    [](const auto& info) { return "P" + std::to_string(info.param.rushLevel); });

TEST_F(LevelEndViewTest, TheAdClaimIsOfferedAboveTheRemoteLevel)
{
    struct Case
    {
        const char* remote; // "" leaves the default
        int32_t wonLevel;
        bool adOffered;
    };
    // The won level must be strictly above the limit: with "5", level 5 gets no ad and level 6
    // does. With nothing set, level 2 gets none and level 3 does, and "abc", which is no number,
    // behaves the same.
    for (const Case& c : {Case{"", 1, false}, Case{"", 2, false}, Case{"", 3, true}, Case{"abc", 3, true},
                          Case{"abc", 2, false}, Case{"5", 5, false}, Case{"5", 6, true}})
    {
        Vorn::RemoteDefaults defaults;
        if (*c.remote)
            defaults.Set("level_end_ad_show", std::string(c.remote));
        // Replaced in each case before the screen opens, so the screen decides on this case's
        // value.
        Vorn::VornSDK::SetRemoteConfigManager(
            std::make_unique<Vorn::RemoteConfigManager>(defaults, nullptr, false));
        LevelEndView* view = ShowLevelEnd(c.wonLevel, 9);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Visible(view->_cgBtns.Get()), c.adOffered) << c.remote << " " << c.wonLevel;
        EXPECT_EQ(Visible(view->_btnClaim.Get()), !c.adOffered) << c.remote << " " << c.wonLevel;
        EXPECT_EQ(TextOf(view->_txtStarNum), "9");
        // Closed here so that the next case opens the screen anew and decides again.
        view->CloseSelf();
        Step(2);
    }
    // The manager is held by the SDK and not by the fixture, so it is taken out again to keep the
    // last case's value from later tests.
    Vorn::VornSDK::SetRemoteConfigManager(nullptr);
}

TEST_F(LevelEndViewTest, ClaimFliesTheStarIntoTheLabelAndCloses)
{
    LevelEndView* view = ShowLevelEnd(1, 17);
    ASSERT_NE(view, nullptr);
    Step(2);
    Tap(view->_btnClaim);
    // At 0.7 s the label already shows the stars but the screen is still open; it has closed by
    // 1.3 s.
    StepSeconds(0.7);
    auto* label = mgr->GetView<StarLabelView>();
    EXPECT_EQ(TextOf(label->TxtStarNum), "17");
    EXPECT_FALSE(closed);
    StepSeconds(0.6);
    EXPECT_TRUE(closed);
    EXPECT_EQ(LevelStatistics::StarCount, 17);
}

TEST_F(LevelEndViewTest, AWatchedAdDoublesTheStarsOnce)
{
    const int32_t before = Record().Star();
    LevelEndView* view = ShowLevelEnd(5, 17);
    ASSERT_NE(view, nullptr);
    Step(2);
    Tap(view->_btnClaimAD);
    // The ad becomes ready only after the tap, so the claim has to wait for it and pick it up in
    // the next frames.
    ads->rewardedReady = true;
    Step(3);
    ASSERT_TRUE(ads->onRewarded);
    ads->onRewarded();
    ads->onClose();
    // The record grows by another 17, while the level's own count goes from 17 to 34.
    EXPECT_EQ(Record().Star(), before + 17);
    EXPECT_EQ(LevelStatistics::StarCount, 34);
    // The claim stays locked after the reward, so a second tap cannot double the stars again.
    EXPECT_FALSE(TakesInput(view->_btnClaimAD.Get()));
    StepSeconds(1.25);
    // The number counts up rather than jumping, so 1.25 s in it must lie strictly between 17 and
    // 34. It reaches 34 by 2.55 s, and the label follows by 3.85 s.
    const int shown = std::stoi(TextOf(view->_txtStarNum));
    EXPECT_GT(shown, 17);
    EXPECT_LT(shown, 34);
    StepSeconds(1.3);
    EXPECT_EQ(TextOf(view->_txtStarNum), "34");
    StepSeconds(1.3);
    EXPECT_EQ(TextOf(mgr->GetView<StarLabelView>()->TxtStarNum), "34");
    StepSeconds(0.6);
    EXPECT_TRUE(closed);
}

TEST_F(LevelEndViewTest, ADeclinedAdLeavesTheStars)
{
    LevelEndView* view = ShowLevelEnd(5, 17);
    ASSERT_NE(view, nullptr);
    Step(2);
    // Declines the ad through the text button beside it: the screen closes with the 17 stars
    // unchanged and no ad is shown.
    Tap(view->_btnTxtClaim);
    StepSeconds(1.5);
    EXPECT_TRUE(closed);
    EXPECT_EQ(LevelStatistics::StarCount, 17);
    EXPECT_TRUE(ads->shown.empty());
}
} // namespace
