/*
 * Pins the records that the static Build methods make from ad info, error info and a start time.
 * The fixture freezes the wall clock so that durations come out as exact numbers, and Info()
 * supplies one filled-in ad that several tests share. Some checks read a record's fields and
 * others the key/value data from Data(), because the builders do not all replace missing texts in
 * the same way.
 */
#include "Vorn.Ads/Max/MaxAdEventBundleFactory.h"

#include "Vorn.Runtime/Utils/WallClock.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
using namespace Vorn;
using namespace Vorn::Ads;
using Vorn::Ads::Max::MaxAdEventBundleFactory;
using Vorn::Ads::Max::MaxAdInfo;
using Vorn::Ads::Max::MaxErrorInfo;
using Vorn::Ads::Max::MaxWaterfallInfo;

constexpr int64_t kNowMs = 1748736000000;

class MaxAdEventBundleFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override { WallClock::SetFixed(kNowMs); }
    // The fixed time is set through a static call, so without this it would carry over into later
    // tests of the same process.
    void TearDown() override { WallClock::SetFixed(std::nullopt); }

    static MaxAdInfo Info()
    {
        MaxAdInfo info;
        info.networkName = "Facebook";
        info.networkPlacement = "np";
        // Empty, so the paid records have to turn it into "not_set".
        info.creativeId = "";
        info.adFormat = "REWARDED";
        info.revenue = 0.004;
        info.waterfall = MaxWaterfallInfo{"wf", "test"};
        return info;
    }
};

using F = MaxAdEventBundleFactory;

TEST_F(MaxAdEventBundleFactoryTest, DurationsAreMillisecondsSinceTheStartClampedInto32Bits)
{
    EXPECT_EQ(F::GetEventDuration(kNowMs - 1500), 1500);
    // A start of 0 gives a span of 1748736000000 ms, far above the int32 maximum of 2147483647, so
    // the result is clamped rather than wrapped.
    EXPECT_EQ(F::GetEventDuration(0), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(F::BuildIadsLoaded("u", "p", kNowMs - 1500, Info())->duration, 1500);
    EXPECT_EQ((*F::BuildRadsClose("u", "hint", kNowMs - 30000)->Data())["duration"], 30000);
}

TEST_F(MaxAdEventBundleFactoryTest, PaidRecordsCarryUsdMaxAndNotSetForMissingTexts)
{
    const MaxAdInfo info = Info();
    // Converting the results to their common base lets one loop body check all three builders.
    // Each must report REWARDED, so the format comes from the ad info and not from the builder
    // that was called.
    for (const auto& paid : {std::shared_ptr<const AbstractAdPaidEvent>(F::BuildBadsPaid("u", info, "")),
                             std::shared_ptr<const AbstractAdPaidEvent>(F::BuildIadsPaid("u", info, "")),
                             std::shared_ptr<const AbstractAdPaidEvent>(F::BuildRadsPaid("u", info, ""))})
    {
        SCOPED_TRACE(paid->EventName());
        const EventData& data = *paid->Data();
        EXPECT_EQ(data["currency"], "USD");
        EXPECT_EQ(data["ad_platform"], "MAX");
        EXPECT_EQ(data["ad_source"], "Facebook");
        EXPECT_EQ(data["ad_placement"], "np");
        EXPECT_EQ(data["ad_creative_id"], "not_set");
        EXPECT_EQ(data["item_category"], "not_set");
        EXPECT_DOUBLE_EQ(data["value"].get<double>(), 0.004);
        EXPECT_EQ(paid->adFormat, "REWARDED");
    }
}

TEST_F(MaxAdEventBundleFactoryTest, WaterfallNamesOfFailuresDifferByFormat)
{
    const MaxErrorInfo noWaterfall{-1, "no fill", "", std::nullopt};
    // With no waterfall the Iads record says "not_set" while Bads and Rads keep an empty name.
    // Unifying the three would change reported values.
    EXPECT_EQ(F::BuildIadsFailed("u", "p", noWaterfall, kNowMs)->waterfallName, "not_set");
    EXPECT_EQ(F::BuildBadsFailed("u", "p", noWaterfall, kNowMs)->waterfallName, "");
    EXPECT_EQ(F::BuildRadsFailed("u", "p", noWaterfall, kNowMs)->waterfallName, "");
    // The numeric code -1 travels in the event data as text.
    EXPECT_EQ((*F::BuildRadsFailed("u", "p", noWaterfall, kNowMs)->Data())["error_code"], "-1");

    const MaxErrorInfo named{204, "", "", MaxWaterfallInfo{"main", ""}};
    EXPECT_EQ(F::BuildBadsFailed("u", "p", named, kNowMs)->waterfallName, "main");
}

TEST_F(MaxAdEventBundleFactoryTest, LoadedRecordsNormaliseSourceOnlyForFullScreenFormats)
{
    // With nothing filled in, the banner record keeps source and network placement empty but still
    // replaces the waterfall name and placement; the rewarded one replaces source and network
    // placement too.
    MaxAdInfo info;
    const auto banner = F::BuildBadsLoaded("u", "", kNowMs, info);
    EXPECT_EQ(banner->adSource, "");
    EXPECT_EQ(banner->networkPlacement, "");
    EXPECT_EQ(banner->waterfallName, "not_set");
    EXPECT_EQ(banner->placement, "not_set");
    const auto rewarded = F::BuildRadsLoaded("u", "", kNowMs, info);
    EXPECT_EQ(rewarded->adSource, "not_set");
    EXPECT_EQ(rewarded->networkPlacement, "not_set");
}

TEST_F(MaxAdEventBundleFactoryTest, PlacementsWithoutTextBecomeNotSet)
{
    const MaxAdInfo info = Info();
    EXPECT_EQ((*F::BuildIadsClick("u", info, "")->Data())["item_category"], "not_set");
    EXPECT_EQ((*F::BuildRadsRewarded("u", info, "")->Data())["item_category"], "not_set");
    EXPECT_EQ((*F::BuildIadsImp("u", info, "")->Data())["item_category"], "not_set");
    EXPECT_EQ((*F::BuildBadsLoad("u", "")->Data())["item_category"], "not_set");
    EXPECT_EQ((*F::BuildRadsRewarded("u", info, "hint")->Data())["value"], 0.004);
    // Loaded count first, failed count second; the two differ so that a swap would show.
    const auto hide = F::BuildBadsHide(3, 1);
    EXPECT_EQ(hide->loadedTimes, 3);
    EXPECT_EQ(hide->failedTimes, 1);
}
} // namespace
