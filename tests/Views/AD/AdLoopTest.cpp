// What the ads leave behind in the booted game, headless, on the simulated mediation network:
// the reports of the banner under a level and of a booster paid with a rewarded ad, the saved ad
// model, and the interstitial before a level started from home (the screens themselves are
// AdScreensTest's).
#include "Engine/Storage/PreferenceStore.h"
#include "GameData/AD/LevelInterstitialUtil.h"
#include "Views/AD/ADLoadingView.h"
#include "Views/AD/TestAdLevelFixture.h"
#include "Views/Main/MainFragment.h"
#include "Views/Main/MainView.h"
#include "VornFramework/UI/CheckBannerSafeArea.h"
#include "VornSDK/VornSDK.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using namespace LevelTest;
using VornFramework::AD::ADLoadingView;
using VornFramework::UIModule::GameViewMgr;

// Adds reading back the analytics files that the game writes under its data folder, so the tests
// can check which events went out, how often and in what order.
class AdLoopTest : public TestAdLevelFixture
{
protected:
    // The event names in one analytics file, in order.
    std::vector<std::string> Reported(const char* file) const
    {
        // Picks the names out of the text without parsing the JSON, taking the first match in each
        // line. The searched key is 8 characters long, so the name starts at at + 8 and runs to
        // the next quote. A file that does not exist yet gives an empty list.
        std::vector<std::string> names;
        std::ifstream in(dir / "data" / "analytics" / file);
        for (std::string line; std::getline(in, line);)
        {
            const auto at = line.find("\"name\":\"");
            if (at != std::string::npos)
                names.push_back(line.substr(at + 8, line.find('"', at + 8) - at - 8));
        }
        return names;
    }
    static int Count(const std::vector<std::string>& names, const std::string& name)
    {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // The cloud analytics file once it holds the event, or after 10 s of frames (the service
    // sends its events in batches).
    std::vector<std::string> CloudReportWith(const std::string& name) const
    {
        std::vector<std::string> names;
        // The file is read again on each poll and the last reading is returned, also when the time
        // runs out. A missing event therefore shows up in the caller's count, not here.
        StepUntil(
            [&]
            {
                names = Reported("cloud_analytics.jsonl");
                return Count(names, name) > 0;
            },
            60 * 10);
        return names;
    }
};

TEST_F(AdLoopTest, ALevelPastTheFirstShowsTheBannerStripAndKeepsItsHeightFree)
{
    ASSERT_TRUE(StartLevel(6));
    ASSERT_TRUE(StepUntil([] { return Vorn::VornSDK::IsBannerVisible(); }, 60 * 5)) << "ads become ready";
    ASSERT_TRUE(StepUntil([] { return Screen() && Screen()->Banner() != nullptr; }, 60 * 5));
    EXPECT_TRUE(Screen()->Banner()->ActiveInHierarchy());
    const float bannerHeight = VornFramework::CheckBannerSafeArea::ReadBannerHeight();
    // Without this, the comparison below could hold with both heights at 0.
    EXPECT_GT(bannerHeight, 0.0f);
    // Gives the safe area a few frames to take up the height of the banner.
    Step(5);
    auto* safeArea = View()->GetGameObject()->GetComponent<VornFramework::CheckBannerSafeArea>();
    ASSERT_NE(safeArea, nullptr);
    EXPECT_EQ(safeArea->LastBannerHeight, bannerHeight) << "the level screen leaves the strip free";
    const auto cloud = CloudReportWith("bads_imp");
    EXPECT_GE(Count(cloud, "bads_load"), 1);
    EXPECT_EQ(Count(cloud, "bads_imp"), 1);
    // These banner events must stay out of both reports, the cloud one and the game's own.
    for (const char* blocked : {"bads_loaded", "bads_failed", "bads_paid"})
    {
        EXPECT_EQ(Count(cloud, blocked), 0) << blocked;
        EXPECT_EQ(Count(Reported("own_analytics.jsonl"), blocked), 0) << blocked;
    }
}

TEST_F(AdLoopTest, AHintWithoutStockOrCoinsIsPaidByARewardedAdOnce)
{
    ASSERT_TRUE(StartLevel(6));
    ASSERT_TRUE(StepUntil([] { return Vorn::VornSDK::IsRewardAdReady(); }, 60 * 5));
    // With neither a hint in stock nor coins to buy one, the tap has to lead to the ad.
    SetItem(HintID, 0);
    SetItem(CoinID, 0);
    // Set up before the tap so that it sees the use of the hint from the start.
    EventCount<EventPropUse> uses;
    Tap(View()->_propBtnHint.Get());
    ASSERT_TRUE(StepUntil([] { return Shown<ADLoadingView>() != nullptr; }, 30));
    ASSERT_TRUE(StepUntil([] { return FullscreenAd() != nullptr; }, 60)) << "the test ad opens";
    CloseTheTestAd();
    StepSeconds(0.5f);
    EXPECT_EQ(uses.count, 1);
    EXPECT_EQ(uses.last.Prop, HintID);
    EXPECT_EQ(Item(HintID), 0) << "the hint is used, not stocked";
    EXPECT_EQ(Shown<ADLoadingView>(), nullptr);

    StepSeconds(2.5f);
    // Waits for the later of the two events, so the plain one is in the file as well by the time
    // both are counted.
    const auto cloud = CloudReportWith("first_rads_rewarded");
    EXPECT_EQ(Count(cloud, "rads_rewarded"), 1);
    EXPECT_EQ(Count(cloud, "first_rads_rewarded"), 1);
    const auto rewarded = std::find(cloud.begin(), cloud.end(), "rads_rewarded");
    // Compares positions in the file: the plain event has to come before the one for the first
    // reward.
    EXPECT_LT(rewarded, std::find(cloud.begin(), cloud.end(), "first_rads_rewarded"));
    // Going to the background writes the model at once, whatever its 2 s throttle says.
    Engine::Application::NotifyPause(true);
    Engine::Application::NotifyPause(false);
    const std::string model = Engine::PreferenceStore::Default().GetString("AdsModel", "");
    EXPECT_NE(model.find("\"hasFirstRadsReward\":true"), std::string::npos) << model;
}

TEST_F(AdLoopTest, PlayFromHomeAfterAWonLevelShowsTheInterstitialThenTheLevel)
{
    // The second round makes every display fail, and the level must then start without an ad to
    // close.
    for (bool displayFails : {false, true})
    {
        SCOPED_TRACE(displayFails ? "display fails" : "display succeeds");
        mediationSettings = displayFails ? R"({"seed": 7, "callbacks": "frame", "start_latency_ms": 0,
                                      "interstitial": {"latency_ms": 0, "display_fail_rate": 1}})"
                                         : R"({"seed": 7, "callbacks": "frame", "start_latency_ms": 0,
                                      "interstitial": {"latency_ms": 0, "countdown_seconds": 1}})";
        // The game is booted again after the settings have changed, so each round has a mediation
        // network of its own.
        App::GameBoot::Shutdown();
        ASSERT_TRUE(App::GameBoot::Start(MakeOptions()));
        Engine::Debug::SetEnabled(true);
        MainView* home = HomeAt(8);
        ASSERT_NE(home, nullptr);
        // An ad has to be loaded before the check below, because a check with nothing loaded does
        // not use up the refusal (LevelInterstitialUtilTest covers that).
        ASSERT_TRUE(StepUntil([] { return Vorn::VornSDK::IsInterstitialAdReady(); }, 60 * 5));
        // A fresh pacing state, whose first check after a launch never shows one.
        VornFramework::AD::LevelInterstitialUtil::Reset();
        // Spends the refusal of the first check here, so that the press on the level button is
        // free to show the ad.
        ASSERT_FALSE(VornFramework::AD::LevelInterstitialUtil::CheckCanPlayInterstitial());
        Press(home->_mainFragment->_btnLevel->GetGameObject());
        if (!displayFails)
        {
            ASSERT_TRUE(StepUntil([] { return FullscreenAd() != nullptr; }, 60)) << "the interstitial opens";
            EXPECT_EQ(View(), nullptr) << "the level waits for the ad";
            CloseTheTestAd();
        }
        // Common to both rounds: after the ad is closed or has failed to display, the chosen level
        // must be running.
        ASSERT_TRUE(StepUntil([] { return View() != nullptr && LevelView::IsLevelRuning; }, 60 * 10));
        EXPECT_EQ(LevelController::Instance().Level, 8);
        EXPECT_GE(Count(CloudReportWith(displayFails ? "iads_failed" : "iads_close"), "iads_close"), 1);
    }
}
} // namespace

