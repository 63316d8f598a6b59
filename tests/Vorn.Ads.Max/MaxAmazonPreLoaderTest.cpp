/*
 * Checks the step that fetches a bid before an ad is loaded. A PreLoad call asks the bid network,
 * and on a later frame the answer is attached to the mediation unit as a local extra parameter,
 * under one key for a bid and another for an error. A bid still held stops further requests; a
 * failed or expired one does not. The last test covers the smaller pre-loader, which just hands on
 * a store address.
 */
#include "Vorn.Ads.Max/MaxAmazonPreLoader.h"

#include "MaxAdFixture.h"

namespace
{
using Platform::EAdFormat;
using Vorn::Ads::Max::MaxAmazonPreLoader;
using Vorn::Ads::Max::MaxPubmaticPreLoader;

class MaxAmazonPreLoaderTest : public MaxAdTest::MaxAdFixture
{
protected:
    // Building the object already starts the bid network, as the first test shows by checking the
    // app id with no other call.
    MaxAmazonPreLoader Make()
    {
        return MaxAmazonPreLoader("app-1", "slot-b", "slot-i", "slot-r", false, "banner-unit", "inter-unit",
                                  "rewarded-unit", bids, mediation);
    }
    // False both when the key is absent and when the service has no status for the unit.
    bool HasParameter(EAdFormat format, const std::string& unit, const std::string& key)
    {
        auto status = mediation->Status(format, unit);
        return status && status->localExtraParameters.count(key) > 0;
    }
};

TEST_F(MaxAmazonPreLoaderTest, StartsTheNetworkWithTheMediationAsPartner)
{
    EngineTest::LogCapture log(EngineTest::LogCapture::Echo::Off);
    MaxAmazonPreLoader preLoader = Make();
    EXPECT_EQ(bids->AppId(), "app-1");
    EXPECT_EQ(bids->Partner(), "MAX");
    EXPECT_FALSE(bids->TestMode());
    EXPECT_TRUE(log.Contains("[Ads] --- Amazon init start isDebug:False,    AmazonID:app-1"));
}

TEST_F(MaxAmazonPreLoaderTest, AWinningBidIsAskedOnceAndHandedToTheUnit)
{
    MaxAmazonPreLoader preLoader = Make();
    // Only the first pass sends a request; the later ones find the bid it brought.
    for (int i = 0; i < 3; ++i)
    {
        preLoader.PreLoadBanner();
        Step(2);
    }
    ASSERT_EQ(bids->Requests().size(), 1u);
    EXPECT_EQ(bids->Requests()[0].size.width, 320);
    EXPECT_EQ(bids->Requests()[0].size.height, 50);
    EXPECT_TRUE(HasParameter(EAdFormat::Banner, "banner-unit", "amazon_ad_response"));
}

TEST_F(MaxAmazonPreLoaderTest, AFailedBidIsPassedOnAndAskedAgain)
{
    EngineTest::LogCapture log(EngineTest::LogCapture::Echo::Off);
    // One scripted failure; the second request falls back to the simulation's normal winning
    // answer.
    bids->ScriptAnswer({false, 0.0, {3, "no fill"}});
    MaxAmazonPreLoader preLoader = Make();
    preLoader.PreLoadInterstitial();
    Step(2);
    EXPECT_TRUE(log.Contains("--- Amazon INTER Load Fail: [3] no fill"));
    // The error is handed to the unit too, so the mediation learns that the bid failed.
    EXPECT_TRUE(HasParameter(EAdFormat::Interstitial, "inter-unit", "amazon_ad_error"));
    preLoader.PreLoadInterstitial();
    Step(2);
    ASSERT_EQ(bids->Requests().size(), 2u);
    EXPECT_EQ(bids->Requests()[1].size.height, 480);
    EXPECT_TRUE(HasParameter(EAdFormat::Interstitial, "inter-unit", "amazon_ad_response"));
}

TEST_F(MaxAmazonPreLoaderTest, AnExpiredBidIsTakenOffTheUnitAndAskedAgain)
{
    // This bid is valid for 5 s: the call two frames later reuses it, and the one after another 6
    // s finds it expired.
    bids->ScriptAnswer({true, 5.0, {}});
    MaxAmazonPreLoader preLoader = Make();
    preLoader.PreLoadRewarded();
    Step(2);
    preLoader.PreLoadRewarded();
    EXPECT_EQ(bids->Requests().size(), 1u) << "still valid";
    StepSeconds(6);
    preLoader.PreLoadRewarded();
    // Checked before stepping: the old bid comes off the unit at once, while the new request is
    // still unanswered.
    EXPECT_FALSE(HasParameter(EAdFormat::Rewarded, "rewarded-unit", "amazon_ad_response"));
    Step(2);
    EXPECT_EQ(bids->Requests().size(), 2u);
    EXPECT_TRUE(HasParameter(EAdFormat::Rewarded, "rewarded-unit", "amazon_ad_response"));
}

TEST_F(MaxAmazonPreLoaderTest, ANewBannerRequestReleasesTheOldOne)
{
    bids->ScriptAnswer({false, 0.0, {1, "x"}});
    MaxAmazonPreLoader preLoader = Make();
    preLoader.PreLoadBanner();
    // No frame passes between the two calls, so the first request is still open when the second
    // replaces and releases it.
    preLoader.PreLoadBanner();
    ASSERT_EQ(bids->Requests().size(), 2u);
    EXPECT_TRUE(bids->Requests()[0].released);
}

TEST(MaxPubmaticPreLoaderTest, OnlyAnAbsoluteStoreAddressIsHandedOn)
{
    const std::pair<const char*, bool> cases[] = {{"https://play.example/store/apps?id=x", true},
                                                  {"", false},
                                                  {"store/apps", false},
                                                  {"not a url", false}};
    for (auto [url, handed] : cases)
    {
        EngineTest::LogCapture log(EngineTest::LogCapture::Echo::Off);
        auto network = std::make_shared<Platform::LocalAppInfoNetwork>();
        MaxPubmaticPreLoader preLoader(url, network);
        // For a refused text the network's address stays empty, so nothing was handed over.
        EXPECT_EQ(network->StoreUrl(), handed ? url : "") << url;
        // The same line is logged once for each refused text, not just for the empty one.
        EXPECT_EQ(log.CountContaining("[Ads][Pubmatic] storeUrl is Empty, will not initial Pubmatic SDK !!!"),
                  handed ? 0 : 1)
            << url;
    }
}
} // namespace
