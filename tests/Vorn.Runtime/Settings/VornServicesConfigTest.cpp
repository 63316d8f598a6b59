/*
 * Checks how JSON text turns into a services configuration and what the getters answer when parts
 * of it are absent. Parse yields either a configuration or no value, and the getters cover a
 * missing section, a null member or a short list with a fallback, so callers need no checks of
 * their own. Most tests go through ParseOrFail, while those about refusal and the packaged text
 * look at the result of Parse directly. Each test parses its own text, so their order does not
 * matter.
 */
#include "Vorn.Runtime/Settings/VornServicesConfig.h"

#include "Engine/Debug.h"
#include "Support/LogCapture.h"
#include "Vorn.Runtime/Settings/VornResources.h"

#include <gtest/gtest.h>

namespace
{
using Vorn::TchFbModeEnum;
using Vorn::VornServicesConfig;

// Returns a value, so it cannot use ASSERT, which needs a void function. A refused text is
// recorded as a failure and a default configuration is handed back, letting the remaining checks
// run without reading an empty optional.
VornServicesConfig ParseOrFail(const std::string& json)
{
    auto config = VornServicesConfig::Parse(json);
    EXPECT_TRUE(config) << json;
    return config ? *config : VornServicesConfig();
}

// The fallbacks are not uniform: Firebase, Facebook and Adjust count as enabled when nothing is
// said about them, whereas purchases, the custom keystore and the ad networks checked here have to
// be configured.
TEST(VornServicesConfigTest, MissingSubObjectsGiveTheirFallbacks)
{
    VornServicesConfig config = ParseOrFail("{}");
    EXPECT_FALSE(config.IsIAPEnabled());
    EXPECT_EQ(config.AppBundleId(), "");
    EXPECT_EQ(config.GetStoreUrl(), "");
    EXPECT_TRUE(config.IsFirebaseEnabled());
    EXPECT_TRUE(config.IsFacebookEnabled());
    EXPECT_TRUE(config.IsAdjustEnabled());
    EXPECT_FALSE(config.UseCustomKeystore());
    EXPECT_EQ(config.GetTchFacebookMode(), TchFbModeEnum::Mode001);
    EXPECT_FALSE(config.GetIsAppReview());
    EXPECT_FALSE(config.GetEnableAnaErrorLog());
    EXPECT_FALSE(config.GetIsAdsCompliance());
    EXPECT_FALSE(config.GetDMACountryCheck());
    EXPECT_EQ(config.GetDMAMapRule(), "");
    EXPECT_FALSE(config.GetKeywordsEnabled());
    EXPECT_EQ(config.GetTokenValidTime(), 604800);
    EXPECT_EQ(config.GetLevelEndSuccessNum(), 50);
    EXPECT_EQ(config.GetCdnHost(), "");
    // An absent list gives no value at all, which a caller can tell apart from a list that is
    // present.
    EXPECT_FALSE(config.GetUrlSchemaList());
    EXPECT_FALSE(config.IsAmazonAndroidEnabled());
    EXPECT_FALSE(config.IsTradplusIOSEnabled());
}

TEST(VornServicesConfigTest, GettersReadTheDocument)
{
    // Two members are edge cases on purpose: bundle_id is null, and moloco_ids_ios is present but
    // empty.
    VornServicesConfig config = ParseOrFail(R"({
        "version": 3,
        "app_settings": {"bundle_id": null, "android_store": "https://store/app", "enable_iap": true,
                         "enable_firebase": false, "custom_keystore": true},
        "parameters": {"token_valid_time": 60, "level_end_success_num": 20, "dma_map_rule": "r",
                       "cdn_host": "https://cdn.example/", "ads_compliance": true, "url_schema": ["a://"],
                       "enable_keywords": true, "apple_review": true, "enable_errorlog": true,
                       "dma_country_check": true},
        "ad_settings": {"amazon_ids_android": ["app"], "moloco_ids_ios": []},
        "products": ["coins_1"]})");
    EXPECT_EQ(config.version, 3);
    EXPECT_TRUE(config.IsIAPEnabled());
    // A null string reads as "" and does not make Parse refuse the document.
    EXPECT_EQ(config.AppBundleId(), "");
    EXPECT_EQ(config.GetStoreUrl(), "https://store/app");
    EXPECT_FALSE(config.IsFirebaseEnabled());
    EXPECT_TRUE(config.UseCustomKeystore());
    EXPECT_EQ(config.GetTokenValidTime(), 60);
    EXPECT_EQ(config.GetLevelEndSuccessNum(), 20);
    EXPECT_EQ(config.GetDMAMapRule(), "r");
    EXPECT_EQ(config.GetCdnHost(), "https://cdn.example/");
    EXPECT_TRUE(config.GetIsAdsCompliance());
    EXPECT_EQ(config.GetUrlSchemaList(), std::vector<std::string>{"a://"});
    EXPECT_TRUE(config.GetKeywordsEnabled() && config.GetIsAppReview() && config.GetEnableAnaErrorLog() &&
                config.GetDMACountryCheck());
    // A network counts as enabled once its id list has an entry. One Amazon id is enough here,
    // even though reading the unit ids needs more, while the empty Moloco list leaves that network
    // off.
    EXPECT_TRUE(config.IsAmazonAndroidEnabled());
    EXPECT_FALSE(config.IsMolocoIOSEnabled());

