// The how-to-play guide and the tutorials' popups in the booted game.
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/PageScroller.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"
#include "Views/Guide/PlayGuideView.h"
#include "Views/Guide/RocketGuideView.h"
#include "Views/Guide/TutorialConfirmView.h"
#include "Views/Guide/TutorialTipView.h"
#include "Views/Level/LevelFixture.h"

namespace
{
using namespace LevelTest;
using VornFramework::ILConsts;
using VornFramework::UIModule::GameViewMgr;

// Runs on the level fixture's booted game, so the popups here open over a running level and go
// through the game's own view manager.
class GuideViewsTest : public LevelFixture
{
protected:
    // Null also when the view exists but is not active, so one call checks for both open and
    // closed.
    template <class T> static T* Shown()
    {
        T* view = GameViewMgr::Instance()->GetView<T>();
        return view && view->IsActived() ? view : nullptr;
    }
    // Taps the button's point on the screen rather than calling its handler, so a button that is
    // covered or cannot be hit fails the test. A failed ASSERT leaves only this helper; the
    // calling test carries on.
    static void Press(const Engine::Handle<Engine::Button>& button)
    {
        ASSERT_TRUE(button.Get());
        Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(button->GetGameObject()));
        Step(2);
    }
    // Opens the guide by its name and steps 0.4 s for it to appear. Gives null if it is not active
    // by then.
    static PlayGuideView* OpenGuide()
    {
        GameViewMgr::Instance()->ShowViewByName("PlayGuideView");
        StepSeconds(0.4f);
        return Shown<PlayGuideView>();
    }
};

TEST_F(GuideViewsTest, PageTextsTakeTheHighlightColourAndTwentyPointsMore)
{
    // The expected texts are built with size 60 while GuideText is given 40, which is the twenty
    // points more. The rocket page is a plain translation without colour or size, and pages
    // outside 0 to 4 give an empty text.
    const struct
    {
        int page;
        std::string text;
    } cases[] = {
        {0, ILConsts::GetMatchRuleText("#12c100", 60, "#f02c2c")},
        {1, ILConsts::GetHintGuideText("#12c100", 60)},
        {2, ILConsts::GetShuffleGuideText("#12c100", 60)},
        {3, ILConsts::GetRefillGuideText("#12c100", 60)},
        {4, VornFramework::ILUtil::Translate(ILConsts::GuideRocketKey())},
        {5, ""},
        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayGuideView::GuideText(c.page, 40), c.text) << c.page;
    // Makes sure the size really ends up in the text; the comparison above would also pass if both
    // sides left it out.
    EXPECT_NE(cases[0].text.find("<size=60>"), std::string::npos) << cases[0].text;
}

TEST_F(GuideViewsTest, TheGuideFollowsItsPagesAndOpensAgainOnTheRule)
{
    PlayGuideView* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    Engine::Text* text = guide->_txtGuide.Get();
    // The expected texts are built from the label's own font size, so the test holds whatever size
    // the template uses.
    const int size = text->FontSize();
    EXPECT_EQ(guide->GuideIndex(), 0);
    EXPECT_EQ(text->GetText(), PlayGuideView::GuideText(0, size));
    EXPECT_EQ(guide->_pageScroller->PageCount(), 5);
    // The first page stands in the middle of the view once the popup has scaled in (the pages
    // were placed while it was scaled to nothing).
    StepSeconds(0.5f);
    const Engine::Rect view = guide->_pageScroller->GetRectTransform()->WorldRect();
    const Engine::Rect first = guide->_pageScroller->GetScrollRect()
                                   ->Content()
                                   ->GetGameObject()
                                   ->GetChild(0)
                                   ->GetRectTransform()
                                   ->WorldRect();
    EXPECT_NEAR(first.Center().x, view.Center().x, 1.0f);

    // Moves without animation, so one step is enough for the index and text to follow the
    // scroller.
    guide->_pageScroller->GoToPage(2, false);
    Step();
    EXPECT_EQ(guide->GuideIndex(), 2);
    EXPECT_EQ(text->GetText(), PlayGuideView::GuideText(2, size));
    // Back on the page already shown: the text is not built again.
    text->SetText("unchanged");
    guide->_pageScroller->GoToPage(2, false);
    Step();
    EXPECT_EQ(text->GetText(), "unchanged");
    // An index outside the pages is ignored and not clamped: clamping 9 would give the last page,
    // 4, but the guide stays on 2.
    guide->UpdateGuideIndex(9);
    EXPECT_EQ(guide->GuideIndex(), 2) << "no such page";

    Press(guide->_btnClose);
    StepSeconds(0.7f);
    EXPECT_EQ(Shown<PlayGuideView>(), nullptr);
    // The guide was closed on page 2, so 0 in both the index and the scroller shows that opening
    // resets the two together. Resetting only one would leave the text and the page apart.
    guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->GuideIndex(), 0);
    EXPECT_EQ(guide->_pageScroller->CurrentPage(), 0);
    EXPECT_EQ(guide->_txtGuide->GetText(), PlayGuideView::GuideText(0, size));
}

TEST_F(GuideViewsTest, ATutorialTipReplacesTheOneShownAndTheMessageReportsItsClose)
{
    TutorialTipView::Show("first");
    Step(3);
    // Shown without hiding the first, so the open tip has to take the new text.
    TutorialTipView::Show("second");
    Step(3);
    TutorialTipView* tip = Shown<TutorialTipView>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->_txtTutorialTip->GetText(), "second");
    TutorialTipView::Hide();
    Step();
    EXPECT_EQ(Shown<TutorialTipView>(), nullptr);

    // Checked at 0 once the message is up and at 1 after OK, so the callback belongs to the close
    // and runs a single time.
    int closed = 0;
    TutorialConfirmView::Show("read me", [&] { ++closed; });
    StepSeconds(0.4f);
    TutorialConfirmView* message = Shown<TutorialConfirmView>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->_txtTutorialTip->GetText(), "read me");
    EXPECT_EQ(closed, 0);
    Press(message->_btnOk);
    Step(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Shown<TutorialConfirmView>(), nullptr);

    GameViewMgr::Instance()->ShowView<RocketGuideView>();
    Step(2);
    RocketGuideView* rocket = Shown<RocketGuideView>();
    ASSERT_NE(rocket, nullptr);
    Press(rocket->_btnOk);
    EXPECT_EQ(Shown<RocketGuideView>(), nullptr);
}

TEST_F(GuideViewsTest, TheTutorialsOverlaysGoWithTheLevelScreen)
{
    // Level 1's script shows its tip; quitting the level must not leave it over the home screen.
    ASSERT_TRUE(StepUntil([] { return Shown<TutorialTipView>() != nullptr; }, 120));
    // Closes the level screen directly, without hiding the tip first. The wait above has proved
    // that the tip was up, so finding none afterwards means it went with the screen.
    GameViewMgr::Instance()->CloseView<LevelView>();
    StepSeconds(0.5f);
    EXPECT_EQ(Shown<TutorialTipView>(), nullptr);
}
} // namespace
