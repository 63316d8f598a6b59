/*
 * Fixes the text of the event, parameter, user property and currency names as compile-time
 * constants, with no state or logic. The nested structs act as scopes, so Coin can exist both as a
 * user property and as a currency. Identifiers matter to C++ callers alone, while the quoted text
 * is what ends up in the collected data: renaming an identifier is a code change, but editing a
 * string starts a new name there. Since these are C strings, compare them through a string or
 * string_view; == on two pointers compares addresses.
 */
#pragma once

namespace Vorn
{
// The analytics vocabulary every game on the SDK shares: event, parameter, user property and
// currency names. Analytics carries them as its own constants (Analytics::SdkEvent::FirstIAP).
struct AnalyticsNames
{
    // Events the SDK sends under its own names.
    struct SdkEvent
    {
        static constexpr const char* FirstIAP = "first_iap";
        static constexpr const char* IAPImp = "iap_imp";
        static constexpr const char* IAPClose = "iap_close";
        // The text shortens click to clk, as the click events in AdEvent do, so a search for
        // "iap_click" finds nothing.
        static constexpr const char* IAPClick = "iap_clk";
        // The outcome is part of the event name, so a total over both outcomes means adding this
        // event and the next.
        static constexpr const char* IAPRetTrue = "iap_ret_true";
        static constexpr const char* IAPRetFalse = "iap_ret_false";
        // Separate from Recommended::EventLevelEnd, whose text is "level_end"; an exact match on
        // that one does not cover this event.
        static constexpr const char* LevelFirstEnd = "level_first_end";
        static constexpr const char* IAPPurchase = "iap_purchase";
        static constexpr const char* SubPurchase = "sub_purchase";
        // The number is part of the name and its width differs between this event and the next:
        // three digits here, two there. Padding or trimming either one would create another event.
        static constexpr const char* TchAdRevRoas001 = "tch_ad_rev_roas_001";
        static constexpr const char* TchAdRevRoas02 = "tch_ad_rev_roas_02";
        static constexpr const char* TchAdRevValueAbnormal = "tch_ad_rev_value_abnormal";
        static constexpr const char* DevAudit = "dev_audit";
        static constexpr const char* RateImp = "rate_imp";
        static constexpr const char* RateNow = "rate_now";
        static constexpr const char* AttGuideShow = "att_guide_show";
        static constexpr const char* AttGuideOk = "att_guide_ok";
        static constexpr const char* AttWindowShow = "att_window_show";
        static constexpr const char* AttOptIn = "att_opt_in";
        static constexpr const char* AttOptOut = "att_opt_out";
        // An event name; the "att_status" text found in SdkParam and UserProperty is a key that
        // carries a value.
        static constexpr const char* AttResult = "att_result";
        // This is the text of AdEvent::RewardRewarded with "first_" in front. It is a literal of
        // its own, so a change to one has to be repeated in the other to keep the pair matching.
        static constexpr const char* FirstRadsRewarded = "first_rads_rewarded";
    };

    // Ad lifecycle events, sent by the ad layer's records: banner, interstitial, rewarded.
    struct AdEvent
    {
        // The prefix gives the ad format and the rest gives the step: "bads_", "iads_" and "rads_"
        // stand for banner, interstitial and rewarded, so a paid interstitial is "iads_paid".
        // Load, loaded, failed, clk, imp and paid exist for all three formats.
        static constexpr const char* BannerLoad = "bads_load";
        static constexpr const char* BannerLoaded = "bads_loaded";
        static constexpr const char* BannerFailed = "bads_failed";
        static constexpr const char* BannerClick = "bads_clk";
        static constexpr const char* BannerImp = "bads_imp";
        // Banners have hide where the other two formats have close, so code that joins a prefix
        // and a step must not expect "bads_close".
        static constexpr const char* BannerHide = "bads_hide";
        static constexpr const char* BannerPaid = "bads_paid";
        static constexpr const char* InterLoad = "iads_load";
        static constexpr const char* InterLoaded = "iads_loaded";
        static constexpr const char* InterFailed = "iads_failed";
        static constexpr const char* InterImp = "iads_imp";
        static constexpr const char* InterClick = "iads_clk";
        static constexpr const char* InterClose = "iads_close";
        static constexpr const char* InterPaid = "iads_paid";
        static constexpr const char* RewardLoad = "rads_load";
        static constexpr const char* RewardLoaded = "rads_loaded";
        static constexpr const char* RewardFailed = "rads_failed";
        static constexpr const char* RewardImp = "rads_imp";
        // A step that exists for rewarded ads alone. It is separate from "rads_close", so earning
        // the reward and closing the ad can be counted apart.
        static constexpr const char* RewardRewarded = "rads_rewarded";
        static constexpr const char* RewardClick = "rads_clk";
        static constexpr const char* RewardClose = "rads_close";
        static constexpr const char* RewardPaid = "rads_paid";
    };

