/*
 * Fixes the texts under which the game's analytics data is sent and declares the static methods
 * that send it, so no instance is needed. Most events are a single call made when the thing
 * happens, and the parameters are built inside. A few methods do more than log: SetBuyNoAds
 * switches the SDK, and LevelEnd and LevelEndSuccess change the player's best level. The launch
 * report needs the readers of AppAnalyticsContext in place, and the currency events need Firebase
 * to be ready.
 */
#pragma once

#include "GameServices/AppAnalyticsEnums.h"
#include "Vorn.Runtime/Analytics/EventData.h"
#include "Vorn.Runtime/Analytics/EventSetting.h"

#include <optional>
#include <string>

namespace VornFramework
{
// The game's analytics vocabulary: the names of its user properties, events and parameters, and
// one operation per game event that builds the parameter map and logs it through the facade,
// whose priority table decides the priority.
class AppAnalytics
{
public:
    // Starts the debug lines of SetUserProperty and SetCrashCustomKey. It is a plain char pointer,
    // so it has to be wrapped in std::string before text can be added with +.
    static constexpr const char* TAG = "[QV][AN]";

    // The text is what gets sent, so a constant can be renamed freely, but changing its text
    // splits the data between the old and the new name.
    static constexpr const char* PropertyCoin = "coin";
    static constexpr const char* PropertyTheme = "theme";
    static constexpr const char* PropertyDeviceID = "device_id";
    // Sent as the text "true" or "false"; it is also "false" while no notification reader is
    // installed.
    static constexpr const char* PropertyNotification = "notification";
    static constexpr const char* PropertyLevel = "level";
    // The launch report fills b_level and b_play from the same best level: a best level of 12
    // gives "12" in both.
    static constexpr const char* PropertyBLevel = "b_level";
    static constexpr const char* PropertyBPlay = "b_play";
    // The same text also names a level_end parameter. As a property it holds the number in the
    // player's record; as a parameter it holds the stars passed for one level.
    static constexpr const char* PropertyStar = "star";
    static constexpr const char* PropertyHint = "hint";
    static constexpr const char* PropertyShuffle = "shuffle";
    // The count of the change-picture booster, taken from PlayerSnapshot::refill.
    static constexpr const char* PropertyRefill = "refill";
    // Set through SetBuyNoAds as the text "true" or "false", together with the SDK's ad-free
    // switch.
    static constexpr const char* PropertyNoAds = "no_ads";
    static constexpr const char* PropertyUserCreatedTimestamp = "user_created_timestamp";
    static constexpr const char* PropertyATTStatus = "att_status";
    static constexpr const char* PropertySDKVersion = "sdk_version";

