/*
 * Feeds ad records into the ad service by hand and checks what comes out: records sent to the
 * report sink, events raised to subscribers, show callbacks, and revenue sums kept in the stored
 * model. StartWithFake installs a fake adapter that logs the commands it receives, and the
 * reference it returns is valid only while the service owns that fake. The service is a single
 * shared instance that the fixture resets around each test, so a test that resets it midway must
 * attach its report sink again.
 */
#include "Vorn.Ads/AdsFixture.h"
#include "Vorn.Ads/Model/AdsModelStorage.h"

namespace
{
using namespace Vorn;
using namespace Vorn::Ads;
using AdsTest::AdsFixture;
using AdsTest::FakeAdManager;

// Only the amount and the source vary between tests: the amount feeds the two revenue sums, the
// source decides whether the revenue date is stamped.
std::shared_ptr<RadsPaidEvent> RadsPaid(double value, const std::string& source = "AppLovin")
{
    return std::make_shared<RadsPaidEvent>("r", "USD", value, source, "REWARDED", "ap", "cr", "hint", "MAX");
}

std::shared_ptr<RadsRewardedEvent> Rewarded()
{
    return std::make_shared<RadsRewardedEvent>("r", "USD", 0.0, "src", "ap", "cr", "hint", "MAX");
}

std::shared_ptr<RadsCloseEvent> RadsClose()
{
    return std::make_shared<RadsCloseEvent>("r", "hint", 1000);
}

using AdServiceTest = AdsFixture;

TEST_F(AdServiceTest, ABlockedPaidRecordIsNotSentButItsRevenueAndEventStillCount)
{
    // The set names records that must not be sent. It is matched by event name, so bads_load still
    // passes while bads_loaded is held back.
    StartWithFake(std::set<std::string>{"bads_loaded", "bads_failed", "bads_paid"});
    std::vector<double> raised;
    Service().OnBadsPaid.Add([&](const AdEventPtr<BadsPaidEvent>& e) { raised.push_back(e->value); });

    Service().OnEventBadsPaid(
        std::make_shared<BadsPaidEvent>("b", "USD", 0.005, "src", "ap", "cr", "BANNER", "level_view", "MAX"));
    Service().OnEventBadsLoaded(std::make_shared<BadsLoadedEvent>("b", "level_view", 10, "", "", ""));
    Service().OnEventBadsLoad(std::make_shared<BadsLoadEvent>("b", "level_view"));

    // The blocked bads_paid still yields its ad_impression record, because the block applies to
    // each record by its own name.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"ad_impression", "bads_load"}));
    EXPECT_EQ(log.CountContaining("[Ads] --- event is blocked: bads_paid"), 1u);
    EXPECT_EQ(log.CountContaining("[Ads] --- event is blocked: bads_loaded"), 1u);
    // Blocking stops only the sending; subscribers still hear the event and the amount is still
    // added to both sums.
    EXPECT_EQ(raised, std::vector<double>{0.005});
    EXPECT_DOUBLE_EQ(Service().Tch001Value(), 0.005);
    EXPECT_DOUBLE_EQ(Service().Tch02Value(), 0.005);
}

TEST_F(AdServiceTest, PaidRevenueFillsBothSumsAndReportsEachAtItsThreshold)
{
    StartWithFake();
    // The sum runs 0.004, 0.008, 0.012. Only the third step passes the 0.01 threshold, so there is
    // one report, carrying the whole 0.012 and not just 0.01, and that sum starts again from zero.
    // The other sum keeps 0.012, well below its threshold of 0.2.
    for (int i = 0; i < 3; ++i)
        Service().OnEventRadsPaid(RadsPaid(0.004));
    ASSERT_EQ(tch001.size(), 1u);
    EXPECT_NEAR(tch001[0].first, 0.012, 1e-12);
    EXPECT_EQ(tch001[0].second, "MAX");
    EXPECT_DOUBLE_EQ(Service().Tch001Value(), 0.0);
    EXPECT_NEAR(Service().Tch02Value(), 0.012, 1e-12);
    EXPECT_TRUE(tch02.empty());

    // Clearing the 0.012 left over makes the next report exactly 0.25 instead of 0.262.
    Service().SetTch02Value(0.0);
    tch001.clear();
    Service().OnEventIadsPaid(
        std::make_shared<IadsPaidEvent>("i", "USD", 0.25, "src", "INTER", "ap", "cr", "level_new", "MAX"));
    // A single payment of 0.25 passes both thresholds at once, so each sum reports it and returns
    // to zero.
    ASSERT_EQ(tch001.size(), 1u);
    ASSERT_EQ(tch02.size(), 1u);
    EXPECT_DOUBLE_EQ(tch001[0].first, 0.25);
    EXPECT_DOUBLE_EQ(tch02[0].first, 0.25);
    EXPECT_DOUBLE_EQ(Service().Tch001Value(), 0.0);
    EXPECT_DOUBLE_EQ(Service().Tch02Value(), 0.0);
    // The 0.01 report is logged (and made) before the 0.2 one.
    const auto texts = log.Texts();
    // Both searches run over the one copy in texts, since iterators can be compared only within
    // the same container.
    auto at = [&](const char* text)
    {
        return std::find_if(texts.begin(), texts.end(),
                            [&](auto& t) { return t.find(text) != std::string::npos; });
    };
    EXPECT_LT(at("call <tch_ad_rev_roas_001> with value: 0.25"),
              at("call <tch_ad_rev_roas_02> with value: 0.25"));
}

TEST_F(AdServiceTest, RevenueWithoutAnAdapterWaitsInTheModel)
{
    // No adapter has been started here. 0.3 is above the 0.2 threshold, yet nothing is reported
    // and the sum is kept rather than cleared.
    Service().SetTch02Revenue(0.3);
    EXPECT_TRUE(tch02.empty());
    EXPECT_DOUBLE_EQ(Service().Tch02Value(), 0.3);
}

TEST_F(AdServiceTest, OnlySocialNetworkSourcesStampTheRevenueDate)
{
    StartWithFake();
    struct Row
    {
        const char* source;
        bool stamped;
    };
    // The match ignores case and accepts a longer name such as FACEBOOK_NATIVE_BIDDING; other
    // sources and an empty one leave the date alone.
    for (const Row& row : {Row{"Facebook", true}, Row{"FACEBOOK_NATIVE_BIDDING", true}, Row{"facebook", true},
                           Row{"AppLovin", false}, Row{"", false}})
    {
        SCOPED_TRACE(row.source);
        // The date lives in the model across rows, so it is emptied first; otherwise a stamp from
        // an earlier row would make the unstamped rows fail.
        Service().Model().prevFbAdDate.clear();
        Service().OnEventRadsPaid(RadsPaid(0.001, row.source));
        EXPECT_EQ(!Service().Model().prevFbAdDate.empty(), row.stamped);
        if (row.stamped)
        {
            EXPECT_EQ(Service().Model().PreviousFBAdRevenueDate().ToUnixMilliseconds(), AdsTest::kNowMs);
        }
    }
}

TEST_F(AdServiceTest, TheFirstRewardOfTheInstallIsReportedOnceAcrossARestart)
{
    StartWithFake();
    Service().OnEventRadsRewarded(Rewarded());
    // The first reward sends its own record plus a one-time extra, in that order.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"rads_rewarded", "first_rads_rewarded"}));
    // The pause comes before the resets because the model has to be in the store by the time the
    // service is dropped.
    Engine::Application::NotifyPause(true);

    // A new run reads the model back from the store.
    Engine::Application::Reset();
    // Reset discards the instance together with its sink, so the sink is attached again. The sent
    // list belongs to the fixture and survives, which is why it is cleared by hand.
    AdService::Reset();
    ListenToReports();
    sent.clear();
    StartWithFake();
    Service().OnEventRadsRewarded(Rewarded());
    EXPECT_EQ(SentNames(), std::vector<std::string>{"rads_rewarded"});
}

TEST_F(AdServiceTest, ShowCallbacksRunOncePerShowAndALateRewardStillFindsItsCallback)
{
    FakeAdManager& fake = StartWithFake();
    int rewards = 0;
    int closes = 0;
    Service().ShowRewarded(
        "hint", [&] { ++rewards; }, [&] { ++closes; });
    EXPECT_EQ(fake.calls.back(), "rewarded hint");

    // The close arrives before the reward here. It must use up only the close callback and leave
    // the reward callback waiting for the late reward.
    Service().OnEventRadsClose(RadsClose());
    Service().OnEventRadsRewarded(Rewarded());
    // The second reward and the second close find their callbacks already used, so both counters
    // stay at 1.
    Service().OnEventRadsRewarded(Rewarded());
    Service().OnEventRadsClose(RadsClose());
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);

