/*
 * Drives the curtain, loading view, message box and toast through their static calls and the level
 * loader's hooks, then reads their state back after stepped time. The fixture loads the templates
 * beforehand, so a view can be checked right after its show call with no step between. Shown<V>()
 * gives null for a view that is loaded but not active, which makes it the test for both open and
 * closed. A pointer taken while a view was open is still read after it closes, so closing must
 * leave the view object alive.
 */
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/RectTransform.h"
#include "Views/Common/CommonViewsFixture.h"
#include "Views/Common/CurtainView.h"
#include "Views/Common/LoadingView.h"
#include "Views/Common/MessageView.h"
#include "Views/Common/TipView.h"
#include "VornFramework/UI/RotateSelf.h"

#include <gtest/gtest.h>

namespace
{
using namespace ViewsTest;
using VornFramework::MainLevelHooks;

class CommonViewsTest : public CommonViewsFixture
{
};

TEST_F(CommonViewsTest, TheCurtainRunsEachActionOnceAroundTheLevelSetUp)
{
    int closed = 0;
    int dismissed = 0;
    // This action and the one set three lines down raise the same counter, so the closed == 1
    // below means only one of the two ran.
    MainLevelHooks::ShowCurtain([&] { ++closed; });
    CurtainView* curtain = Shown<CurtainView>();
    ASSERT_NE(curtain, nullptr);
    CurtainView::SetCurtainAction([&] { ++closed; }, [&] { ++dismissed; });
    // Three steps make 0.3 s and the next two 0.5 s, so the close clip has to end between those
    // times.
    Step(3, 0.1f);
    EXPECT_EQ(closed, 0) << "the close clip still plays";
    Step(2, 0.1f);
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(MainLevelHooks::IsCurtainLoaded());
    MainLevelHooks::OpenCurtain();
    Step(6, 0.1f);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(Shown<CurtainView>(), nullptr);
    // A curtain with no actions closes and opens quietly, and old actions never run again.
    CurtainView::SetCurtainAction(nullptr, nullptr);
    // Both actions are null here. 0.6 s covers the closing and another 0.6 s the opening; the
    // counters staying at 1 show that the first round's actions were not kept.
    mgr->ShowView<CurtainView>();
    Step(6, 0.1f);
    MainLevelHooks::OpenCurtain();
    Step(6, 0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(log.CountContaining("threw"), 0u);
    // The back key does nothing while the curtain is up.
    mgr->ShowView<CurtainView>();
    PressBack();
    EXPECT_NE(Shown<CurtainView>(), nullptr);
}

TEST_F(CommonViewsTest, TheCurtainIsScaledFromItsDesignSizeToTheLayer)
{
    // The curtain is loaded but not shown in this test, so the scale has to be in place before the
    // first show.
    mgr->LoadView<CurtainView>();
    CurtainView* curtain = mgr->GetView<CurtainView>();
    ASSERT_NE(curtain, nullptr);
    ASSERT_NE(curtain->_curtainSkeleton.Get(), nullptr);
    const Engine::Vector2 layer = curtain->GetRectTransform()->ParentRect()->Size();
    const Engine::Vector3 scale = curtain->_curtainSkeleton->GetTransform()->LocalScale();
    // Width and height scale separately: a layer 2160 wide and 1920 high gives x = 2 and y = 1.
    EXPECT_FLOAT_EQ(scale.x, layer.x / 1080.0f);
    EXPECT_FLOAT_EQ(scale.y, layer.y / 1920.0f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
}

TEST_F(CommonViewsTest, ALoadingViewShownWhileItsCloseWaitsStaysOpen)
{
    LoadingView::ShowLoading();
    LoadingView* loading = Shown<LoadingView>();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->_rotate.Get(), nullptr);
    EXPECT_TRUE(loading->_rotate->Enabled());
    LoadingView::CloseLoading();
    // 0.4 s falls short of the half second the close waits; the two steps after it reach 0.6 s.
    Step(4, 0.1f);
    EXPECT_NE(Shown<LoadingView>(), nullptr) << "the close waits half a second";
    Step(2, 0.1f);
    EXPECT_EQ(Shown<LoadingView>(), nullptr);
    EXPECT_FALSE(loading->_rotate->Enabled());

    LoadingView::ShowLoading();
    LoadingView::CloseLoading();
    // The close asked for at 0 s is due at 0.5 s, and the second show comes at 0.3 s. The ten
    // steps after it run to 1.3 s, well past the due time, so a close that was still pending would
    // have hidden the view.
    Step(3, 0.1f);
    LoadingView::ShowLoading();
    Step(10, 0.1f);
    EXPECT_NE(Shown<LoadingView>(), nullptr) << "the newer show wins over the pending close";
}

TEST_F(CommonViewsTest, EachMessageBoxButtonRunsItsActionBeforeTheBoxCloses)
{
    struct Case
    {
        const char* button;
        int claims;
        int dismisses;
    };
    // Only "yes" runs the first action; the other three ways out all run the second, once.
    const Case cases[] = {{"yes", 1, 0}, {"no", 0, 1}, {"close", 0, 1}, {"mask", 0, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        int claims = 0;
        int dismisses = 0;
        // Recorded inside the actions because the box is already closed when the checks run. A box
        // that closed first would leave this false.
        bool openDuringAction = false;
        MessageView::Show(
            "Leave?",
            [&]
            {
                ++claims;
                openDuringAction = Shown<MessageView>() != nullptr;
            },
            [&]
            {
                ++dismisses;
                openDuringAction = Shown<MessageView>() != nullptr;
            });
        MessageView* box = Shown<MessageView>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(TextOf(box->_txtContent), "Leave?");
        const std::string button = c.button;
        const Engine::Handle<Engine::Button>& target = button == "yes"     ? box->_btnYes
                                                       : button == "no"    ? box->_btnNo
                                                       : button == "close" ? box->_btnClose
                                                                           : box->_btnMask;
        if (button == "mask")
            // The dimmed edge of the screen, away from the panel.
            Engine::Input::InjectTap({20.0f, 20.0f});
        else
            Engine::Input::InjectTap(target->GetRectTransform()->WorldRect().Center());
        Step(3, 0.02f);
        EXPECT_EQ(claims, c.claims);
        EXPECT_EQ(dismisses, c.dismisses);
        EXPECT_TRUE(openDuringAction);
        EXPECT_EQ(Shown<MessageView>(), nullptr);
    }
}

// Showing the box directly passes no data, unlike MessageView::Show. The error must be logged
// exactly once, not on each frame, and the box must go away without a tap.
TEST_F(CommonViewsTest, AMessageBoxWithoutItsDataIsLoggedAndCloses)
{
    mgr->ShowView<MessageView>();
    Step(2, 0.1f);
    EXPECT_EQ(log.CountContaining("_viewData is null"), 1u);
    EXPECT_EQ(Shown<MessageView>(), nullptr);
}

TEST_F(CommonViewsTest, AToastStaysASecondAndAHalfAndANewTipStartsItAgain)
{
    MainLevelHooks::ShowTip("first");
    TipView* tip = Shown<TipView>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(TextOf(tip->_txtContent), "first");
    Step(6, 0.1f);
    EXPECT_FLOAT_EQ(tip->_rectPanel->AnchoredPosition().y, TipView::EndH);
    // The second tip arrives 1.2 s after the first, while the toast is still up. The 1.4 s that
    // follow end 2.6 s after the first tip, so the toast can only still be open if its time was
    // started again.
    Step(6, 0.1f);
    MainLevelHooks::ShowTip("second");
    EXPECT_EQ(TextOf(tip->_txtContent), "second");
    EXPECT_FLOAT_EQ(tip->_rectPanel->AnchoredPosition().y, 0.0f) << "the slide starts again";
    Step(14, 0.1f);
    EXPECT_NE(Shown<TipView>(), nullptr) << "1.4 s after the second tip";
    Step(2, 0.1f);
    EXPECT_EQ(Shown<TipView>(), nullptr);
    // Data of another kind leaves the last text.
    mgr->ShowView<TipView>();
    EXPECT_EQ(TextOf(tip->_txtContent), "second");
}
} // namespace
