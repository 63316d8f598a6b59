/*
 * Checks the settings asset, the overrides laid over it, the version-and-build text and the
 * presets for starting ads. A parsed settings object begins with class defaults, takes what the
 * text supplies, and can then be changed by the Update methods, which skip empty values. The
 * shared instance is used by one test alone, which unloads it before and after; the others work on
 * objects of their own. The version tests rely on the text form version-code, which Parse reads
 * and both ToString and SaveToDisk produce.
 */
#include "Vorn.Runtime/Settings/VornSettings.h"

#include "Support/TempDir.h"
#include "Vorn.Runtime/Settings/AdsInitSpec.h"
#include "Vorn.Runtime/Settings/VornAppVersion.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{
using Vorn::VornSettings;

TEST(VornSettingsTest, PackagedAssetCarriesPlaceholdersOnly)
{
    // Unloading at both ends keeps this test from reading an instance that was loaded earlier and
    // from leaving its own behind.
    VornSettings::Unload();
    const VornSettings& settings = VornSettings::Instance();
    EXPECT_EQ(settings.GameIdentifier, "com.vorn.quorvelantix");
    EXPECT_EQ(settings.ZEBSetting.AppId().rfind("PLACEHOLDER", 0), 0u);
    EXPECT_EQ(settings.ZEBSetting.TokenValidTime(), 604800);
    EXPECT_EQ(settings.AdjustSetting.GetAppToken().rfind("PLACEHOLDER", 0), 0u);
    EXPECT_TRUE(settings.UsingUUID());
    VornSettings::Unload();
}

// Defaults hold at every level the text touches: ZEBSetting names only appID and keeps
// tokenValidTime at 604800, and a product without a category gets "Store". A member of the wrong
// type is treated differently from an absent one: the whole text is refused.
TEST(VornSettingsTest, ParseKeepsClassDefaultsForAbsentMembersAndRefusesWrongTypes)
{
    auto settings = VornSettings::Parse(R"({"ProductName":"P","ZEBSetting":{"appID":"id"},
        "Products":[{"ProductName":"coins","Type":0,"GooglePlayProductId":"g.coins","Price":0.99}]})");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ProductName, "P");
    EXPECT_EQ(settings->CompanyName, "Vorn");
    EXPECT_EQ(settings->ZEBSetting.appID, "id");
    EXPECT_EQ(settings->ZEBSetting.tokenValidTime, 604800);
    EXPECT_EQ(settings->AnalyticsSetting.levelEndSuccessNum, 50);
    ASSERT_EQ(settings->Products.size(), 1u);
    // The Google Play id is the one store id in the text, and ProductId returns it.
    EXPECT_EQ(settings->Products[0].ProductId(), "g.coins");
    EXPECT_EQ(settings->Products[0].Category, "Store");
    EXPECT_DOUBLE_EQ(settings->Products[0].Price, 0.99);
    EXPECT_FALSE(VornSettings::Parse(R"({"ZEBSetting":{"tokenValidTime":"soon"}})"));
    EXPECT_FALSE(VornSettings::Parse("not json"));
}

