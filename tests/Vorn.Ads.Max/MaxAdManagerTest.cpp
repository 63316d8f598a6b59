/*
 * Checks MaxAdManager as a whole: starting with retries, the first loads, ad-free mode, pausing,
 * and the settings it passes on to the services. Scripted answers and profile changes come first,
 * then Make builds the manager, which starts by itself, and stepping frames lets the answers
 * arrive. Started does this for the plain case and returns a ready manager. Results are read from
 * the manager, the service's call list, the observer and the log.
 */
#include "Vorn.Ads.Max/MaxAdManager.h"

#include "MaxAdFixture.h"
#include "Vorn.Ads/AdMediationProfile.h"

namespace
{
using Platform::EAdFormat;
using Vorn::Ads::Max::MaxAdManager;

class MaxAdManagerTest : public MaxAdTest::MaxAdFixture
{
protected:
    void SetUp() override
    {
        // The base runs first because it creates the mediation and bid services that Make passes
        // on.
        MaxAdFixture::SetUp();
        profile.bannerUnitId = "banner-unit";
        profile.interstitialUnitId = "inter-unit";
        profile.rewardedUnitId = "rewarded-unit";
        profile.storeUrl = "https://store.example/app";
        appInfo = std::make_shared<Platform::LocalAppInfoNetwork>();
    }
    void TearDown() override
    {
        // The manager goes before the engine and the clocks it runs on are reset. The music reader
        // is static, so it is cleared too, or it would carry over into the next test.
        manager.reset();
        MaxAdManager::SetMusicOnReader(nullptr);
        MaxAdFixture::TearDown();
    }

    MaxAdManager& Make()
    {
        // The new manager is fully built before the assignment destroys the old one. Tests that
        // loop reset the pointer first, so two managers never overlap.
        manager = std::make_unique<MaxAdManager>(
            observer, profile, [this] { ++initCompletes; },
            Vorn::Ads::Max::MaxAdPlatform{mediation, bids, appInfo});
        return *manager;
    }
    // Started and its first loads answered.
    MaxAdManager& Started()
    {
        Make();
        // Six frames, because answers come a frame after their call and the first loads wait for
        // the start to be answered.
        Step(6);
        EXPECT_TRUE(manager->IsReady());
        return *manager;
    }

    Vorn::Ads::AdMediationProfile profile;
    std::shared_ptr<Platform::LocalAppInfoNetwork> appInfo;
    std::unique_ptr<MaxAdManager> manager;
    // Counts calls of the completion callback, to show that retries do not repeat it.
    int initCompletes = 0;
};

TEST_F(MaxAdManagerTest, FailedStartsRetryOnTheBackOffThenCompleteOnce)
{
    EngineTest::LogCapture log(EngineTest::LogCapture::Echo::Off);
    // Two scripted failures, used up by the first two starts; the third gets the normal successful
    // answer.
    mediation->ScriptStart(false);
    mediation->ScriptStart(false);
    Make();
    Step(3);
    EXPECT_EQ(CallCount("InitializeSdk"), 1) << "a failed start is not retried at once";
    // With the three frames above this makes 1.15 s, just past the first wait.
    StepSeconds(1.1);
    EXPECT_EQ(CallCount("InitializeSdk"), 2);
    StepSeconds(1.8);
    EXPECT_EQ(CallCount("InitializeSdk"), 2) << "the second wait is 2 s";
    // 1.8 s was too short for the second wait; 0.4 s more makes 2.2 s and passes it. The three
    // extra frames bring in the answer and send the first loads.
    StepSeconds(0.4);
    Step(3);
    EXPECT_EQ(CallCount("InitializeSdk"), 3);
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(log.CountContaining("[Max] --- Max init failed, try again"), 2);
    EXPECT_EQ(initCompletes, 1);
    EXPECT_EQ(CallCount("LoadBanner banner-unit"), 1);
    EXPECT_EQ(CallCount("LoadAd INTER inter-unit"), 1);
    EXPECT_EQ(CallCount("LoadAd REWARDED rewarded-unit"), 1);
    EXPECT_EQ(mediation->ExtraParameters().at("enable_black_screen_fixes"), "true");
}

TEST_F(MaxAdManagerTest, AFailedStartWaitsWhileOffline)
{
    mediation->ScriptStart(false);
    online = false;
    Make();
    // Far longer than the first back-off wait, yet no second start is made while the network is
    // down.
    StepSeconds(15);
    EXPECT_EQ(CallCount("InitializeSdk"), 1);
    online = true;
    // The retry is due within seven seconds of the network's return, not in the very next frame.
    StepSeconds(7);
    EXPECT_EQ(CallCount("InitializeSdk"), 2);
}

TEST_F(MaxAdManagerTest, AdFreeLoadsOnlyRewardedAndRefusesTheBanner)
{
    // Set before the start, because this flag decides which formats the manager loads by itself.
    profile.isNoAds = true;
    EngineTest::LogCapture log(EngineTest::LogCapture::Echo::Off);
    Started();
    EXPECT_EQ(CallCount("LoadBanner banner-unit"), 0);
    EXPECT_EQ(CallCount("LoadAd INTER inter-unit"), 0);
    EXPECT_EQ(CallCount("LoadAd REWARDED rewarded-unit"), 1);
    EXPECT_TRUE(log.Contains("[Max] --- Init Success, with noAds: True"));
    manager->ShowBanner("level");
    EXPECT_TRUE(log.Contains("[Max] --- User has already buy no ads. Banner should be hidden!"));
    EXPECT_FALSE(manager->IsBannerVisible());
    // Ad-free mode skips just the automatic load; an interstitial asked for directly is still
    // loaded.
    manager->LoadInterstitial();
    Step(3);
    EXPECT_TRUE(manager->IsInterstitialReady());
}

TEST_F(MaxAdManagerTest, EnableNoAdsDestroysAShownBannerWithoutAHideRecord)
{
    Started();
    manager->ShowBanner("level");
    Step(3);
    manager->EnableNoAds();
    EXPECT_FALSE(manager->IsBannerVisible());
    EXPECT_EQ(CallCount("DestroyBanner banner-unit"), 1);
    // The banner is destroyed, not hidden, so the observer gets no hide record.
    EXPECT_EQ(observer.Count("bads_hide"), 0);
    // A second call finds nothing left to destroy, so the count stays at 1.
    manager->EnableNoAds();
    EXPECT_EQ(CallCount("DestroyBanner banner-unit"), 1);
    EXPECT_TRUE(manager->IsRewardedReady());
}

TEST_F(MaxAdManagerTest, NotReadyIsLoggedOncePerSpell)
{
    mediation->ScriptStart(false);
    EngineTest::LogCapture log(EngineTest::LogCapture::Echo::Off);
    Make();
    // Ten questions over half a second while the failed start waits for its retry; together they
    // may log one line.
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_FALSE(manager->IsRewardedReady());
        EXPECT_FALSE(manager->IsInterstitialReady());
        Step(6);
    }
    EXPECT_EQ(log.CountContaining("MaxAdManager Is not Ready"), 1);
    // 1.7 s after the start in all, past the first wait, so the second start has succeeded.
    StepSeconds(1.2);
    Step(3);
    EXPECT_TRUE(manager->IsRewardedReady());
    EXPECT_EQ(log.CountContaining("MaxAdManager Is not Ready"), 1);
}

