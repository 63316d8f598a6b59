/*
 * Drives the interstitial and rewarded loaders frame by frame against a scripted mediation double,
 * then checks which load calls it received and which records the observer collected. Load outcomes
 * are queued per ad format before the load that uses them, and an unscripted load succeeds.
 * Answers reach a loader only as frames are stepped, so the tests step between an action and its
 * check. Timing tests read the engine clock at each new load call to measure the waits between
 * retries.
 */
#include "MaxAdFixture.h"
#include "Support/PumpFrames.h"
#include "Vorn.Ads.Max/MaxAdHelper.h"
#include "Vorn.Ads.Max/MaxAmazonPreLoader.h"
#include "Vorn.Ads.Max/MaxInterstitialLoader.h"
#include "Vorn.Ads.Max/MaxRewardedLoader.h"

namespace
{
using Platform::EAdFormat;
using Vorn::Ads::Max::MaxAdHelper;

constexpr const char* kInter = "inter-unit";
constexpr const char* kRewarded = "rewarded-unit";

class MaxFullscreenLoaderTest : public MaxAdTest::MaxAdFixture
{
protected:
    void SetUp() override
    {
        MaxAdFixture::SetUp();
        // The start answer has to be scripted before InitializeSdk asks for it, and a frame is run
        // before the loaders are built on the same mediation.
        mediation->ScriptStart(true);
        mediation->InitializeSdk();
        Step();
        preLoader = std::make_unique<Vorn::Ads::Max::MaxAmazonPreLoader>(
            "app", "slot-b", "slot-i", "slot-r", false, "banner-unit", kInter, kRewarded, bids, mediation);
        inter =
            std::make_unique<Vorn::Ads::Max::MaxInterstitialLoader>(kInter, *preLoader, observer, mediation);
        rewarded =
            std::make_unique<Vorn::Ads::Max::MaxRewardedLoader>(kRewarded, *preLoader, observer, mediation);
    }
    void TearDown() override
    {
        // Both loaders were built on *preLoader, so they go first and the pre-loader after them,
        // before the base fixture tears down what all three share.
        rewarded.reset();
        inter.reset();
        preLoader.reset();
        MaxAdFixture::TearDown();
    }

    int InterLoads() const { return CallCount(std::string("LoadAd INTER ") + kInter); }
    // The clock times of the interstitial loads made over the next seconds, frame by frame
    // (with now first, for a load just made).
    std::vector<double> LoadTimes(double seconds, bool withNow)
    {
        std::vector<double> times;
        // Counting starts from the loads already made, so a load issued before this call is missed
        // unless withNow adds it.
        int seen = InterLoads();
        if (withNow)
            times.push_back(Engine::Time::UnscaledTime());
        // Frames are taken as 1/60 s, so 8.0 seconds gives 480 steps. Sampling after each step
        // makes a recorded time exact to one frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame)
        {
            Step();
            for (; seen < InterLoads(); ++seen)
                times.push_back(Engine::Time::UnscaledTime());
        }
        return times;
    }
    // Loaded, shown and its revenue reported.
    void ShowLoaded(Vorn::Ads::Max::MaxFullscreenLoader& loader, const std::string& placement)
    {
        // The steps after Load and Show let the answers be relayed; without them IsAdReady would
        // be tested too early. ASSERT returns without a value, so the helper must be void, and a
        // failure ends the helper rather than the calling test.
        loader.Load();
        Step(2);
        ASSERT_TRUE(loader.IsAdReady());
        loader.Show(placement);
        Step(2);
    }