    int dismissed = 0;
    Service().ShowInterstitial("level_new", [&] { ++dismissed; });
    auto close = std::make_shared<IadsCloseEvent>("i", "level_new", 10);
    Service().OnEventIadsClose(close);
    Service().OnEventIadsClose(close);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(AdServiceTest, ACallbackThatStartsTheNextShowKeepsThatShowsCallbacks)
{
    StartWithFake();
    std::vector<std::string> order;
    // The callback of the first show starts the second while the first close is still being
    // handled. The service therefore has to let go of a callback before running it; clearing it
    // afterwards would drop the one just set for b.
    Service().ShowInterstitial("a",
                               [&]
                               {
                                   order.push_back("a closed");
                                   Service().ShowInterstitial("b", [&] { order.push_back("b closed"); });
                               });
    auto close = std::make_shared<IadsCloseEvent>("i", "", 10);
    Service().OnEventIadsClose(close);
    Service().OnEventIadsClose(close);
    EXPECT_EQ(order, (std::vector<std::string>{"a closed", "b closed"}));
}

TEST_F(AdServiceTest, AThrowingCallbackIsLoggedAndTheServiceGoesOn)
{
    StartWithFake();
    // The throwing subscriber must not keep the close callback of the show from running, so closes
    // still reaches 1.
    Service().OnRadsClose.Add([](const AdEventPtr<RadsCloseEvent>&)
                              { throw std::runtime_error("listener broke"); });
    int closes = 0;
    Service().ShowRewarded(
        "hint", [] { throw std::runtime_error("reward broke"); }, [&] { ++closes; });
    Service().OnEventRadsClose(RadsClose());
    Service().OnEventRadsRewarded(Rewarded());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(log.Contains("listener broke"));
    EXPECT_TRUE(log.Contains("reward broke"));
    // Every record goes out despite both exceptions, including the first-reward record.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"rads_close", "rads_rewarded", "first_rads_rewarded"}));
}

TEST_F(AdServiceTest, EnableNoAdsAlwaysReachesTheAdapterAndIsRecordedOnce)
{
    Service().Model().SetBuyNoAds(true);
    FakeAdManager& fake = StartWithFake();
    Service().EnableNoAds();
    Service().EnableNoAds();
    // Each call is passed on even though the model already has the flag. Exactly 2 also shows that
    // starting the service with the flag set sends no such call by itself.
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "noads"), 2);
    EXPECT_TRUE(Service().Model().BuyNoAds());
}