TEST_F(MaxAdManagerTest, AdAudioFollowsTheMusicSwitchAtTheStart)
{
    for (bool music : {true, false})
    {
        // The reader is set before the start because the mute state is taken from it there.
        MaxAdManager::SetMusicOnReader([music] { return music; });
        // A new service each round, so the mute state cannot be left over from the round before.
        mediation = std::make_shared<Platform::SimulatedMediationService>();
        Started();
        EXPECT_EQ(mediation->Muted(), !music);
        manager.reset();
    }
}

TEST_F(MaxAdManagerTest, ComingBackFromAPauseRestoresOnlyABannerThePauseHid)
{
    struct Case
    {
        const char* name;
        bool shownBefore;
        // 0 nothing, 1 show, -1 hide, while paused.
        int duringPause;
        bool visibleAfter;
    };
    // In the third case the pause hides a shown banner, but the explicit hide cancels its return.
    // In the fourth nothing was shown before, and the show made while paused takes effect on
    // resume.
    const Case cases[] = {
        {"shown", true, 0, true},
        {"hidden", false, 0, false},
        {"hidden during the pause", true, -1, false},
        {"shown during the pause", false, 1, true},
    };
    for (const Case& c : cases)
    {
        mediation = std::make_shared<Platform::SimulatedMediationService>();
        Started();
        if (c.shownBefore)
            manager->ShowBanner("level");
        Step(3);
        manager->SetAppPause(true);
        EXPECT_FALSE(manager->IsBannerVisible()) << c.name;
        if (c.duringPause == 1)
            manager->ShowBanner("level");
        else if (c.duringPause == -1)
            manager->HideBanner();
        manager->SetAppPause(false);
        EXPECT_EQ(manager->IsBannerVisible(), c.visibleAfter) << c.name;
        // Auto-refresh must follow visibility, or a hidden banner would go on loading ads.
        EXPECT_EQ(mediation->Status(EAdFormat::Banner, "banner-unit")->autoRefresh, c.visibleAfter) << c.name;
        manager.reset();
    }
}

TEST_F(MaxAdManagerTest, DebugProfileDumpsAndSegmentsReachTheService)
{
    profile.debugModeEnabled = true;
    profile.networkStatus = "wifi";
    EngineTest::LogCapture log(EngineTest::LogCapture::Echo::Off);
    Started();
    EXPECT_TRUE(log.Contains("[Max] --- Debug is enabled ---"));
    EXPECT_TRUE(log.Contains("------ AdInitConfig ------"));
    EXPECT_TRUE(mediation->VerboseLogging());
    // The size is asserted first because the next lines index element 4.
    ASSERT_EQ(mediation->Segments().size(), 6u);
    EXPECT_EQ(mediation->Segments()[4].key, 10);
    EXPECT_EQ(mediation->Segments()[4].values, std::vector<int>{1});
    EXPECT_EQ(appInfo->StoreUrl(), "https://store.example/app");
}

TEST_F(MaxAdManagerTest, BannerLayoutComesFromTheService)
{
    Engine::Application::SetScreenSize({540.0f, 960.0f});
    Started();
    // 56 × 1.5 is 84 pixels. The y value is the banner's upper edge counted from the top, 960 - 84
    // = 876, so the banner ends at the bottom of the screen.
    EXPECT_EQ(manager->GetBannerLayout().height, 84.0f) << "56 points at 1.5 pixels a point";
    EXPECT_EQ(manager->GetBannerLayout().y, 960.0f - 84.0f);
}
} // namespace
