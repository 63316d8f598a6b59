/*
 * Checks the home screen in two ways. The plain tests feed numbers to static helpers that decide a
 * swipe and size a theme tile, with no view open. The fixture tests open the real view through the
 * view manager, step time by hand and compare the tabs, labels and buttons with the player record.
 * Anything the screen should show, such as the level or an installed event, is put in place before
 * it opens.
 */
#include "Views/Main/MainView.h"

#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"
#include "Views/Common/CommonViewsFixture.h"
#include "Views/Common/MessageView.h"
#include "Views/DiaHunt/DiaHuntLabel.h"
#include "Views/Main/MainFragment.h"
#include "Views/Main/ThemeFragment.h"
#include "Views/OpenDiaHunt.h"
#include "Views/OpenLevelRush.h"

#include <gtest/gtest.h>

namespace
{
using namespace ViewsTest;
using ESwipe = MainView::ESwipe;
using TapType = MainView::TapType;

// Distance is in tab widths, so speed is distance over time: 0.4 in 0.3 s is about 1.33 tabs a
// second and turns, while 0.4 in 0.6 s is about 0.67 and snaps back.
TEST(MainViewSwipe, FastSwipesTurnOneTabAndEverythingElseSnaps)
{
    struct Case
    {
        const char* name;
        float start;
        float end;
        float elapsed;
        TapType current;
        ESwipe expected;
    };
    // The tap case moves 0.2 in 0.005 s, which is 40 tabs a second, so speed alone must not turn
    // the tab. Past either end the answer is None rather than Snap.
    const Case cases[] = {
        {"0.4 of the width in 0.3 s", 0.0f, 0.4f, 0.3f, TapType::Main, ESwipe::Next},
        {"the same distance in 0.6 s", 0.0f, 0.4f, 0.6f, TapType::Main, ESwipe::Snap},
        {"back fast", 1.0f, 0.6f, 0.3f, TapType::Theme, ESwipe::Prev},
        {"slower than a tab a second", 0.0f, 0.2f, 0.3f, TapType::Main, ESwipe::Snap},
        {"a tap, not a swipe", 0.0f, 0.2f, 0.005f, TapType::Main, ESwipe::Snap},
        {"past the last tab", 1.0f, 1.4f, 0.3f, TapType::Theme, ESwipe::None},
        {"before the first tab", 0.0f, -0.4f, 0.3f, TapType::Main, ESwipe::None},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MainView::SwipeDecision(c.start, c.end, c.elapsed, c.current), c.expected);
    }
}

TEST(MainViewThemeTab, FourTilesARowNeverWiderThanTheirDesign)
{
    // These values fit (width - 80) / 4 with a ceiling of 215: 800 gives 180 and 480 gives 100.
    // 940 reaches the ceiling exactly, and 1000 would give 230 without it.
    const std::pair<float, float> cases[] = {
        {1000.0f, 215.0f}, {800.0f, 180.0f}, {940.0f, 215.0f}, {480.0f, 100.0f}};
    for (auto [width, tile] : cases)
        EXPECT_FLOAT_EQ(ThemeFragment::ThemeItemWidth(width), tile) << width;
}

class MainViewTest : public CommonViewsFixture
{
protected:
    MainView* ShowHome()
    {
        mgr->ShowView<MainView>();
        Step(2, 0.02f);
        return Shown<MainView>();
    }
};

TEST_F(MainViewTest, TheHomeScreenOpensOnTheMainTabWithThePlayersLevelAndChests)
{
    Record().SetLevel(5);
    MainView* home = ShowHome();
    ASSERT_NE(home, nullptr);
    MainFragment* main = home->_mainFragment.Get();
    ThemeFragment* theme = home->_themeFragment.Get();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(home->CurrentTap, TapType::Main);
    EXPECT_EQ(TextOf(main->_txtLevel), "Level 5");
    // Only the slash is looked for, so the chest goals can change without touching this test.
    EXPECT_NE(TextOf(main->_txtStarSlider).find('/'), std::string::npos);
    EXPECT_NE(TextOf(main->_txtLevelSlider).find('/'), std::string::npos);
    // The win-streak event is closed: no button and no periodic check.
    EXPECT_FALSE(main->_btnLevelRush->GetGameObject()->ActiveSelf());
    EXPECT_EQ(main->LevelRushInterval(), 0);
    // An empty theme catalogue leaves the closing element alone in the list.
    EXPECT_TRUE(theme->HasEnd());
    // The expected width comes from the list's real size, so the check does not depend on the
    // screen size of the test run.
    EXPECT_FLOAT_EQ(theme->ItemWidth(), ThemeFragment::ThemeItemWidth(theme->_scrollContent->Size().x));
    EXPECT_TRUE(home->_toggleMain->IsOn());
    EXPECT_FALSE(home->_toggleTheme->IsOn());

    // The theme toggle turns the tab; the next opening is on the main tab again.
    Tap(home->_toggleTheme.Get());
    Step(20, 0.02f);
    EXPECT_EQ(home->CurrentTap, TapType::Theme);
    EXPECT_FLOAT_EQ(home->_scroll->HorizontalNormalizedPosition(), 1.0f);
    // The icon of the tab in front is the interactable one, so the two flags swap when the tab
    // turns.
    EXPECT_FALSE(home->_iconMain->Interactable());
    EXPECT_TRUE(home->_iconTheme->Interactable());
    home->CloseSelf();
    Step(2, 0.02f);
    // The second opening returns the same object, so the tab, toggle and scroll position left by
    // the first showing must be reset.
    ASSERT_EQ(ShowHome(), home);
    EXPECT_EQ(home->CurrentTap, TapType::Main);
    EXPECT_FLOAT_EQ(home->_scroll->HorizontalNormalizedPosition(), 0.0f);
    EXPECT_TRUE(home->_toggleMain->IsOn());
}