    static constexpr const char* EventTutorial1 = "tutorial_1";
    static constexpr const char* EventTutorial2 = "tutorial_2";
    static constexpr const char* EventTutorial3 = "tutorial_3";
    static constexpr const char* EventTutorial4 = "tutorial_4";
    static constexpr const char* EventTutorial5 = "tutorial_5";
    static constexpr const char* EventTutorial6 = "tutorial_6";
    // The text has no tutorial_ prefix, so a search by that prefix in the collected data won't
    // find it.
    static constexpr const char* EventTutorialSkip = "skip";
    // Sent before level_end when level 1 is won, so that one win shows up under both names.
    static constexpr const char* EventLevelFirstEnd = "level_first_end";
    static constexpr const char* EventLevelHint = "level_hint";
    static constexpr const char* EventLevelShuffle = "level_shuffle";
    static constexpr const char* EventLevelRefill = "level_refill";
    static constexpr const char* EventLevelTileLinkFail = "level_tile_link_fail";
    // Click events end in _clk in the sent text, not in _click as the constant names suggest.
    static constexpr const char* EventMainPlayClick = "main_play_clk";
    static constexpr const char* EventMainSettingClick = "main_setting_clk";
    static constexpr const char* EventMainCoinClick = "main_coin_clk";
    static constexpr const char* EventSettingMusic = "setting_music";
    static constexpr const char* EventSettingSound = "setting_sound";
    static constexpr const char* EventSettingVibration = "setting_vibration";
    static constexpr const char* EventStarAdsCollectClick = "star_ads_collect_clk";
    static constexpr const char* EventChestImp = "chest_imp";
    static constexpr const char* EventChestCollectClick = "chest_collect_clk";
    static constexpr const char* EventChestAdsCollectClick = "chest_ads_collect_clk";
    static constexpr const char* EventLevelPauseImp = "level_pause_imp";
    static constexpr const char* EventLevelRushChest = "level_rush_chest";
    static constexpr const char* EventIAPFirst = "first_iap";
    static constexpr const char* EventIAPImp = "iap_imp";
    static constexpr const char* EventIAPClose = "iap_close";
    static constexpr const char* EventIAPClick = "iap_clk";
    static constexpr const char* EventIAPReturnTrue = "iap_ret_true";
    static constexpr const char* EventIAPReturnFalse = "iap_ret_false";
    static constexpr const char* EventBadsClick = "bads_clk";
    static constexpr const char* EventIadsLoad = "iads_load";
    static constexpr const char* EventIadsLoaded = "iads_loaded";
    static constexpr const char* EventIadsFailed = "iads_failed";
    static constexpr const char* EventIadsImp = "iads_imp";
    static constexpr const char* EventIadsClick = "iads_clk";
    static constexpr const char* EventIadsClose = "iads_close";
    static constexpr const char* EventRadsLoad = "rads_load";
    static constexpr const char* EventRadsLoaded = "rads_loaded";
    static constexpr const char* EventRadsFailed = "rads_failed";
    static constexpr const char* EventRadsImp = "rads_imp";
    static constexpr const char* EventRadsRewarded = "rads_rewarded";
    static constexpr const char* EventFirstRadsRewarded = "first_rads_rewarded";
    static constexpr const char* EventRadsClick = "rads_clk";
    static constexpr const char* EventRadsClose = "rads_close";
    // Sent with the ad category in item_category.
    static constexpr const char* EventRadsLoadCancel = "rads_load_cancel";
    static constexpr const char* EventTchAdRev001Impression = "tch_ad_rev_roas_001";

    static constexpr const char* ParamResult = "result";
    static constexpr const char* ParamStep = "step";
    static constexpr const char* ParamDuration = "duration";
    static constexpr const char* ParamTry = "try";
    static constexpr const char* ParamErrorCode = "error_code";
    static constexpr const char* ParamStar = "star";
    static constexpr const char* ParamHint = "hint";
    static constexpr const char* ParamShuffle = "shuffle";
    static constexpr const char* ParamAutoShuffle = "auto_shuffle";
    static constexpr const char* ParamRefill = "refill";

    // The cloud service's recommended names the vocabulary offers.
    static constexpr const char* EventTutorialBegin = "tutorial_begin";
    // The name sent by TutorialFinish.
    static constexpr const char* EventTutorialComplete = "tutorial_complete";
    static constexpr const char* EventLevelStart = "level_start";
    static constexpr const char* EventLevelEnd = "level_end";
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventPurchase = "purchase";
    static constexpr const char* EventScreenView = "screen_view";
    static constexpr const char* EventSignUp = "sign_up";
    static constexpr const char* EventUnlockAchievement = "unlock_achievement";
    // Both currency events share their parameters and are skipped while Firebase isn't ready, so
    // their totals can fall short of the real coin flow.
    static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterLevelName = "level_name";
    // What it holds depends on the event: the level type for level and booster events, the screen
    // for settings, the chest type for chests and the unlock type for themes. Read it together
    // with the event name.
    static constexpr const char* ParameterItemCategory = "item_category";
    static constexpr const char* ParameterItemCategory2 = "item_category2";
    static constexpr const char* ParameterItemCategory3 = "item_category3";
    static constexpr const char* ParameterItemCategory4 = "item_category4";
    static constexpr const char* ParameterItemCategory5 = "item_category5";
    // Holds the level config text in level_start and level_end, but a number, the unlock value, in
    // theme_unlock.
    static constexpr const char* ParameterItemId = "item_id";
    // Its type varies too: text for boosters and settings, a whole number for a theme id and a
    // decimal number for a coin balance.
    static constexpr const char* ParameterItemName = "item_name";
    static constexpr const char* ParameterResult = "result";
    // In level_first_end it is 1 for a win and 0 for any other result.
    static constexpr const char* ParameterSuccess = "success";
    static constexpr const char* ParameterValue = "value";
    // The currency events send the fixed text "coin" under this name.
    static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* ParameterContentType = "content_type";
    static constexpr const char* ParameterScore = "score";
    static constexpr const char* ParameterSource = "source";

