/*
 * Follows one banner through loading, showing, refreshing and hiding, and checks which of these
 * steps reach the observer. Loads and failures are counted over a show and reported when it is
 * hidden, while revenue and impressions depend on the banner being visible. The loader is driven
 * directly, without a manager, so SetUp starts the service itself. The colour parser is tested
 * apart, since it needs no service.
 */
#include "Vorn.Ads.Max/MaxBannerLoader.h"

#include "MaxAdFixture.h"
#include "Vorn.Ads.Max/MaxAmazonPreLoader.h"

namespace
{
using Platform::EAdFormat;
using Vorn::Ads::Max::MaxBannerLoader;

// The pre-loader, the loader and the simulated refreshes share this id, so bids and refreshes
// reach the banner under test.
constexpr const char* kBanner = "banner-unit";

class MaxBannerLoaderTest : public MaxAdTest::MaxAdFixture
{
protected:
    void SetUp() override
    {
        MaxAdFixture::SetUp();
        // The start is answered on the next frame, so one step is needed before the loader is
        // built on a running service.
        mediation->ScriptStart(true);
        mediation->InitializeSdk();
        Step();
        preLoader = std::make_unique<Vorn::Ads::Max::MaxAmazonPreLoader>(
            "app", "slot-b", "slot-i", "slot-r", false, kBanner, "i", "r", bids, mediation);
        banner = std::make_unique<MaxBannerLoader>(kBanner, 0.0f, "#000000", *preLoader, observer, mediation);
    }
    void TearDown() override
    {
        // The loader was given the pre-loader by reference, so it has to be destroyed first.
        banner.reset();
        preLoader.reset();
        MaxAdFixture::TearDown();
    }

    std::unique_ptr<Vorn::Ads::Max::MaxAmazonPreLoader> preLoader;
    std::unique_ptr<MaxBannerLoader> banner;
};

TEST(MaxBannerLoaderColorTest, ColourTextsParseOrFallBackToTransparentBlack)
{
    struct Case
    {
        const char* text;
        Platform::AdColor color;
    };
    // Eight digits end in alpha, so 80 is 128/255; six digits mean full alpha. Text that fails to
    // parse gives alpha 0, unlike a real "#000000", which is opaque. A doubled # and lower-case
    // digits are accepted.
    const Case cases[] = {
        {"#FF000080", {1, 0, 0, 128 / 255.0f}},
        {"#00FF00", {0, 1, 0, 1}},
        {"#000000", {0, 0, 0, 1}},
        {"12345", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"#GG0000", {0, 0, 0, 0}},
        {"##0000ff", {0, 0, 1, 1}},
    };
    for (const Case& c : cases)
    {
        Platform::AdColor color = MaxBannerLoader::ParseColor(c.text);
        EXPECT_FLOAT_EQ(color.r, c.color.r) << c.text;
        EXPECT_FLOAT_EQ(color.g, c.color.g) << c.text;
        EXPECT_FLOAT_EQ(color.b, c.color.b) << c.text;
        EXPECT_FLOAT_EQ(color.a, c.color.a) << c.text;
    }
}

TEST_F(MaxBannerLoaderTest, OneShowCountsItsLoadsAndFailuresAndReportsOneImpression)
{
    banner->Show("level");
    Step(2);
    // The first load and two refreshes make three loaded and three paid records, but still one
    // impression.
    for (int i = 0; i < 2; ++i)
    {
        mediation->RefreshBanner(kBanner);
        Step(2);
    }
    // Makes the third refresh fail, which is the single failure the hide record must carry.
    mediation->ScriptLoad(EAdFormat::Banner, {false, Platform::EAdErrorCode::NoFill});
    mediation->RefreshBanner(kBanner);
    Step(2);
    banner->Hide();
    EXPECT_EQ(observer.Count("bads_imp"), 1);
    EXPECT_EQ(observer.Count("bads_loaded"), 3);
    EXPECT_EQ(observer.Count("bads_paid"), 3);
    ASSERT_NE(observer.Last("bads_hide"), nullptr);
    EXPECT_EQ(observer.Last("bads_hide")->data["loaded_times"], 3);
    EXPECT_EQ(observer.Last("bads_hide")->data["failed_times"], 1);
    EXPECT_EQ(CallCount("CreateBanner banner-unit bottom"), 1);
    EXPECT_EQ(mediation->Status(EAdFormat::Banner, kBanner)->extraParameters.at("adaptive_banner"), "false");
}

TEST_F(MaxBannerLoaderTest, ShowWhileVisibleOnlyChangesThePlacement)
{
    banner->Show("level");
    Step(2);
    banner->Show("home");
    Step(2);
    EXPECT_EQ(CallCount("LoadBanner banner-unit"), 1);
    EXPECT_EQ(banner->LoadedTimes(), 1);
    // The new placement shows up with the next load; the second Show did not start one itself.
    mediation->RefreshBanner(kBanner);
    Step(2);
    EXPECT_EQ(observer.Last("bads_loaded")->data["item_category"], "home");
}

TEST_F(MaxBannerLoaderTest, HideWhileHiddenTellsTheServiceButReportsNothing)
{
    // The service is still told to hide and to stop refreshing, but a hide record needs a banner
    // that was visible.
    banner->Hide();
    EXPECT_EQ(CallCount("HideBanner banner-unit"), 1);
    EXPECT_EQ(CallCount("StopBannerAutoRefresh banner-unit"), 1);
    EXPECT_EQ(observer.Count("bads_hide"), 0);
}

TEST_F(MaxBannerLoaderTest, RevenueWhileHiddenIsNotReported)
{
    // Loaded without being shown: the load is reported, its revenue and impression are not.
    banner->Load();
    Step(2);
    EXPECT_EQ(observer.Count("bads_loaded"), 1);
    EXPECT_EQ(observer.Count("bads_paid"), 0);
    EXPECT_EQ(observer.Count("bads_imp"), 0);
}

TEST_F(MaxBannerLoaderTest, FirstBannerBidIsKeptForLaterLoads)
{
    banner->Load();
    Step(2);
    // Disabling the banner between loads does not drop its bid: three loads, one request.
    banner->Disable();
    banner->Load();
    banner->Load();
    Step(2);
    EXPECT_EQ(bids->Requests().size(), 1u);
}
} // namespace