    std::unique_ptr<Vorn::Ads::Max::MaxAmazonPreLoader> preLoader;
    std::unique_ptr<Vorn::Ads::Max::MaxInterstitialLoader> inter;
    std::unique_ptr<Vorn::Ads::Max::MaxRewardedLoader> rewarded;
};

TEST(MaxAdHelperTest, RetryDelayDoublesUpToSixtyFourSeconds)
{
    // The delay is 2 to the power of the retry number, held between 1 and 64: retry 5 gives 32,
    // retry 6 gives 64, and retry 40 stays at 64 instead of overflowing. A negative retry counts
    // as 0.
    const std::pair<int, float> cases[] = {{-1, 1}, {0, 1}, {1, 2}, {2, 4}, {5, 32}, {6, 64}, {40, 64}};
    for (auto [retry, seconds] : cases)
        EXPECT_FLOAT_EQ(MaxAdHelper::GetRetryDelaySeconds(retry), seconds) << retry;
}

TEST_F(MaxFullscreenLoaderTest, FailedLoadsWaitOneTwoFourSecondsAndASuccessResetsTheWait)
{
    // Each load consumes one scripted answer, so the first three loads fail and the fourth, with
    // nothing queued, succeeds.
    for (int i = 0; i < 3; ++i)
        mediation->ScriptLoad(EAdFormat::Interstitial, {false, Platform::EAdErrorCode::NoFill});
    inter->Load();
    // The first load was made just above, hence withNow. The others fall at about 1, 3 and 7
    // seconds (waits of 1, 2 and 4), so 8 seconds covers all four.
    const std::vector<double> loads = LoadTimes(8.0, true);
    // Each failure is answered and relayed within two frames of its load.
    const double answer = 2.5 / 60.0;
    ASSERT_EQ(loads.size(), 4u);
    const double waits[] = {1.0, 2.0, 4.0};
    for (size_t i = 0; i < 3; ++i)
    {
        // The wait begins when the failure is relayed, not when the load is made, so the gap may
        // exceed the wait by the answer time but never fall short of it.
        EXPECT_GE(loads[i + 1] - loads[i], waits[i]) << i;
        EXPECT_LE(loads[i + 1] - loads[i], waits[i] + answer) << i;
    }
    EXPECT_EQ(observer.Count("iads_failed"), 3);
    EXPECT_EQ(observer.Count("iads_loaded"), 1);
    EXPECT_EQ(inter->RetryCount(), 0);

    mediation->ScriptLoad(EAdFormat::Interstitial, {false, Platform::EAdErrorCode::NoFill});
    inter->Show("p");
    mediation->CloseOpenAd();
    // The load that follows the close comes in a later frame, so withNow is false. It takes the
    // scripted failure, and the second entry is its retry.
    const std::vector<double> after = LoadTimes(2.0, false);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_LE(after[1] - after[0], 1.0 + answer) << "after a success the next wait is 1 s again";
}

TEST_F(MaxFullscreenLoaderTest, OfflineReloadChecksEveryTenSecondsThenWaitsTheBackOff)
{
    std::vector<double> checks;
    // The probe notes the time of each check and reports the network as back from 25 s on. Checks
    // about 0, 10 and 20 s after the failure find it offline, and the one at 30 s succeeds.
    Vorn::NetworkUtil::SetReachabilityProbe(
        [&]
        {
            checks.push_back(Engine::Time::UnscaledTime());
            return Engine::Time::UnscaledTime() >= 25.0;
        });
    for (int i = 0; i < 2; ++i)
        mediation->ScriptLoad(EAdFormat::Interstitial, {false, Platform::EAdErrorCode::NoNetwork});
    inter->Load();
    Step(2);
    const double failedAt = Engine::Time::UnscaledTime();
    const int loads = InterLoads();
    // The successful check at 30 s only starts the 1 s back-off, so the reload is due near 31 s:
    // not yet at 30.9, done by 31.2.
    StepSeconds(30.9);
    EXPECT_EQ(InterLoads(), loads);
    StepSeconds(0.3);
    EXPECT_EQ(InterLoads(), loads + 1);
    // The reload's own failure starts the next wait with a check of its own.
    ASSERT_GE(checks.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(checks[i] - failedAt, 10.0 * static_cast<double>(i), 0.1) << i;
    EXPECT_EQ(inter->RetryCount(), 1) << "the offline checks are not retries";
}

TEST_F(MaxFullscreenLoaderTest, FailedDisplayHandsTheCloseRecordAndReloadsOnTheBackOff)
{
    inter->Load();
    Step(2);
    // The load itself succeeds and the show fails, so the failure record is followed by a close
    // record that still carries the placement given to Show.
    mediation->ScriptDisplayFailure(EAdFormat::Interstitial);
    const int loads = InterLoads();
    inter->Show("level_new");
    Step(2);
    EXPECT_EQ(observer.Names().back(), "iads_close");
    EXPECT_EQ(observer.Names()[observer.entries.size() - 2], "iads_failed");
    EXPECT_EQ(observer.Last("iads_close")->data["item_category"], "level_new");
    EXPECT_EQ(InterLoads(), loads) << "no load at once: the close came from a failure";
    // The first back-off step is 1 s; the extra tenth leaves room for the frames that relay the
    // failure.
    StepSeconds(1.1);
    EXPECT_EQ(InterLoads(), loads + 1);
}

TEST_F(MaxFullscreenLoaderTest, CloseLoadsTheNextAdAtOnce)
{
    ShowLoaded(*inter, "level_new");
    const int loads = InterLoads();
    mediation->CloseOpenAd();
    Step(2);
    EXPECT_EQ(InterLoads(), loads + 1);
    EXPECT_EQ(observer.Count("iads_close"), 1);
    EXPECT_EQ(observer.Count("iads_load"), 2);
}

TEST_F(MaxFullscreenLoaderTest, AWaitingReloadFindsTheCloseLoadUnderWayAndSkipsItsLoad)
{
    // This failure starts a 1 s wait. The steps up to the close add up to about ten frames, so the
    // wait is still running when the close triggers its own load.
    mediation->ScriptLoad(EAdFormat::Interstitial, {false, Platform::EAdErrorCode::NoFill});
    inter->Load();
    Step(3);
    // The game loads and shows one while the reload still waits its second.
    inter->Load();
    Step(3);
    inter->Show("level_new");
    Step(2);
    // The last value is the load time in seconds. Three seconds keeps this load in flight when the
    // waiting reload wakes up.
    mediation->ScriptLoad(EAdFormat::Interstitial, {true, Platform::EAdErrorCode::NoFill, 3.0});
    mediation->CloseOpenAd();
    Step(2);
    const int loads = InterLoads();
    EXPECT_TRUE(inter->IsAdLoading()) << "the close loads at once";
    StepSeconds(1.0);
    EXPECT_EQ(InterLoads(), loads) << "the reload's load is skipped while one is under way";
    // The successful load in between had reset the count, so a 1 here shows that the reload did
    // wake and count itself before it found a load under way.
    EXPECT_EQ(inter->RetryCount(), 1);
}

TEST_F(MaxFullscreenLoaderTest, ShowWithNothingReadyDoesNothing)
{
    EngineTest::LogCapture log(EngineTest::LogCapture::Echo::Off);
    inter->Show("p");
    Step(2);
    EXPECT_EQ(CallCount("ShowAd INTER inter-unit "), 0);
    EXPECT_TRUE(observer.entries.empty());
    EXPECT_FALSE(log.Contains("INTER Show"));
}

TEST_F(MaxFullscreenLoaderTest, RewardedPaysBeforeItsImpressionAndReportsTheReward)
{
    ShowLoaded(*rewarded, "booster_hint");
    mediation->ClickOpenAd();
    mediation->FinishOpenAdCountdown();
    mediation->CloseOpenAd();
    Step(2);
    // Names are compared in order: revenue comes before the impression, the reward before the
    // close, and the last rads_load is the automatic load after the close.
    const std::vector<std::string> expected = {"rads_load", "rads_loaded",   "rads_paid",  "rads_imp",
                                               "rads_clk",  "rads_rewarded", "rads_close", "rads_load"};
    EXPECT_EQ(observer.Names(), expected);
    EXPECT_EQ(observer.Last("rads_rewarded")->data["item_category"], "booster_hint");
    EXPECT_DOUBLE_EQ(observer.Last("rads_paid")->data["value"].get<double>(), 0.012);
}

TEST_F(MaxFullscreenLoaderTest, RewardedClickWithoutPlacementIsNotSetAndASecondLoadIsSkipped)
{
    EngineTest::LogCapture log(EngineTest::LogCapture::Echo::Off);
    rewarded->Load();
    // No frame has run since the first call, so that load is still in flight and the second is
    // refused with a log line.
    rewarded->Load();
    EXPECT_TRUE(log.Contains("[Ads][Max] --- RADS Load skipped: isAdLoading..."));
    Step(2);
    rewarded->Show("");
    Step(2);
    mediation->ClickOpenAd();
    Step(2);
    EXPECT_EQ(observer.Last("rads_clk")->data["item_category"], "not_set");
}

TEST_F(MaxFullscreenLoaderTest, LoadDurationIsMeasuredOnTheWallClock)
{
    mediation->ScriptLoad(EAdFormat::Interstitial, {true, Platform::EAdErrorCode::NoFill, 1.5});
    inter->Load();
    StepSeconds(1.6);
    ASSERT_NE(observer.Last("iads_loaded"), nullptr);
    // The scripted 1.5 s is reported in milliseconds as 1500. The tolerance of 40 covers about two
    // frames of relaying.
    EXPECT_NEAR(observer.Last("iads_loaded")->data["duration"].get<int>(), 1500, 40);
}

TEST_F(MaxFullscreenLoaderTest, CallbacksFromTheServiceThreadReachTheObserverOnTheMainThread)
{
    mediation->SetCallbacksOnWorker(true);
    inter->Load();
    // Answers from a worker thread arrive at no fixed frame, so frames are pumped until the
    // condition holds instead of stepping a set number.
    ASSERT_TRUE(
        TestSupport::PumpFrames([&] { return inter->IsAdReady() && observer.Count("iads_loaded") == 1; }));
    inter->Show("p");
    ASSERT_TRUE(TestSupport::PumpFrames([&] { return observer.Count("iads_imp") == 1; }));
    mediation->CloseOpenAd();
    ASSERT_TRUE(TestSupport::PumpFrames([&] { return observer.Count("iads_close") == 1; }));
    for (const auto& entry : observer.entries)
        EXPECT_EQ(entry.thread, std::this_thread::get_id()) << entry.name;
}
} // namespace