namespace
{
TEST_F(AdLoopTest, WithoutARewardedFillTheFallbackInterstitialPaysTheHintOnce)
{
    // A fill rate of 0 leaves the loading view without a rewarded ad, so only the interstitial can
    // pay for the hint.
    mediationSettings = R"({"seed": 7, "callbacks": "frame", "start_latency_ms": 0,
                            "rewarded": {"fill_rate": 0, "latency_ms": 0},
                            "interstitial": {"latency_ms": 0, "countdown_seconds": 1}})";
    App::GameBoot::Shutdown();
    ASSERT_TRUE(App::GameBoot::Start(MakeOptions()));
    // The new boot brings up a level by itself. The test waits until it runs before asking for
    // level 6.
    ASSERT_TRUE(StepUntil([] { return View() != nullptr && LevelView::IsLevelRuning; }, 60 * 10));
    ASSERT_TRUE(StartLevel(6));
    // The interstitial must be loaded before the hint is tapped, since one that loads after the
    // delay is not taken as a fallback.
    ASSERT_TRUE(StepUntil([] { return Vorn::VornSDK::IsInterstitialAdReady(); }, 60 * 5));
    SetItem(HintID, 0);
    SetItem(CoinID, 0);
    EventCount<EventPropUse> uses;
    Tap(View()->_propBtnHint.Get());
    ASSERT_TRUE(StepUntil([] { return Shown<ADLoadingView>() != nullptr; }, 30));
    // Allows 6 s of frames, because the view holds the interstitial back until its 5 s delay is
    // over.
    ASSERT_TRUE(StepUntil([] { return FullscreenAd() != nullptr; }, 60 * 6)) << "the fallback opens at 5 s";
    CloseTheTestAd();
    StepSeconds(1.0f);
    EXPECT_EQ(uses.count, 1);
    EXPECT_EQ(uses.last.Prop, HintID);
    EXPECT_EQ(Shown<ADLoadingView>(), nullptr);
    // The hint was paid for, yet no rewarded event may be reported, as no rewarded ad was seen.
    // Waiting for the close event first makes sure that the file already covers the ad.
    EXPECT_EQ(Count(CloudReportWith("iads_close"), "rads_rewarded"), 0);
}
} // namespace