TEST_F(AdServiceTest, WithoutAReadyAdapterQueriesAreEmptyAndBannerCallsStayHome)
{
    EXPECT_FALSE(Service().IsReady());
    EXPECT_FALSE(Service().IsRewardedReady());
    EXPECT_FALSE(Service().IsInterstitialReady());
    EXPECT_EQ(Service().GetMediationLogTag(), "");
    // Null callbacks and a missing adapter are both accepted, and the call simply has no effect.
    Service().ShowRewarded("hint", nullptr, nullptr);
    Service().EnableNoAds();
    // The purchase is recorded in the model even with no adapter to tell.
    EXPECT_TRUE(Service().Model().BuyNoAds());

    FakeAdManager& fake = StartWithFake();
    // An adapter that is present but not ready is treated like none: banner calls are not passed
    // on and the layout is an empty rectangle.
    fake.ready = false;
    Service().ShowBanner("level_view");
    Service().HideBanner();
    const Engine::Rect none = Service().GetBannerLayout();
    EXPECT_EQ(none.width + none.height + none.x + none.y, 0.0f);
    EXPECT_TRUE(fake.calls.empty());

    fake.ready = true;
    Service().ShowBanner("level_view");
    EXPECT_EQ(Service().GetBannerLayout().height, 150.0f);
    EXPECT_EQ(Service().GetMediationLogTag(), "[Max]");
    Service().SetAppPause(true);
    // The fake logs commands but not queries, so the layout and tag lookups leave no entry between
    // these two.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"banner level_view", "pause"}));
}

TEST_F(AdServiceTest, LoadAndFailureRecordsAreRaisedToSubscribersInOrder)
{
    StartWithFake();
    std::vector<std::string> heard;
    Service().OnRadsLoad.Add([&](const AdEventPtr<RadsLoadEvent>& e)
                             { heard.push_back("1 " + e->EventName()); });
    Service().OnRadsLoad.Add([&](const AdEventPtr<RadsLoadEvent>& e)
                             { heard.push_back("2 " + e->EventName()); });
    Service().OnIadsFailed.Add([&](const AdEventPtr<IadsFailedEvent>& e)
                               { heard.push_back(e->EventName()); });
    Service().OnEventRadsLoad(std::make_shared<RadsLoadEvent>("r", "hint"));
    Service().OnEventIadsFailed(std::make_shared<IadsFailedEvent>("i", "p", 204, 10, "not_set"));
    // Nothing subscribes to this one, so it shows up among the sent records but not in heard.
    Service().OnEventIadsImp(std::make_shared<IadsImpEvent>("i", "src", "ap", "cr", "p", "MAX"));
    EXPECT_EQ(heard, (std::vector<std::string>{"1 rads_load", "2 rads_load", "iads_failed"}));
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"rads_load", "iads_failed", "iads_imp"}));
}
} // namespace
