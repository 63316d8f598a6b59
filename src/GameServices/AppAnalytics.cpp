/*
 * Turns game events into analytics calls: an event method fills a fresh parameter object and hands
 * it, with the event name, to LogEvent, which passes it to the Vorn SDK. LevelStart and LevelEnd
 * reach the SDK directly, with the same empty setting and Unknown priority that LogEvent would use
 * by default. Ending a level does more than report: a success also writes the player's best level,
 * and every result ends with a notification check. Player and SDK state comes through
 * AppAnalyticsContext, whose readers must be installed before the launch report for it to carry
 * the player's real values.
 */
#include "GameServices/AppAnalytics.h"

#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameServices/AppAnalyticsContext.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornSDK/VornSDKAnalytics.h"

#include <fmt/format.h>

namespace VornFramework
{
namespace
{
using Vorn::EventData;

constexpr const char* FirstRadsRewardedKey = "IS_FIRST_RADS_REWARDED";
// Inclusive: finishing level 50 sends level_end_success_50, while finishing level 51 sends no
// numbered event.
constexpr int LevelEndSuccessLimit = 50;

// Gives each event its own object, so an optional parameter such as item_hunt can't carry over
// from an earlier event.
EventData Object()
{
    return EventData::object();
}

const char* OnOff(bool on)
{
    return on ? "on" : "off";
}

// Shared by the hint, shuffle and refill events, which differ only in event name. The level type
// goes into item_category and the way of paying into item_name: a refill bought with coins in a
// main level sends "main" and "coin".
void LogPropUse(const char* eventName, ELevelType levelType, EPropUseType propUseType,
                const std::string& levelName, int duration)
{
    EventData data = Object();
    data["item_category"] = ToString(levelType);
    data["item_name"] = ToString(propUseType);
    data["level_name"] = levelName;
    data["duration"] = duration;
    AppAnalytics::LogEvent(eventName, data);
}

// The screen goes into item_category and the new state into item_name, as text: switching music
// off from the pause screen sends "game_pause" and "off".
void LogSetting(const char* eventName, ESettingSource source, bool isOn)
{
    EventData data = Object();
    data["item_category"] = ToString(source);
    data["item_name"] = OnOff(isOn);
    AppAnalytics::LogEvent(eventName, data);
}

void LogChest(const char* eventName, EChestType chestType, const std::string& levelName)
{
    EventData data = Object();
    data["item_category"] = ToString(chestType);
    data["level_name"] = levelName;
    AppAnalytics::LogEvent(eventName, data);
}

// Shared by earning and spending, so the sign of the change is told by the event name, not by this
// function; value is sent as the caller gives it.
void LogCurrency(const char* eventName, const std::string& category, double value, double currentValue)
{
    // Until Firebase is ready the event is dropped here, not queued, so the caller gets no later
    // delivery. The other events in this class have no such check.
    if (!AppAnalyticsContext::IsFirebaseReady())
        return;
    EventData data = Object();
    data["item_category"] = category;
    // item_name holds a number here, the balance passed by the caller, where the booster and
    // settings events put text.
    data["item_name"] = currentValue;
    data["value"] = value;
    data["virtual_currency_name"] = "coin";
    AppAnalytics::LogEvent(eventName, data);
}
} // namespace

bool AppAnalytics::IS_FIRST_RADS_REWARDED()
{
    // A missing preference reads as 1, so the answer is true until a 0 is stored. Only 1 counts as
    // true; any other stored number gives false.
    return Engine::PreferenceStore::Default().GetInt(FirstRadsRewardedKey, 1) == 1;
}

void AppAnalytics::SetIS_FIRST_RADS_REWARDED(bool value)
{
    Engine::PreferenceStore::Default().SetInt(FirstRadsRewardedKey, value ? 1 : 0);
}

// The setting is taken by value and moved on, so a caller's temporary such as the one in
// LevelEndSuccess needs no extra copy here.
void AppAnalytics::LogEvent(const std::string& eventName, const EventData& extras,
                            std::optional<Vorn::EventSetting> eventSetting)
{
    Vorn::VornSDKAnalytics::LogEvent(eventName, extras, std::move(eventSetting),
                                     Vorn::EventPriority::Unknown);
}

void AppAnalytics::SetUserProperty(const std::string& key, const std::string& value)
{
    // Only the log line takes the value through SecretText::Value, which is also given the key;
    // the SDK call below receives the value unchanged.
    Engine::Debug::Log(std::string(TAG) + " --- InGame --- SetUserProperty -> key:" + key +
                       ", value:" + Engine::SecretText::Value(key, value));
    Vorn::VornSDKAnalytics::SetUserProperty(key, value);
}

void AppAnalytics::SetCrashCustomKey(const std::string& key, const std::string& value)
{
    Engine::Debug::Log(std::string(TAG) + " --- InGame --- SetCrashCustomKey -> key:" + key +
                       ", string:" + value);
    Vorn::VornSDKAnalytics::CrashSetCustomKeys(key, value);
}

void AppAnalytics::SetCurrentScreen(const std::string& screenName, const std::string& className)
{
    // Both names are required: if either is empty the call does nothing and the screen set before
    // stays as it was.
    if (!screenName.empty() && !className.empty())
        Vorn::VornSDKAnalytics::SetScreen(screenName, className);
}

// Keeps the reported no_ads property and the SDK's own ad-free switch in step, so a change of the
// pass should come through here and not through SetUserProperty alone.
void AppAnalytics::SetBuyNoAds(bool value)
{
    SetUserProperty(PropertyNoAds, value ? "true" : "false");
    AppAnalyticsContext::SetSdkBuyNoAds(value);
}

void AppAnalytics::ReportAllUserPropertiesWhenGameLaunch()
{
    // Read once, so all the player values below come from the same snapshot. Without a record it
    // is the default snapshot, and zeros are reported as if they were real counts.
    const AppAnalyticsContext::PlayerSnapshot player = AppAnalyticsContext::ReadPlayer();
    SetUserProperty(PropertyDeviceID, AppAnalyticsContext::SdkDeviceId());
    SetUserProperty(PropertyNotification, AppAnalyticsContext::PushNotificationEnabled() ? "true" : "false");
    SetUserProperty(PropertyStar, std::to_string(player.star));
    SetUserProperty(PropertyHint, std::to_string(player.hint));
    SetUserProperty(PropertyShuffle, std::to_string(player.shuffle));
    SetUserProperty(PropertyRefill, std::to_string(player.refill));
    SetUserProperty(PropertyCoin, std::to_string(player.coin));
    SetUserProperty(PropertyBLevel, std::to_string(player.bestLevel));
    // This game reports its best level as both.
    SetUserProperty(PropertyBPlay, std::to_string(player.bestLevel));
    // More than a report, since it also sets the SDK's ad-free switch; with no player record that
    // switch is set to false.
    SetBuyNoAds(player.noAds);
    SetCurrentScreen("splash", "SplashView");
}

void AppAnalytics::TutorialBegin()
{
    LogEvent(EventTutorialBegin);
}

void AppAnalytics::Tutorial1()
{
    LogEvent(EventTutorial1);
}

void AppAnalytics::Tutorial2()
{
    LogEvent(EventTutorial2);
}

void AppAnalytics::Tutorial3()
{
    LogEvent(EventTutorial3);
}

void AppAnalytics::Tutorial4()
{
    LogEvent(EventTutorial4);
}

void AppAnalytics::Tutorial5()
{
    LogEvent(EventTutorial5);
}

// The finish is sent under the name tutorial_complete. Neither this nor the step methods check
// that earlier steps were sent, so the order is up to the caller.
void AppAnalytics::TutorialFinish()
{
    LogEvent(EventTutorialComplete);
}

void AppAnalytics::TutorialSkip()
{
    LogEvent(EventTutorialSkip);
}

void AppAnalytics::LevelStart(const std::string& levelConfigInfo, ELevelType levelType,
                              const std::string& levelName, int level, int duration, int tryTimes,
                              int playCount, bool isRestart)
{
    EventData data = Object();
    data["level"] = level;
    data["level_name"] = levelName;
    data["item_category"] = ToString(levelType);
    data["start_type"] = isRestart ? "replay" : "play";
    // The play count is raised to at least 1: 0 or a negative count is sent as 1, and 3 stays 3.
    // The try count below is sent unchanged.
    data["play_count"] = playCount < 1 ? 1 : playCount;
    data["item_id"] = levelConfigInfo;
    data["try"] = tryTimes;
    data["board_duration"] = duration;
    Vorn::VornSDKAnalytics::LogEvent(EventLevelStart, data, std::nullopt, Vorn::EventPriority::Unknown);
}

// A success sends up to three events in a fixed order. For level 1 these are level_first_end,
// level_end_success_1 and level_end; for level 7, level_end_success_7 and level_end; for level 60,
// level_end alone. A fail or exit sends only level_end and leaves the best level untouched.
void AppAnalytics::LevelEnd(const std::string& levelConfigInfo, ELevelType levelType, ELevelResult result,
                            const std::string& levelName, int level, int star, int hint, int shuffle,
                            int refill, int autoShuffle, int duration, int item_hunt,
                            const std::string& item_hunt_name)
{
    const bool success = result == ELevelResult::success;
    if (success)
    {
        // Depends on the level number alone, with no stored flag, so winning level 1 again sends
        // level_first_end again.
        if (level == 1)
            LevelFirstEnd(levelType, result, levelName, 1, star, hint, shuffle, refill, duration);
        // The numbered success event carries just the level type; the detailed counts go into
        // level_end below.
        EventData extra = Object();
        extra["item_category"] = ToString(levelType);
        LevelEndSuccess(level, extra);
    }

    EventData data = Object();
    data["level"] = level;
    data["level_name"] = levelName;
    data["item_category"] = ToString(levelType);
    data["result"] = ToString(result);
    data["duration"] = duration;
    // The same number under two names, so a change to how duration is measured must reach both.
    data["level_duration"] = duration;
    data["revive"] = 0;
    data["item_id"] = levelConfigInfo;
    // Stars count only for a win: a failed level passed with 2 stars reports 0. The booster counts
    // below are sent whatever the result.
    data["star"] = success ? star : 0;
    data["hint"] = hint;
    data["shuffle"] = shuffle;
    data["refill"] = refill;
    data["auto_shuffle"] = autoShuffle;
    // Both item hunt parameters are left out when the count is 0 or negative, so their absence
    // means nothing was collected, and the name is never sent without a count.
    if (item_hunt > 0)
    {
        data["item_hunt"] = item_hunt;
        data["item_hunt_name"] = item_hunt_name;
    }
    Vorn::VornSDKAnalytics::LogEvent(EventLevelEnd, data, std::nullopt, Vorn::EventPriority::Unknown);

    // Runs for every result and comes last, so after a win the best level has already been written
    // when the check is made.
    AppAnalyticsContext::CheckNotificationOnLevelEnd(level);
}

// Sends the stars as given, without the reset to 0 that LevelEnd applies to a lost level. It can
// take any result and level, though LevelEnd calls it just for a won level 1.
void AppAnalytics::LevelFirstEnd(ELevelType levelType, ELevelResult result, const std::string& levelName,
                                 int level, int star, int hint, int shuffle, int refill, int duration)
{
    EventData data = Object();
    data["item_category"] = ToString(levelType);
    data["success"] = result == ELevelResult::success ? 1 : 0;
    data["result"] = ToString(result);
    data["level"] = level;
    data["level_name"] = levelName;
    data["star"] = star;
    data["hint"] = hint;
    data["shuffle"] = shuffle;
    data["refill"] = refill;
    data["duration"] = duration;
    LogEvent(EventLevelFirstEnd, data);
}

// Writes the best level to the player record first, then gives the same number to both SDK user
// properties. These updates happen at every level; only the numbered event stops at the limit.
void AppAnalytics::LevelEndSuccess(int level, const EventData& extra)
{
    AppAnalyticsContext::SetPlayerBestLevel(level);
    Engine::Debug::Log(
        Vorn::SafeFormat("[Game] --- LevelEndSuccess: b_play=b_level={0}, call set user property.", level));
    Vorn::VornSDKAnalytics::SetUserBLevel(level);
    Vorn::VornSDKAnalytics::SetUserBPlay(level);
    // The level is part of the event name, so each level up to the limit is an event of its own.
    // It is sent with the full event setting, unlike the other events here, which pass none.
    if (level <= LevelEndSuccessLimit)
        LogEvent("level_end_success_" + std::to_string(level), extra, Vorn::EventSetting::GetFullSetting());
}

void AppAnalytics::LevelHint(ELevelType levelType, EPropUseType propUseType, const std::string& levelName,
                             int duration)
{
    LogPropUse(EventLevelHint, levelType, propUseType, levelName, duration);
}

void AppAnalytics::LevelShuffle(ELevelType levelType, EPropUseType propUseType, const std::string& levelName,
                                int duration)
{
    LogPropUse(EventLevelShuffle, levelType, propUseType, levelName, duration);
}

void AppAnalytics::LevelRefill(ELevelType levelType, EPropUseType propUseType, const std::string& levelName,
                               int duration)
{
    LogPropUse(EventLevelRefill, levelType, propUseType, levelName, duration);
}

// Has no item_name, since no booster is paid for; otherwise it has the same parameters as the
// booster events.
void AppAnalytics::LevelTileLinkFail(ELevelType levelType, const std::string& levelName, int duration)
{
    EventData data = Object();
    data["item_category"] = ToString(levelType);
    data["level_name"] = levelName;
    data["duration"] = duration;
    LogEvent(EventLevelTileLinkFail, data);
}

void AppAnalytics::MainPlayClick()
{
    LogEvent(EventMainPlayClick);
}

void AppAnalytics::MainSettingClick()
{
    LogEvent(EventMainSettingClick);
}

void AppAnalytics::MainCoinClick()
{
    LogEvent(EventMainCoinClick);
}

void AppAnalytics::SettingMusic(ESettingSource source, bool is_on)
{
    LogSetting(EventSettingMusic, source, is_on);
}

void AppAnalytics::SettingSound(ESettingSource source, bool is_on)
{
    LogSetting(EventSettingSound, source, is_on);
}

void AppAnalytics::SettingVibration(ESettingSource source, bool is_on)
{
    LogSetting(EventSettingVibration, source, is_on);
}

void AppAnalytics::StarAdsCollectClick(ELevelType levelType, const std::string& levelName)
{
    EventData data = Object();
    data["item_category"] = ToString(levelType);
    data["level_name"] = levelName;
    LogEvent(EventStarAdsCollectClick, data);
}

// The three chest events take the same parameters through LogChest and are told apart by event
// name alone.
void AppAnalytics::ChestImp(EChestType chestType, const std::string& levelName)
{
    LogChest(EventChestImp, chestType, levelName);
}

void AppAnalytics::ChestCollectClick(EChestType chestType, const std::string& levelName)
{
    LogChest(EventChestCollectClick, chestType, levelName);
}

void AppAnalytics::ChestAdsCollectClick(EChestType chestType, const std::string& levelName)
{
    LogChest(EventChestAdsCollectClick, chestType, levelName);
}

void AppAnalytics::LevelPauseImp(const std::string& levelName)
{
    EventData data = Object();
    data["level_name"] = levelName;
    LogEvent(EventLevelPauseImp, data);
}

// The chest is identified by the caller's own text in item_category, where the LogChest events put
// an EChestType name.
void AppAnalytics::LevelRushChest(const std::string& chestID)
{
    EventData data = Object();
    data["item_category"] = chestID;
    LogEvent(EventLevelRushChest, data);
}

void AppAnalytics::ThemeUnlock(const std::string& unlock_type, int theme_id, int unlock_value)
{
    EventData data = Object();
    data["item_category"] = unlock_type;
    // Theme id and unlock value are sent as numbers, although other events put text under
    // item_name and item_id.
    data["item_name"] = theme_id;
    data["item_id"] = unlock_value;
    LogEvent("theme_unlock", data);
}

// The category is sent as plain text, so the caller turns an ERadsCategory value into its name
// first, for example with ToString.
void AppAnalytics::ADRadsLoadCancel(const std::string& adCategory)
{
    EventData data = Object();
    data["item_category"] = adCategory;
    LogEvent(EventRadsLoadCancel, data);
}

void AppAnalytics::EarnVirtualCurrency(const std::string& category, double value, double current_value)
{
    LogCurrency(EventEarnVirtualCurrency, category, value, current_value);
}

void AppAnalytics::SpendVirtualCurrency(const std::string& category, double value, double current_value)
{
    LogCurrency(EventSpendVirtualCurrency, category, value, current_value);
}

// The success number is sent just as the caller passes it; it isn't reduced to 0 or 1.
void AppAnalytics::ZEBDeviceUpload(int success, const std::string& response)
{
    EventData data = Object();
    data["success"] = success;
    data["response"] = response;
    LogEvent("device_upload", data);
}
} // namespace VornFramework