    // Parameters the SDK names itself.
    struct SdkParam
    {
        // Not interchangeable with Recommended::ParameterSuccess: a value stored under "result" is
        // not found under "success".
        static constexpr const char* Result = "result";
        static constexpr const char* Step = "step";
        static constexpr const char* Duration = "duration";
        static constexpr const char* ErrorCode = "error_code";
        static constexpr const char* ProductId = "product_id";
        // A different key from Recommended::ParameterAdPlatform, which is "ad_platform".
        static constexpr const char* Platform = "platform";
        static constexpr const char* StartType = "start_type";
        static constexpr const char* Replay = "replay";
        // The capital letter is needed as well as customary here, because lower-case continue is a
        // C++ keyword and cannot be an identifier.
        static constexpr const char* Continue = "continue";
        static constexpr const char* AdUnitName = "ad_unit_name";
        static constexpr const char* AdPlacement = "ad_placement";
        static constexpr const char* AdCreativeId = "ad_creative_id";
        static constexpr const char* ReviewCreativeId = "review_creative_id";
        static constexpr const char* AttStatus = "att_status";
        static constexpr const char* Balance = "balance";
        static constexpr const char* Scene = "scene";
        // Holds the same text as Recommended::ParameterVirtualCurrencyName, so either constant
        // reaches the same key as long as both strings stay equal.
        static constexpr const char* VirtualCurrencyName = "virtual_currency_name";
    };

    // Keys for facts attached to the user rather than to a single event.
    struct UserProperty
    {
        static constexpr const char* FirstOpenTime = "first_open_time";
        // AnalyticsLogMask::IsSecretKey recognises this key through its own "device_id" literal.
        // Both have to change together, or the mask would no longer hide the value in log lines.
        static constexpr const char* DeviceId = "device_id";
        static constexpr const char* UserId = "user_id";
        static constexpr const char* BLevel = "b_level";
        static constexpr const char* BPlay = "b_play";
        static constexpr const char* LastPlayedLevel = "last_played_level";
        static constexpr const char* Grade = "grade";
        static constexpr const char* IsIapUser = "is_iap_user";
        static constexpr const char* Network = "network";
        static constexpr const char* AdjustId = "adjust_id";
        static constexpr const char* IapCoin = "iap_coin";
        // The text has no underscore between non and iap, unlike what the identifier suggests.
        static constexpr const char* NonIapCoin = "noniap_coin";
        static constexpr const char* Coin = "coin";
        static constexpr const char* Exp = "exp";
        static constexpr const char* Hp = "hp";
        static constexpr const char* AndroidId = "android_id";
        static constexpr const char* Idfv = "idfv";
        static constexpr const char* Idfa = "idfa";
        static constexpr const char* Picture = "picture";
        static constexpr const char* NoAds = "no_ads";
        static constexpr const char* AttStatus = "att_status";
        static constexpr const char* NotiPerm = "noti_perm";
        static constexpr const char* Gdpr = "gdpr";
        static constexpr const char* SignUpMethod = "sign_up_method";
        static constexpr const char* FirebaseId = "firebase_id";
        static constexpr const char* AdId = "ad_id";
        static constexpr const char* VornAnalyticsExp = "vorn_analytics_exp";
        static constexpr const char* SdkVersion = "sdk_version";
        static constexpr const char* UserCreatedTimestamp = "user_created_timestamp";
    };

    // These are values rather than keys: an event that earns or spends currency pairs the key
    // "virtual_currency_name" with one of them, for example "gem".
    struct Currency
    {
        static constexpr const char* Coin = "coin";
        static constexpr const char* Cash = "cash";
        static constexpr const char* Diamond = "diamond";
        static constexpr const char* Gem = "gem";
        static constexpr const char* Crystal = "crystal";
        static constexpr const char* Wood = "wood";
        static constexpr const char* Stone = "stone";
        static constexpr const char* Iron = "iron";
        static constexpr const char* Ore = "ore";
        static constexpr const char* Gas = "gas";
        static constexpr const char* Gold = "gold";
        static constexpr const char* Silver = "silver";
        static constexpr const char* Copper = "copper";
    };

    // The cloud analytics service's recommended names the SDK's own events use, under their
    // published names.
    struct Recommended
    {
        // The Event and Parameter prefixes exist in the identifiers only, where they keep the two
        // kinds apart; the text sent is plain "level_up". The strings have to match the service's
        // spelling exactly, because any other spelling counts as an ordinary custom name.
        static constexpr const char* EventLevelUp = "level_up";
        static constexpr const char* EventLevelStart = "level_start";
        static constexpr const char* EventLevelEnd = "level_end";
        static constexpr const char* EventUnlockAchievement = "unlock_achievement";
        static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
        static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
        static constexpr const char* EventScreenView = "screen_view";
        static constexpr const char* ParameterLevel = "level";
        static constexpr const char* ParameterLevelName = "level_name";
        static constexpr const char* ParameterCharacter = "character";
        static constexpr const char* ParameterAchievementId = "achievement_id";
        static constexpr const char* ParameterItemCategory = "item_category";
        static constexpr const char* ParameterItemId = "item_id";
        static constexpr const char* ParameterItemName = "item_name";
        static constexpr const char* ParameterSuccess = "success";
        static constexpr const char* ParameterScore = "score";
        static constexpr const char* ParameterValue = "value";
        // The real-money currency that goes with "value"; in-game currencies use the key on the
        // next line instead.
        static constexpr const char* ParameterCurrency = "currency";
        static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";
        static constexpr const char* ParameterScreenName = "screen_name";
        static constexpr const char* ParameterScreenClass = "screen_class";
        static constexpr const char* ParameterAdPlatform = "ad_platform";
    };
};
} // namespace Vorn
