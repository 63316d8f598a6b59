/*
 * Drives a SplashView frame by frame against reported launch steps and checks how its bar fills,
 * when it routes the player on and what it logs. The fixture builds the view with its bar, Report
 * feeds steps into GameLaunchProgress and the inherited Frames lets time pass, a frame counting as
 * a tenth of a second against the timeouts. The launch progress and the theme loader are static,
 * so SetUp clears both before it builds the view.
 */
#include "Views/Splash/SplashView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Support/LogCapture.h"
#include "Vorn.Runtime/FrameFixture.h"
#include "VornFramework/Launch/GameLaunchProgress.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using VornFramework::EGameLaunchProgress;
using VornFramework::GameLaunchProgress;

class SplashViewTest : public VornTest::FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        GameLaunchProgress::Reset();
        // A loader set by an earlier test captures that test's locals by reference, so it must not
        // be called in this one.
        SplashView::SetThemeLoader(nullptr);
        Engine::GameObject* object = Engine::GameObject::Create("Splash");
        bar = object->AddComponent<Engine::Image>();
        splash = object->AddComponent<SplashView>();
        splash->SetProgressFill(bar);
        splash->InitSplashView();
    }
    void TearDown() override
    {
        GameLaunchProgress::Reset();
        FrameFixture::TearDown();
    }
    // Reports count steps from first on, wrapping after 9: Report(5, 7) gives 7, 8, 9, 0, 1. The
    // wrap lets a test leave out a chosen step or finish the ten in another order.
    static void Report(int count, int first = 0)
    {
        for (int i = 0; i < count; ++i)
            GameLaunchProgress::Report(static_cast<EGameLaunchProgress>((first + i) % 10));
    }

    Engine::Image* bar = nullptr;
    SplashView* splash = nullptr;
    EngineTest::LogCapture log;
};

TEST_F(SplashViewTest, NineStepsRestTheBarAtNineTenthsAndRouteNothing)
{
    // Steps 3 to 9, then 0 and 1, so step 2 stays missing. The 190 frames are 19 s, enough for the
    // bar to come to rest but short of the 20 s limit.
    Report(9, 3);
    Frames(190);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.9f);
    EXPECT_FALSE(splash->HasRouted());
    EXPECT_EQ(log.CountContaining("loading progress:GameModule,  _finished: 7 / 10"), 1u);
}

TEST_F(SplashViewTest, TheBarGrowsAStepAFrameAndTenReportsInAnyOrderRouteOnce)
{
    Report(5, 7);
    Frames(3);
    EXPECT_NEAR(bar->FillAmount(), 0.03f, 1e-4);
    // A new report raises the target; the bar keeps its pace instead of jumping.
    Report(5, 2);
    Frames(1);
    EXPECT_NEAR(bar->FillAmount(), 0.04f, 1e-4);
    EXPECT_FLOAT_EQ(splash->TargetValue(), 1.0f);
    // Four frames so far and 95 more make 99, one short of a full bar.
    Frames(95);
    EXPECT_FALSE(splash->HasRouted()) << "a full bar takes a hundred frames";
    Frames(3);
    EXPECT_TRUE(splash->HasRouted());
    EXPECT_EQ(log.CountContaining("[Game] [SplashView] --- GameLaunch Complete"), 1u);
    Frames(5);
    EXPECT_EQ(log.CountContaining("[Game] [SplashView] --- GameLaunch Complete"), 1u);
}

TEST_F(SplashViewTest, ALevelOnePlayerWaitsForTheThemeBeforeTheLevelStarts)
{
    std::function<void()> themeLoaded;
    SplashView::SetThemeLoader([&](std::function<void()> loaded) { themeLoaded = std::move(loaded); });
    Report(10);
    Frames(110);
    ASSERT_TRUE(splash->HasRouted());
    // No player record loaded counts as a new player.
    EXPECT_EQ(log.CountContaining("PlayerLevel:1"), 1u);
    ASSERT_TRUE(themeLoaded);
}

TEST_F(SplashViewTest, StepsMissingAfterTwentySecondsAreLoggedAndThePlayerIsRoutedOnce)
{
    Report(8);
    // 199 frames are 19.9 s, just inside the limit; the three after them pass it.
    Frames(199);
    EXPECT_FALSE(splash->HasRouted());
    Frames(3);
    ASSERT_TRUE(splash->HasRouted());
    EXPECT_EQ(log.CountContaining("missing: Firebase, GameModule; routing anyway"), 1u);
    // The two late steps complete the ten after the timeout has already routed, and must not route
    // again.
    Report(2, 8);
    Frames(120);
    EXPECT_EQ(log.CountContaining("[Game] [SplashView] --- GameLaunch Complete"), 1u);
}

TEST_F(SplashViewTest, ALevelOneStartWaitsFiveSecondsForTheThemeAtMost)
{
    int loads = 0;
    std::function<void()> themeLoaded;
    SplashView::SetThemeLoader(
        [&](std::function<void()> loaded)
        {
            ++loads;
            themeLoaded = std::move(loaded);
        });
    Report(10);
    Frames(110);
    ASSERT_TRUE(splash->HasRouted());
    // The bar is full at about frame 100 and the wait for the theme starts there. Frame 146 is
    // still within 5 s of that, frame 156 is past it.
    Frames(36);
    EXPECT_EQ(log.CountContaining("did not load in 5 s"), 0u);
    Frames(10);
    EXPECT_EQ(log.CountContaining("did not load in 5 s, level 1 starts on the default theme"), 1u);
    // No level file here: the attempt is logged once, and a late theme starts nothing again.
    EXPECT_EQ(log.CountContaining("level 1 cannot start"), 1u);
    ASSERT_TRUE(themeLoaded);
    themeLoaded();
    EXPECT_EQ(log.CountContaining("level 1 cannot start"), 1u);
    EXPECT_EQ(loads, 1);
}
} // namespace