    // Preference "IS_FIRST_RADS_REWARDED" (1 unless stored otherwise).
    static bool IS_FIRST_RADS_REWARDED();
    // Reading the flag doesn't clear it: it stays true until false is stored here, so the caller
    // must do that once the first reward has been handled.
    static void SetIS_FIRST_RADS_REWARDED(bool value);

    // User properties, screen and crash keys.
    static void SetUserProperty(const std::string& key, const std::string& value);
    static void SetCrashCustomKey(const std::string& key, const std::string& value);
    static void SetCurrentScreen(const std::string& screenName, const std::string& className);
    static void SetBuyNoAds(bool value);
    // Call it after AppAnalyticsContext::SetReaders. It also sets the current screen to the splash
    // screen, so calling it later would overwrite the screen reported by then.
    static void ReportAllUserPropertiesWhenGameLaunch();

    // Tutorial of level 1.
    static void TutorialBegin();
    static void Tutorial1();
    static void Tutorial2();
    static void Tutorial3();
    static void Tutorial4();
    static void Tutorial5();
    static void TutorialFinish();
    static void TutorialSkip();

    // Levels.
    static void LevelStart(const std::string& levelConfigInfo, ELevelType levelType,
                           const std::string& levelName, int level, int duration, int tryTimes, int playCount,
                           bool isRestart);
    // Call it once for each ended level, whatever the result. It calls LevelFirstEnd and
    // LevelEndSuccess itself when they apply, so calling those as well would send their events
    // twice.
    static void LevelEnd(const std::string& levelConfigInfo, ELevelType levelType, ELevelResult result,
                         const std::string& levelName, int level, int star, int hint, int shuffle, int refill,
                         int autoShuffle, int duration, int item_hunt, const std::string& item_hunt_name);
    static void LevelFirstEnd(ELevelType levelType, ELevelResult result, const std::string& levelName,
                              int level, int star, int hint, int shuffle, int refill, int duration);
    // Not just a log call: it writes the player's best level and the matching user properties. The
    // extra parameters reach only the numbered event, so they have no effect above level 50.
    static void LevelEndSuccess(int level, const Vorn::EventData& extra = Vorn::EventData());
    // The event says which booster was used, and propUseType says how it was paid for.
    static void LevelHint(ELevelType levelType, EPropUseType propUseType, const std::string& levelName,
                          int duration);
    static void LevelShuffle(ELevelType levelType, EPropUseType propUseType, const std::string& levelName,
                             int duration);
    static void LevelRefill(ELevelType levelType, EPropUseType propUseType, const std::string& levelName,
                            int duration);
    static void LevelTileLinkFail(ELevelType levelType, const std::string& levelName, int duration);

    // Screens and popups.
    static void MainPlayClick();
    static void MainSettingClick();
    static void MainCoinClick();
    // Pass the state after the change: is_on true is reported as "on".
    static void SettingMusic(ESettingSource source, bool is_on);
    static void SettingSound(ESettingSource source, bool is_on);
    static void SettingVibration(ESettingSource source, bool is_on);
    static void StarAdsCollectClick(ELevelType levelType, const std::string& levelName);
    static void ChestImp(EChestType chestType, const std::string& levelName);
    static void ChestCollectClick(EChestType chestType, const std::string& levelName);
    static void ChestAdsCollectClick(EChestType chestType, const std::string& levelName);
    static void LevelPauseImp(const std::string& levelName);
    static void LevelRushChest(const std::string& chestID);
    static void ThemeUnlock(const std::string& unlock_type, int theme_id, int unlock_value);
    static void ADRadsLoadCancel(const std::string& adCategory);
    // The general way to send an event, used by the methods above for most names. Without a
    // setting, nullopt is passed on to the SDK.
    static void LogEvent(const std::string& eventName, const Vorn::EventData& extras = Vorn::EventData(),
                         std::optional<Vorn::EventSetting> eventSetting = std::nullopt);

    // Kept in the vocabulary without a caller in the game.
    static void EarnVirtualCurrency(const std::string& category, double value, double current_value);
    // Takes the amount and the resulting balance as separate numbers; neither is worked out from
    // the other.
    static void SpendVirtualCurrency(const std::string& category, double value, double current_value);
    static void ZEBDeviceUpload(int success, const std::string& response);
};
} // namespace VornFramework
