/*
 * Turns the services JSON into typed sections and answers questions about them. Parse fills the
 * records through the from_json overloads, which nlohmann::json finds by argument type, and gives
 * back either a whole config or none. Sections may be absent, so the getters test for them first
 * and carry their own fallback. The ad unit getters share one helper that cuts three ids out of a
 * flat list.
 */
#include "Vorn.Runtime/Settings/VornServicesConfig.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Vorn.Runtime/Settings/Internal/JsonRead.h"

namespace Vorn
{
using Internal::ReadMember;

// "Unknown" is for a number cast to the enum that matches no enumerator. Without a default label,
// compilers can warn when a new enumerator is not handled.
const char* ToString(TchFbModeEnum mode)
{
    switch (mode)
    {
    case TchFbModeEnum::Mode001:
        return "Mode001";
    case TchFbModeEnum::Mode02:
        return "Mode02";
    }
    return "Unknown";
}

// Called by the library when Parse reads the section. It has to stay in the namespace of its
// record type, or the lookup would not find it. The same holds for the overloads below.
void from_json(const nlohmann::json& j, VornAppSettings& s)
{
    ReadMember(j, "app_id", s.app_id);
    ReadMember(j, "product_name", s.product_name);
    ReadMember(j, "bundle_id", s.bundle_id);
    ReadMember(j, "support_email", s.support_email);
    ReadMember(j, "privacy_url", s.privacy_url);
    ReadMember(j, "terms_url", s.terms_url);
    ReadMember(j, "android_store", s.android_store);
    ReadMember(j, "ios_store", s.ios_store);
    ReadMember(j, "enable_firebase", s.enable_firebase);
    ReadMember(j, "enable_facebook", s.enable_facebook);
    ReadMember(j, "enable_adjust", s.enable_adjust);
    ReadMember(j, "enable_iap", s.enable_iap);
    ReadMember(j, "custom_keystore", s.custom_keystore);
}

// Members left out keep the record's defaults, which can differ from the fallbacks the getters use
// when the whole section is absent.
void from_json(const nlohmann::json& j, VornParameters& p)
{
    ReadMember(j, "token_valid_time", p.token_valid_time);
    ReadMember(j, "level_end_success_num", p.level_end_success_num);
    ReadMember(j, "enable_keywords", p.enable_keywords);
    ReadMember(j, "tch_020", p.tch_020);
    ReadMember(j, "tch_fb_mode", p.tch_fb_mode);
    ReadMember(j, "using_uuid", p.using_uuid);
    ReadMember(j, "dma_map_rule", p.dma_map_rule);
    ReadMember(j, "dma_country_check", p.dma_country_check);
    ReadMember(j, "apple_review", p.apple_review);
    ReadMember(j, "enable_errorlog", p.enable_errorlog);
    ReadMember(j, "ads_compliance", p.ads_compliance);
    ReadMember(j, "cdn_host", p.cdn_host);
    ReadMember(j, "url_schema", p.url_schema);
}

void from_json(const nlohmann::json& j, VornAdjustSettings& s)
{
    ReadMember(j, "app_token", s.app_token);
    ReadMember(j, "events", s.events);
}

void from_json(const nlohmann::json& j, VornFbSettings& s)
{
    ReadMember(j, "fb_app_id", s.fb_app_id);
    ReadMember(j, "fb_client_token", s.fb_client_token);
}

// The id lists are copied as they come, whatever their length; the getters check the length when
// they read them.
void from_json(const nlohmann::json& j, VornAdSettings& s)
{
    ReadMember(j, "sdk_key", s.sdk_key);
    ReadMember(j, "admob_app_id", s.admob_app_id);
    ReadMember(j, "max_ids_android", s.max_ids_android);
    ReadMember(j, "max_ids_ios", s.max_ids_ios);
    ReadMember(j, "amazon_ids_android", s.amazon_ids_android);
    ReadMember(j, "amazon_ids_ios", s.amazon_ids_ios);
    ReadMember(j, "pubmatic_ids_android", s.pubmatic_ids_android);
    ReadMember(j, "pubmatic_ids_ios", s.pubmatic_ids_ios);
    ReadMember(j, "moloco_ids_android", s.moloco_ids_android);
    ReadMember(j, "moloco_ids_ios", s.moloco_ids_ios);
    ReadMember(j, "tradplus_ids_android", s.tradplus_ids_android);
    ReadMember(j, "tradplus_ids_ios", s.tradplus_ids_ios);
}

std::optional<VornServicesConfig> VornServicesConfig::Parse(std::string_view json)
{
    nlohmann::json document = Engine::ParseJsonInput(json, "the services config");
    // Needed before any read: find on an array or a number reports no member, so such a document
    // would otherwise pass as a config full of defaults.
    if (!document.is_object())
    {
        Engine::Debug::LogError("[Vorn] VornServicesConfig: the services config is not a JSON object");
        return std::nullopt;
    }
    VornServicesConfig config;
    // One wrong type rejects everything, even sections already read: "max_ids_android": "x" is a
    // string where a list is expected, so the library throws and the half-filled config is
    // dropped.
    try
    {
        ReadMember(document, "version", config.version);
        ReadMember(document, "app_settings", config.app_settings);
        ReadMember(document, "parameters", config.parameters);
        ReadMember(document, "adjust_settings", config.adjust_settings);
        ReadMember(document, "fb_settings", config.fb_settings);
        ReadMember(document, "ad_settings", config.ad_settings);
        ReadMember(document, "products", config.products);
    }
    catch (const nlohmann::json::exception& e)
    {
        // The library's message names types, never values.
        Engine::Debug::LogError(std::string("[Vorn] VornServicesConfig: the services config is malformed: ") +
                                e.what());
        return std::nullopt;
    }
    return config;
}

namespace
{
using Ids = std::optional<std::vector<std::string>>;

// Absent and empty lists count the same. One entry is enough here, while the unit id getters need
// a full set.
bool HasEntries(const Ids& ids)
{
    return ids && !ids->empty();
}

// Reads banner, interstitial and rewarded ids, in that order, from three neighbouring places
// beginning at start. Entries after them are ignored, and the ids themselves may be empty strings.
bool TryGetAdUnitIds(const Ids& ids, size_t start, std::string& banner, std::string& interstitial,
                     std::string& rewarded)
{
    // Cleared before the length check, so a failed call leaves no ids from an earlier one in the
    // caller's strings.
    banner.clear();
    interstitial.clear();
    rewarded.clear();
    // With start 0 the list needs three entries, with start 1 four. Adding to start rather than
    // subtracting from the size keeps the unsigned values from wrapping on a short list.
    if (!ids || ids->size() < start + 3)
        return false;
    banner = (*ids)[start];
    interstitial = (*ids)[start + 1];
    rewarded = (*ids)[start + 2];
    return true;
}
} // namespace

// The token list goes by position: Android first, iOS second. With a single entry, Android gets it
// and iOS gets an empty string.
std::string VornAdjustSettings::AndroidToken() const
{
    return app_token && !app_token->empty() ? (*app_token)[0] : std::string();
}

std::string VornAdjustSettings::iOSToken() const
{
    return app_token && app_token->size() >= 2 ? (*app_token)[1] : std::string();
}

// Like the other unit id getters here, reads the Android list; the iOS lists serve none of them.
bool VornAdSettings::TryGetMaxUnitIds(std::string& banner, std::string& interstitial,
                                      std::string& rewarded) const
{
    return TryGetAdUnitIds(max_ids_android, 0, banner, interstitial, rewarded);
}

bool VornAdSettings::TryGetPubmaticUnitIds(std::string& banner, std::string& interstitial,
                                           std::string& rewarded) const
{
    return TryGetAdUnitIds(pubmatic_ids_android, 0, banner, interstitial, rewarded);
}

bool VornAdSettings::TryGetMolocoUnitIds(std::string& banner, std::string& interstitial,
                                         std::string& rewarded) const
{
    return TryGetAdUnitIds(moloco_ids_android, 0, banner, interstitial, rewarded);
}

bool VornAdSettings::TryGetTradPlusUnitIds(std::string& banner, std::string& interstitial,
                                           std::string& rewarded) const
{
    return TryGetAdUnitIds(tradplus_ids_android, 0, banner, interstitial, rewarded);
}

// This list has the app id in front: ["a", "b", "i", "r"] gives app id "a", banner "b",
// interstitial "i" and rewarded "r". With three entries it fails and all four outputs are empty.
bool VornAdSettings::TryGetAmazonUnitIds(std::string& appId, std::string& banner, std::string& interstitial,
                                         std::string& rewarded) const
{
    appId.clear();
    if (!TryGetAdUnitIds(amazon_ids_android, 1, banner, interstitial, rewarded))
        return false;
    // Index 0 exists, as the call above succeeds just for lists of at least four.
    appId = (*amazon_ids_android)[0];
    return true;
}

// Needs both the switch and at least one product, so a config with purchases switched on but no
// products counts as off.
bool VornServicesConfig::IsIAPEnabled() const
{
    return app_settings && app_settings->enable_iap && products && !products->empty();
}

std::string VornServicesConfig::AppBundleId() const
{
    return app_settings ? app_settings->bundle_id : std::string();
}

// Gives the Android store link; ios_store is parsed but not used for this.
std::string VornServicesConfig::GetStoreUrl() const
{
    return app_settings ? app_settings->android_store : std::string();
}

// An absent section counts as enabled, here and for Facebook and Adjust below. That is the reverse
// of the purchase and keystore checks, where absence means off.
bool VornServicesConfig::IsFirebaseEnabled() const
{
    return !app_settings || app_settings->enable_firebase;
}

bool VornServicesConfig::IsFacebookEnabled() const
{
    return !app_settings || app_settings->enable_facebook;
}

bool VornServicesConfig::IsAdjustEnabled() const
{
    return !app_settings || app_settings->enable_adjust;
}

bool VornServicesConfig::UseCustomKeystore() const
{
    return app_settings && app_settings->custom_keystore;
}

// tch_020 goes before tch_fb_mode: a value of 0.5 gives Mode02 even when tch_fb_mode names
// Mode001. At zero or below, tch_fb_mode decides.
TchFbModeEnum VornServicesConfig::GetTchFacebookMode() const
{
    if (!parameters)
        return TchFbModeEnum::Mode001;
    if (parameters->tch_020 > 0.0f)
        return TchFbModeEnum::Mode02;
    int32_t mode = parameters->tch_fb_mode;
    // The number comes from the config, so it is compared with the known modes before the cast;
    // another number falls back to Mode001.
    if (mode == static_cast<int32_t>(TchFbModeEnum::Mode001) ||
        mode == static_cast<int32_t>(TchFbModeEnum::Mode02))
        return static_cast<TchFbModeEnum>(mode);
    return TchFbModeEnum::Mode001;
}

// Without a parameters section this and the other parameter switches are false.
bool VornServicesConfig::GetIsAppReview() const
{
    return parameters && parameters->apple_review;
}

bool VornServicesConfig::GetEnableAnaErrorLog() const
{
    return parameters && parameters->enable_errorlog;
}

bool VornServicesConfig::GetIsAdsCompliance() const
{
    return parameters && parameters->ads_compliance;
}

bool VornServicesConfig::GetDMACountryCheck() const
{
    return parameters && parameters->dma_country_check;
}

std::string VornServicesConfig::GetDMAMapRule() const
{
    return parameters ? parameters->dma_map_rule : std::string();
}

bool VornServicesConfig::GetKeywordsEnabled() const
{
    return parameters && parameters->enable_keywords;
}

// 604800 stands in for an absent section. A section that lacks the member gives the record's
// default instead, and a configured value is returned without a range check.
int32_t VornServicesConfig::GetTokenValidTime() const
{
    return parameters ? parameters->token_valid_time : 604800;
}

int32_t VornServicesConfig::GetLevelEndSuccessNum() const
{
    return parameters ? parameters->level_end_success_num : 50;
}

std::string VornServicesConfig::GetCdnHost() const
{
    return parameters ? parameters->cdn_host : std::string();
}

// An empty list in the config stays a list; nullopt means that the section or the member is absent
// or null.
std::optional<std::vector<std::string>> VornServicesConfig::GetUrlSchemaList() const
{
    return parameters ? parameters->url_schema : std::nullopt;
}

// True from the first entry on, so it does not promise that TryGetAmazonUnitIds succeeds, which
// needs four. Callers still have to check that result.
bool VornServicesConfig::IsAmazonAndroidEnabled() const
{
    return ad_settings && HasEntries(ad_settings->amazon_ids_android);
}

bool VornServicesConfig::IsAmazonIOSEnabled() const
{
    return ad_settings && HasEntries(ad_settings->amazon_ids_ios);
}

// One entry passes here as well, while TryGetPubmaticUnitIds needs three; Moloco and TradPlus
// follow the same rule.
bool VornServicesConfig::IsPubmaticAndroidEnabled() const
{
    return ad_settings && HasEntries(ad_settings->pubmatic_ids_android);
}

bool VornServicesConfig::IsPubmaticIOSEnabled() const
{
    return ad_settings && HasEntries(ad_settings->pubmatic_ids_ios);
}

bool VornServicesConfig::IsMolocoAndroidEnabled() const
{
    return ad_settings && HasEntries(ad_settings->moloco_ids_android);
}

bool VornServicesConfig::IsMolocoIOSEnabled() const
{
    return ad_settings && HasEntries(ad_settings->moloco_ids_ios);
}

bool VornServicesConfig::IsTradplusAndroidEnabled() const
{
    return ad_settings && HasEntries(ad_settings->tradplus_ids_android);
}

// Looks at the iOS list alone, so a network can be enabled on one platform and not on the other.
bool VornServicesConfig::IsTradplusIOSEnabled() const
{
    return ad_settings && HasEntries(ad_settings->tradplus_ids_ios);
}
} // namespace Vorn