TEST_F(MainViewTest, TheThemeTabsJumpButtonsHideTwoSecondsAfterTheListMoved)
{
    MainView* home = ShowHome();
    ASSERT_NE(home, nullptr);
    ThemeFragment* theme = home->_themeFragment.Get();
    // Position 1.0 is the top of the list, which is why only the jump to the bottom is offered.
    theme->OnScrollMoved(1.0f);
    EXPECT_FALSE(theme->_btnTop->GetGameObject()->ActiveSelf()) << "at the very top";
    EXPECT_TRUE(theme->_btnBottom->GetGameObject()->ActiveSelf());
    // 19 steps of 0.1 s make 1.9 s, just short of the hiding time; two more make 2.1 s.
    Step(19, 0.1f);
    EXPECT_TRUE(theme->_btnBottom->GetGameObject()->ActiveSelf());
    Step(2, 0.1f);
    EXPECT_FALSE(theme->_btnBottom->GetGameObject()->ActiveSelf());
}

TEST_F(MainViewTest, TheBackKeyAsksBeforeTheGameQuits)
{
    MainView* home = ShowHome();
    ASSERT_NE(home, nullptr);
    PressBack();
    MessageView* box = Shown<MessageView>();
    ASSERT_NE(box, nullptr);
    // Answering no must close only the question, so that a second press of back can ask again.
    Tap(box->_btnNo);
    EXPECT_EQ(Shown<MessageView>(), nullptr);
    EXPECT_NE(Shown<MainView>(), nullptr);
    EXPECT_FALSE(Engine::Application::IsQuitting());
    PressBack();
    Tap(Shown<MessageView>()->_btnYes);
    EXPECT_TRUE(Engine::Application::IsQuitting());
}
TEST_F(MainViewTest, TheEventButtonsStayClearOfTheChests)
{
    Record().SetLevel(11);
    LevelRushEvent::Install(std::make_unique<OpenLevelRush>());
    DiaHuntEvent::Install(std::make_unique<OpenDiaHunt>());
    MainView* home = ShowHome();
    ASSERT_NE(home, nullptr);
    MainFragment* main = home->_mainFragment.Get();
    // World rectangles are needed because the buttons may sit under different parents, where local
    // positions cannot be compared.
    auto rectOf = [](Engine::Component* part)
    { return part->GetGameObject()->GetRectTransform()->WorldRect(); };
    std::vector<std::pair<const char*, Engine::Rect>> events;
    ASSERT_TRUE(main->_btnLevelRush->GetGameObject()->ActiveInHierarchy());
    events.emplace_back("level rush", rectOf(main->_btnLevelRush.Get()));
    for (const auto& label : main->_diaHuntArr)
        if (label->GetGameObject()->ActiveInHierarchy())
            events.emplace_back("hunt label", rectOf(label.Get()));
    // One rush button and the two default hunt entries. Without this count, hidden labels would
    // let the overlap loop pass with nothing to compare.
    ASSERT_EQ(events.size(), 3u);
    const std::pair<const char*, Engine::Rect> fixed[] = {{"level chest", rectOf(main->_btnChestLevel.Get())},
                                                          {"star chest", rectOf(main->_btnChestStar.Get())}};
    for (const auto& [name, rect] : events)
        for (const auto& [otherName, other] : fixed)
            EXPECT_FALSE(rect.Overlaps(other)) << name << " over the " << otherName;
}
} // namespace
