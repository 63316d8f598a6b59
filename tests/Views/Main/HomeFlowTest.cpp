// The home screen in the booted game: Play goes behind the curtain into the player's level.
#include "Engine/Render/Renderer.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"
#include "Views/Common/CurtainView.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Main/MainFragment.h"
#include "Views/Main/MainView.h"
#include "Views/Main/ThemeFragment.h"
#include "VornFramework/UI/CoinLabel.h"

#include <filesystem>

namespace
{
using namespace LevelTest;
using VornFramework::UIModule::GameViewMgr;

class HomeFlowTest : public LevelFixture
{
};

class HomeScreenshotTest : public HomeFlowTest
{
protected:
    // Keeps the fixture's other options and sets only the screenshot one. The tests below request
    // their own paths, so this name is not the one they check.
    Engine::LaunchOptions MakeOptions() override
    {
        Engine::LaunchOptions options = HomeFlowTest::MakeOptions();
        options.screenshot = "unused.png";
        return options;
    }
};

// Goes from the running level to the home screen and back into a level. The level number is
// checked only once the curtain has gone, since the change of screens happens behind it.
TEST_F(HomeFlowTest, PlayStartsThePlayersLevelBehindTheCurtain)
{
    // A new player came straight into level 1, with no curtain.
    EXPECT_EQ(LevelController::Instance().Level, 1);
    GameViewMgr* mgr = GameViewMgr::Instance();
    EXPECT_FALSE(mgr->IsViewShow<CurtainView>());

    MainView* home = GoHome(5);
    ASSERT_NE(home, nullptr);
    MainFragment* main = home->_mainFragment.Get();
    ASSERT_NE(main, nullptr);
    const Engine::Rect play = main->_btnLevel->GetRectTransform()->WorldRect();
    Engine::Input::InjectTap(play.Center());
    Step(2);
    EXPECT_TRUE(mgr->IsViewShow<CurtainView>());
    ASSERT_TRUE(StepUntil([&] { return !mgr->IsViewShow<CurtainView>(); }, 300));
    // The home view is only inactive here, so the pointer taken earlier can still be asked.
    EXPECT_FALSE(home->IsActived()) << "the home screen goes behind the closed curtain";
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(LevelController::Instance().Level, 5);
    // The level slides in, then play starts.
    EXPECT_TRUE(StepUntil([] { return LevelView::IsLevelRuning; }, 180));
}

TEST_F(HomeScreenshotTest, TheHomeScreensMainTab)
{
    ASSERT_NE(GoHome(5), nullptr);
    Step(30);
    std::filesystem::create_directories("screenshots");
    const std::string path = "screenshots/home_main.png";
    // The request is filled when a frame is rendered, so one step has to follow before the result
    // is read.
    Engine::Renderer::RequestScreenshot(path);
    Step();
    // Both checks are needed: a picture left by an earlier run would satisfy the second on its
    // own.
    EXPECT_TRUE(Engine::Renderer::LastScreenshotSucceeded());
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(HomeScreenshotTest, TheThemeTabsListStartsBelowTheCoinBarAndTheGear)
{
    MainView* home = GoHome(5);
    ASSERT_NE(home, nullptr);
    Engine::Input::InjectTap(home->_toggleTheme->GetRectTransform()->WorldRect().Center());
    // The tab changes some frames after the tap. The further 60 frames let the screen come to rest
    // before the picture and the measurements are taken.
    ASSERT_TRUE(StepUntil([&] { return home->CurrentTap == MainView::TapType::Theme; }, 60));
    Step(60);
    std::filesystem::create_directories("screenshots");
    Engine::Renderer::RequestScreenshot("screenshots/home_theme.png");
    Step();
    const Engine::Rect list = home->_themeFragment->_scroll->GetRectTransform()->WorldRect();
    const Engine::Rect screen = home->GetRectTransform()->WorldRect();
    // Without this, a list squeezed to almost nothing would pass the overlap checks below.
    EXPECT_GT(list.height, screen.height / 2) << "the list keeps most of the screen";
    // The label and the button are different types, so both are cast to their common base to share
    // one loop. The rectangles are all in world space and can be compared directly.
    for (Engine::Component* bar : {static_cast<Engine::Component*>(home->_coinLabel.Get()),
                                   static_cast<Engine::Component*>(home->_btnSetting.Get())})
        EXPECT_FALSE(list.Overlaps(bar->GetGameObject()->GetRectTransform()->WorldRect()))
            << bar->GetGameObject()->Name();
}
} // namespace
