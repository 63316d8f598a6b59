#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn
{
enum class TchFbModeEnum : int32_t
{
    Mode001 = 1,
    Mode02 = 2,
};

const char* ToString(TchFbModeEnum mode);

struct VornAppSettings
{
    std::string app_id;
    std::string product_name;
    std::string bundle_id;
    std::string support_email;
    std::string privacy_url;
    std::string terms_url;
    std::string android_store;
    std::string ios_store;
    bool enable_firebase = true;
    bool enable_facebook = true;
    bool enable_adjust = true;
    bool enable_iap = false;
    bool custom_keystore = false;
};

struct VornParameters
{
    int32_t token_valid_time = 604800;
    int32_t level_end_success_num = 50;
    bool enable_keywords = false;
    float tch_020 = 0.0f;
    int32_t tch_fb_mode = 0;
    bool using_uuid = false;
    std::string dma_map_rule;
    bool dma_country_check = false;
    bool apple_review = false;
    bool enable_errorlog = false;
    bool ads_compliance = false;
    std::string cdn_host;
    std::optional<std::vector<std::string>> url_schema;
};

struct VornAdjustSettings
{
    // [0] Android, [1] the other platform.
    std::optional<std::vector<std::string>> app_token;
    // "name,androidToken,otherToken" each.
    std::optional<std::vector<std::string>> events;

    std::string AndroidToken() const;
    std::string iOSToken() const;
};

struct VornFbSettings
{
    std::string fb_app_id;
    std::string fb_client_token;
};

// A unit-id array holds the banner, interstitial and rewarded ids in that order; the Amazon
// arrays hold the app id first.
struct VornAdSettings
{
    std::string sdk_key;
    std::optional<std::vector<std::string>> admob_app_id;
    std::optional<std::vector<std::string>> max_ids_android;
    std::optional<std::vector<std::string>> max_ids_ios;
    std::optional<std::vector<std::string>> amazon_ids_android;
    std::optional<std::vector<std::string>> amazon_ids_ios;
    std::optional<std::vector<std::string>> pubmatic_ids_android;
    std::optional<std::vector<std::string>> pubmatic_ids_ios;
    std::optional<std::vector<std::string>> moloco_ids_android;
    std::optional<std::vector<std::string>> moloco_ids_ios;
    std::optional<std::vector<std::string>> tradplus_ids_android;
    std::optional<std::vector<std::string>> tradplus_ids_ios;

    // Each sets its outputs to "" first; true when the ids were taken.
    bool TryGetMaxUnitIds(std::string& banner, std::string& interstitial, std::string& rewarded) const;
    bool TryGetPubmaticUnitIds(std::string& banner, std::string& interstitial, std::string& rewarded) const;
    bool TryGetMolocoUnitIds(std::string& banner, std::string& interstitial, std::string& rewarded) const;
    bool TryGetTradPlusUnitIds(std::string& banner, std::string& interstitial, std::string& rewarded) const;
    bool TryGetAmazonUnitIds(std::string& appId, std::string& banner, std::string& interstitial,
                             std::string& rewarded) const;
};

// The SDK services config, a JSON document under the remote key "vorn_services" (with a
// packaged default). It carries client keys and tokens: it is never logged whole (SecretText
// gives a text of it that may be shown).
class VornServicesConfig
{
public:
    int64_t version = 0;
    std::optional<VornAppSettings> app_settings;
    std::optional<VornParameters> parameters;
    std::optional<VornAdjustSettings> adjust_settings;
    std::optional<VornFbSettings> fb_settings;
    std::optional<VornAdSettings> ad_settings;
    std::optional<std::vector<std::string>> products;

    // nullopt (logged, without the text) for a text that is not a services config.
    static std::optional<VornServicesConfig> Parse(std::string_view json);

    bool IsIAPEnabled() const;
    std::string AppBundleId() const;
    std::string GetStoreUrl() const;
    bool IsFirebaseEnabled() const;
    bool IsFacebookEnabled() const;
    bool IsAdjustEnabled() const;
    bool UseCustomKeystore() const;
    TchFbModeEnum GetTchFacebookMode() const;
    bool GetIsAppReview() const;
    bool GetEnableAnaErrorLog() const;
    bool GetIsAdsCompliance() const;
    bool GetDMACountryCheck() const;
    std::string GetDMAMapRule() const;
    bool GetKeywordsEnabled() const;
    int32_t GetTokenValidTime() const;
    int32_t GetLevelEndSuccessNum() const;
    std::string GetCdnHost() const;
    // nullopt when the config names none.
    std::optional<std::vector<std::string>> GetUrlSchemaList() const;
    bool IsAmazonAndroidEnabled() const;
    bool IsAmazonIOSEnabled() const;
    bool IsPubmaticAndroidEnabled() const;
    bool IsPubmaticIOSEnabled() const;
    bool IsMolocoAndroidEnabled() const;
    bool IsMolocoIOSEnabled() const;
    bool IsTradplusAndroidEnabled() const;
    bool IsTradplusIOSEnabled() const;
};
} // namespace Vorn