TEST(VornSettingsTest, OverridesReplaceOnlyWithValues)
{
    VornSettings settings;
    settings.AdjustSetting = {"android-old", "ios-old"};
    // An empty token means "no override", so the Android token changes and the iOS one stays.
    settings.UpdateAdjustTokens("android-new", "");
    EXPECT_EQ(settings.AdjustSetting.androidAppToken, "android-new");
    EXPECT_EQ(settings.AdjustSetting.iOSAppToken, "ios-old");

    settings.AnalyticsSetting.adjustEventList = {{"keep", "a", "i"}};
    // An empty list also means "no override"; it does not clear the existing events.
    settings.UpdateAdjustEvents({});
    EXPECT_EQ(settings.AnalyticsSetting.adjustEventList.size(), 1u);
    // A list with entries replaces the old one entirely, so "keep" is gone. Each entry is split at
    // commas and needs three fields: "short,tok" is dropped, and the fourth field of
    // "level,a,b,extra" is ignored, leaving two events from three texts.
    settings.UpdateAdjustEvents({"purchase,tokA,tokI", "short,tok", "level,a,b,extra"});
    ASSERT_EQ(settings.AnalyticsSetting.adjustEventList.size(), 2u);
    EXPECT_EQ(settings.AnalyticsSetting.adjustEventList[0].EventName, "purchase");
    EXPECT_EQ(settings.AnalyticsSetting.adjustEventList[0].AndroidToken, "tokA");
    EXPECT_EQ(settings.AnalyticsSetting.adjustEventList[0].IOSToken, "tokI");
    EXPECT_EQ(settings.AnalyticsSetting.adjustEventList[1].EventName, "level");

    settings.SupportEmail = "old@example.com";
    // The arguments are told apart by position alone. Empty texts leave their setting as it was,
    // as the support address shows, while the flag has no empty form and is taken as false.
    settings.UpdateAppSettings("bundle", "", "", "https://p", "", "https://store", "", false, "https://cdn");
    EXPECT_EQ(settings.ZEBSetting.bundleId, "bundle");
    EXPECT_EQ(settings.SupportEmail, "old@example.com");
    EXPECT_EQ(settings.PriacyUrl, "https://p");
    EXPECT_EQ(settings.AndroidStoreUrl, "https://store");
    EXPECT_FALSE(settings.UsingUUID());
    EXPECT_EQ(settings.CdnHost(), "https://cdn");
}

// The text is split at hyphens: the first part is the version, the second the build code, and
// anything further is dropped, so "2.3.1-145-rc" gives 2.3.1 and 145. An empty version falls back
// to the application's and an empty code to "0", so "-7" gives 1.0.0 and 7.
TEST(VornAppVersionTest, ParsesVersionAndBuildCode)
{
    struct Case
    {
        const char* text;
        const char* version;
        const char* code;
    };
    // The application version of the desktop stand-in is 1.0.0.
    const Case cases[] = {
        {"2.3.1-145", "2.3.1", "145"}, {"2.3.1", "2.3.1", "0"},
        {"-7", "1.0.0", "7"},          {"", "1.0.0", "0"},
        {"2.3.1-", "2.3.1", "0"},      {"2.3.1-145-rc", "2.3.1", "145"},
    };
    for (const auto& c : cases)
    {
        Vorn::VornAppVersion record = Vorn::VornAppVersion::Parse(c.text);
        EXPECT_EQ(record.version, c.version) << c.text;
        EXPECT_EQ(record.code, c.code) << c.text;
        EXPECT_EQ(record.ToString(), std::string(c.version) + "-" + c.code);
    }
    EXPECT_EQ(Vorn::VornAppVersion::Load().ToString(), "1.0.0-1");
}

TEST(VornAppVersionTest, SaveToDiskWritesTheBuildInfoText)
{
    EngineTest::TempDir dir;
    // The empty version is filled in with the application's, and the Vorn folder is created on the
    // way.
    ASSERT_TRUE(Vorn::VornAppVersion::SaveToDisk("", "42", dir / "Vorn"));
    std::ifstream in(dir / "Vorn" / "build_info.txt");
    std::stringstream text;
    text << in.rdbuf();
    // Compares the whole file, so even a trailing newline would fail.
    EXPECT_EQ(text.str(), "1.0.0-42");
}

TEST(AdsInitSpecTest, Presets)
{
    auto all = Vorn::AdsInitSpec::BuildDefault(true, false);
    EXPECT_TRUE(all.loadBanner && all.loadInterstitial && all.loadRewarded && all.autoLoad && !all.isDebug);
    // The preset without ads still loads rewarded ones; it turns off the banner and the
    // interstitial. In both presets the second argument sets isDebug.
    auto noAds = Vorn::AdsInitSpec::BuildWithNoAds(false, true);
    EXPECT_TRUE(!noAds.loadBanner && !noAds.loadInterstitial && noAds.loadRewarded && noAds.isDebug);
    EXPECT_EQ(noAds.bannerColorHex, "");
}
} // namespace