    // IAP needs both the switch and at least one product.
    EXPECT_FALSE(ParseOrFail(R"({"app_settings":{"enable_iap":true},"products":[]})").IsIAPEnabled());
    EXPECT_FALSE(ParseOrFail(R"({"app_settings":{"enable_iap":false},"products":["p"]})").IsIAPEnabled());
}

// A non-zero tch_020 decides first: 0.5 gives Mode02 even though tch_fb_mode is 1. When it is 0 or
// absent, tch_fb_mode decides, where 2 gives Mode02, and 1, 7 or no value give Mode001.
TEST(VornServicesConfigTest, FacebookRevenueMode)
{
    struct Case
    {
        const char* parameters;
        TchFbModeEnum mode;
    };
    const Case cases[] = {
        {R"({"tch_020":0.5,"tch_fb_mode":1})", TchFbModeEnum::Mode02},
        {R"({"tch_020":0,"tch_fb_mode":7})", TchFbModeEnum::Mode001},
        {R"({"tch_fb_mode":2})", TchFbModeEnum::Mode02},
        {R"({"tch_fb_mode":1})", TchFbModeEnum::Mode001},
        {R"({})", TchFbModeEnum::Mode001},
    };
    // Wraps the case in a parameters section, so the last one becomes {"parameters":{}}: the
    // section exists but is empty.
    for (const auto& c : cases)
        EXPECT_EQ(ParseOrFail(std::string(R"({"parameters":)") + c.parameters + "}").GetTchFacebookMode(),
                  c.mode)
            << c.parameters;
    EXPECT_STREQ(Vorn::ToString(TchFbModeEnum::Mode02), "Mode02");
}

// Lists are read by position: banner, interstitial, rewarded, with the app id in front for Amazon.
// A list that is too short fails as a whole instead of filling part of the outputs.
TEST(VornServicesConfigTest, UnitIdsAndAttributionTokens)
{
    VornServicesConfig config = ParseOrFail(R"({
        "ad_settings": {"max_ids_android": ["b", "i"], "pubmatic_ids_android": ["pb", "pi", "pr", "extra"],
                        "amazon_ids_android": ["app", "ab", "ai", "ar"], "moloco_ids_android": ["x", "y", "z"]},
        "adjust_settings": {"app_token": ["android"]}})");
    // The outputs start with a marker text so that a call which leaves them untouched can be told
    // from one that clears them.
    std::string banner = "old", inter = "old", reward = "old", app = "old";
    // Two ids where three are needed: the call reports failure and empties all three outputs, so
    // neither "b" nor "old" is left behind.
    EXPECT_FALSE(config.ad_settings->TryGetMaxUnitIds(banner, inter, reward));
    EXPECT_EQ(banner + inter + reward, "");
    // The fourth entry is ignored; surplus ids do not make the list invalid.
    EXPECT_TRUE(config.ad_settings->TryGetPubmaticUnitIds(banner, inter, reward));
    EXPECT_EQ(banner + "|" + inter + "|" + reward, "pb|pi|pr");
    EXPECT_TRUE(config.ad_settings->TryGetMolocoUnitIds(banner, inter, reward));
    EXPECT_FALSE(config.ad_settings->TryGetTradPlusUnitIds(banner, inter, reward));
    EXPECT_TRUE(config.ad_settings->TryGetAmazonUnitIds(app, banner, inter, reward));
    EXPECT_EQ(app + "|" + banner + "|" + inter + "|" + reward, "app|ab|ai|ar");
    // The first entry is the Android token. The list has no second one, so the iOS token is "",
    // just as both would be for an empty list.
    EXPECT_EQ(config.adjust_settings->AndroidToken(), "android");
    EXPECT_EQ(config.adjust_settings->iOSToken(), "");
    EXPECT_EQ(Vorn::VornAdjustSettings().AndroidToken(), "");
}

// Covers three ways to be refused: text cut off before its closing braces, a number where a list
// belongs, and valid JSON whose root is an array. Each leaves exactly one problem in the log, and
// no line may quote the key from the input.
TEST(VornServicesConfigTest, TextThatIsNotAConfigIsRefusedWithoutShowingIt)
{
    Engine::Debug::SetEchoToStderr(false);
    // Has to exist before the first Parse, because it can only hold lines logged during its
    // lifetime.
    EngineTest::LogCapture log;
    const std::string secret = "SEHDXWLLAOAE-1a6z0v8l9v0r";
    EXPECT_FALSE(VornServicesConfig::Parse("{\"ad_settings\":{\"sdk_key\":\"" + secret + "\""));
    EXPECT_FALSE(VornServicesConfig::Parse("{\"ad_settings\":{\"sdk_key\":\"" + secret +
                                           "\",\"max_ids_android\":7}}"));
    EXPECT_FALSE(VornServicesConfig::Parse("[]"));
    EXPECT_EQ(log.Problems().size(), 3u);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

TEST(VornServicesConfigTest, PackagedDefaultParses)
{
    auto text = Vorn::VornResources::LoadText("vorn_services");
    ASSERT_TRUE(text);
    auto config = VornServicesConfig::Parse(*text);
    // The checks below dereference the result, so the test has to stop here if the text was
    // refused.
    ASSERT_TRUE(config);
    EXPECT_EQ(config->AppBundleId(), "com.vorn.quorvelantix");
    EXPECT_EQ(config->ad_settings->sdk_key.rfind("PLACEHOLDER", 0), 0u);
}
} // namespace
