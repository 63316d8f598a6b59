/*
 * Checks the profile that the ad configuration builder hands out: its defaults, its chained
 * setters and its text dump. Setters write into one profile kept inside the builder, and Build
 * returns a reference to it, so the builder has to outlive any use of the result.
 */
#include "Vorn.Ads/AdInitConfigBuilder.h"

#include <gtest/gtest.h>

namespace
{
using namespace Vorn::Ads;

TEST(AdInitConfigBuilderTest, AnUntouchedBuilderGivesTheDefaults)
{
    const AdInitConfigBuilder builder;
    const AdMediationProfile& profile = builder.Build();
    EXPECT_EQ(profile.mediationType, AdMediationType::Max);
    EXPECT_EQ(profile.bannerBgColorHex, "#000000");
    EXPECT_EQ(profile.networkStatus, "none");
    EXPECT_TRUE(profile.bannerUnitId.empty());
    EXPECT_TRUE(profile.interstitialUnitId.empty());
    EXPECT_TRUE(profile.rewardedUnitId.empty());
    EXPECT_FALSE(profile.isNoAds);
    EXPECT_FALSE(profile.debugModeEnabled);
}

TEST(AdInitConfigBuilderTest, SettersChainAndAnEmptyUserIdKeepsTheEarlierOne)
{
    AdInitConfigBuilder builder;
    builder.SetBannerUnitId("b")
        .SetInterstitialUnitId("i")
        .SetRewardedUnitId("r")
        .SetUserId("user-1234")
        .SetUserId("");
    const AdMediationProfile& profile = builder.Build();
    // Equal addresses show that repeated Build calls return the same object and not a fresh copy.
    EXPECT_EQ(&profile, &builder.Build());
    // The later SetUserId("") was ignored; an empty id does not wipe one already set.
    EXPECT_EQ(profile.uid, "user-1234");
    EXPECT_EQ(profile.bannerUnitId, "b");
    EXPECT_EQ(profile.rewardedUnitId, "r");
}

TEST(AdInitConfigBuilderTest, TheDumpListsItsLinesAndMasksTheUserId)
{
    AdInitConfigBuilder builder;
    builder.SetIsNoAds(true).SetUserId("abcdefgh12345").SetBannerUnitId("banner-unit");
    // Only the first four characters of the id are printed, followed by four asterisks whatever
    // its length: the 13-character id here becomes abcd****.
    const std::string dump = builder.Build().ToString();
    // The whole text is compared, so adding, renaming or moving a line in ToString means changing
    // this expectation too. Unset strings still get their line, with nothing after the colon.
    EXPECT_EQ(dump, "------ AdInitConfig ------\n"
                    "  bannerUnitId: banner-unit\n"
                    "  interstitialUnitId: \n"
                    "  rewardedUnitId: \n"
                    "  amazonAppId: \n"
                    "  amazonBannerId: \n"
                    "  amazonInterstitialId: \n"
                    "  amazonRewardedId: \n"
                    "  storeUrl: \n"
                    "  bannerBackColorHex: #000000\n"
                    "  customAdUnitIds: []\n"
                    "  uid: abcd****\n"
                    "  isNoAds: True\n"
                    "  isIapUser: False\n"
                    "  networkStatus: none\n"
                    "  debugModeEnabled: False\n"
                    "------ AdInitConfig ------\n");
}
} // namespace
