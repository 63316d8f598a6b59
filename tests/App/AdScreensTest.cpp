// The ads as a player meets them in the booted game, headless, on the desktop's simulated
// network: the banner strip under level 6 with the level lifted above it, and the rewarded test
// ad that a hint with no stock and too few coins plays, counting down to its close.
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Text.h"
#include "Views/AD/TestAdLevelFixture.h"
#include "Views/Main/MainFragment.h"
#include "VornFramework/UI/CheckBannerSafeArea.h"

#include <filesystem>
#include <fstream>

namespace
{
using namespace LevelTest;

class AdScreensTest : public TestAdLevelFixture
{
protected:
    // Answers on the frame, so that the stepped clock alone drives the ads.
    AdScreensTest() { mediationSettings = R"({"callbacks": "frame", "seed": 3})"; }

    Engine::LaunchOptions MakeOptions() override
    {
        Engine::LaunchOptions options = TestAdLevelFixture::MakeOptions();
        options.screenshot = "unused.png";
        return options;
    }

    // Level 6 as its player reaches it: from the home screen's Play, behind the curtain.
    static bool PlayLevelSixFromHome()
    {
        MainView* home = GoHome(6);
        MainFragment* main = home ? home->_mainFragment.Get() : nullptr;
        if (!main)
            return false;
        Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(main->_btnLevel->GetGameObject()));
        auto running = []
        { return View() && LevelController::Instance().Level == 6 && LevelView::IsLevelRuning; };
        // Pacing may put an interstitial before the level: it is watched to its close.
        if (!StepUntil([&] { return running() || Screen()->Fullscreen(); }, 600))
            return false;
        if (Engine::GameObject* ad = Screen()->Fullscreen())
        {
            Engine::GameObject* close = ad->Find("Close");
            if (!StepUntil([&] { return close->ActiveSelf(); }, 60 * 10))
                return false;
            Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(close));
        }
        return StepUntil(running, 900);
    }

    static void Screenshot(const std::string& name)
    {
        std::filesystem::create_directories("screenshots");
        const std::string path = "screenshots/" + name;
        Engine::Renderer::RequestScreenshot(path);
        Step();
        EXPECT_TRUE(Engine::Renderer::LastScreenshotSucceeded()) << path;
    }
};

TEST_F(AdScreensTest, LevelSixShowsTheBannerStripUnderTheLiftedLevel)
{
    ASSERT_NE(Screen(), nullptr);
    ASSERT_TRUE(PlayLevelSixFromHome());
    ASSERT_TRUE(StepUntil([] { return Screen()->Banner() != nullptr; }, 600))
        << "the banner comes with the ads";
    Step(30);
    Engine::GameObject* strip = Screen()->Banner()->GetChild(0);
    const Engine::Rect stripRect = strip->GetRectTransform()->WorldRect();
    const Engine::Rect levelRect = View()->GetRectTransform()->WorldRect();
    EXPECT_NEAR(stripRect.y, 0.0f, 0.5f);
    EXPECT_GT(stripRect.height, 0.0f);
    EXPECT_NEAR(levelRect.y, VornFramework::CheckBannerSafeArea::BannerHeight, 0.5f)
        << "the level stands above the banner";
    EXPECT_NEAR(stripRect.height, VornFramework::CheckBannerSafeArea::BannerHeight, 0.5f)
        << "the strip fills the gap kept for it";
    Screenshot("level6_banner.png");
}

TEST_F(AdScreensTest, AHintPaidByARewardedAdPlaysTheTestAdToItsClose)
{
    ASSERT_TRUE(PlayLevelSixFromHome());
    SetItem(HintID, 0);
    SetItem(CoinID, 0);
    EventCount<EventPropUse> uses;
    Tap(View()->_propBtnHint.Get());
    ASSERT_TRUE(StepUntil([] { return Screen()->Fullscreen() != nullptr; }, 600))
        << "the rewarded test ad opens";
    StepSeconds(2.0f);
    Engine::GameObject* ad = Screen()->Fullscreen();
    auto* countdown = ad->Find("Countdown")->GetComponent<Engine::Text>();
    EXPECT_EQ(countdown->GetText().rfind("Reward in ", 0), 0u) << countdown->GetText();
    Screenshot("test_ad_countdown.png");
    EXPECT_EQ(uses.count, 0) << "nothing is granted before the ad has run";

    Engine::GameObject* close = ad->Find("Close");
    ASSERT_TRUE(StepUntil([&] { return close->ActiveSelf(); }, 60 * 10));
    Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(close));
    Step(2);
    ASSERT_TRUE(StepUntil([&] { return uses.count > 0; }, 120));
    Step(30);
    EXPECT_EQ(Screen()->Fullscreen(), nullptr);
    EXPECT_EQ(uses.count, 1);
    EXPECT_EQ(uses.last.Prop, HintID);
}
} // namespace
