/*
 * Turns the game's analytics calls into calls on Analytics and the crash agent. Events put
 * together here go through LogBuilt to LogEvent, which takes the priority from a shared,
 * mutex-guarded table when none is given; level, currency and shop events go to the matching
 * Analytics methods. Some events are refused until the SDK's synchronous start has finished, and
 * the Crash methods wait for the cloud platform; both flags, like the model values, are read
 * through VornSDKAnalyticsContext. What is refused is dropped, not kept for later.
 */
#include "VornSDK/VornSDKAnalytics.h"

#include "Engine/Debug.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Analytics/CrashlyticsAgent.h"
#include "Vorn.Runtime/Analytics/LevelEndSuccessEvent.h"
#include "Vorn.Runtime/Analytics/TrackingEvent.h"
#include "Vorn.Runtime/Analytics/VornAnalytics.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornSDK/VornSDKAnalyticsContext.h"

#include <mutex>
#include <unordered_map>

namespace Vorn
{
namespace
{
constexpr const char* Tag = "[Vorn]";

// Event names with their priorities, and the mutex that guards them. Any new code that touches the
// map must take the lock, as the get, set and reset methods below do.
struct PriorityTable
{
    std::mutex mutex;
    // The lambda is there so that a member initialiser can call reserve. Ten is a starting
    // capacity, not a limit; the map grows beyond it.
    std::unordered_map<std::string, EventPriority> priorities = []
    {
        std::unordered_map<std::string, EventPriority> table;
        table.reserve(10);
        return table;
    }();
};

// Built by the first caller, and C++ guarantees that several threads arriving at once build it a
// single time.
PriorityTable& Priorities()
{
    static PriorityTable table;
    return table;
}

// The facade's error log: "[Vorn] " in front of the text.
void FacadeError(const std::string& text)
{
    Engine::Debug::LogError(std::string(Tag) + " " + text);
}

// True lets the caller go on; false means the error is logged and the caller must drop the event.
// Placeholder {1} appears twice: for LogLevelStart with level 7, the text names "LogLevelStart 7"
// and then tells the reader to start the SDK before calling LogLevelStart.
bool StartedOrRefuse(const char* operation, const std::string& subject)
{
    if (VornSDKAnalyticsContext::IsInitialSuccess())
        return true;
    FacadeError(SafeFormat("{0} :: {1} {2} :: Please call <VornSDK.Start()> first, before you call <{1}>.",
                           Tag, operation, subject));
    return false;
}

// An empty object, as opposed to a null value. LogEvent treats the two differently: null is passed
// on as no data at all, an empty object as a map without keys.
EventData Object()
{
    return EventData::object();
}

// The facade-built events: no routing of their own, the table decides the priority, an extra key
// replaces a built one.
void LogBuilt(const std::string& eventName, const EventData& built, const EventData& extra)
{
    // With a built "hp" of 3 and an extra "hp" of 5, the event carries 5. Passing Unknown is what
    // makes LogEvent consult the table.
    VornSDKAnalytics::LogEvent(eventName, EventDataUtil::Merge(built, extra), std::nullopt,
                               EventPriority::Unknown);
}

void PutSceneAsItemName(EventData& data, const std::string& scene)
{
    // An empty scene leaves the key out instead of sending an empty item name. An "item_name" in
    // the caller's extra data still gets in through the later merge.
    if (!scene.empty())
        data["item_name"] = scene;
}

// One gain reported as several events: the currency first, then one event for each prop. With
// value 100, balance 500 and props {"hammer", "bomb"} it sends the currency with 100 and 500, then
// hammer and bomb with value 1 and balance 0 each. Category, item name, level, scene and extra are
// the same on all three.
void EarnFanOut(const std::string& currencyName, int value, int balance, const std::string& category,
                const std::string& itemName, const std::string& levelName, const std::string& scene,
                const std::optional<std::vector<std::string>>& props, const EventData& extra)
{
    // A value of 0 or less skips only the currency event, so a reward made of props alone is still
    // reported.
    if (value > 0)
        Analytics::EarnVirtualCurrency(currencyName, value, balance, category, itemName, levelName, scene,
                                       extra);
    if (!props)
        return;
    // The list holds names without amounts, so each entry counts as one piece. A name listed twice
    // gives two events, and an empty list gives none.
    for (const auto& prop : *props)
        Analytics::EarnVirtualCurrency(prop, 1, 0, category, itemName, levelName, scene, extra);
}
} // namespace

// Unknown means "look it up"; any other priority from the caller wins over the table. The lookup
// happens at the time of the call, so a later SetEventPriority changes only events logged after
// it.
void VornSDKAnalytics::LogEvent(const std::string& eventName, const EventData& data,
                                std::optional<EventSetting> setting, EventPriority priority)
{
    if (priority == EventPriority::Unknown)
        priority = GetEventPriority(eventName);
    // Null data becomes nullopt. Other data is copied, since the caller's object is const, and the
    // copy is then moved into the event.
    std::optional<EventData> map;
    if (!data.is_null())
        map = data;
    Analytics::TrackEvent(TrackingEvent::Create(eventName, std::move(map), std::move(setting), priority));
}

// A name without an entry gets Default. The lookup uses find because operator[] would add an entry
// for every name asked about.
EventPriority VornSDKAnalytics::GetEventPriority(const std::string& eventName)
{
    PriorityTable& table = Priorities();
    std::lock_guard lock(table.mutex);
    auto found = table.priorities.find(eventName);
    return found == table.priorities.end() ? EventPriority::Default : found->second;
}

int VornSDKAnalytics::GetEventPriorityInt(const std::string& eventName)
{
    return static_cast<int>(GetEventPriority(eventName));
}

// Each name goes through the single-name overload, which locks by itself. Don't hold the table's
// mutex around this loop: std::mutex is not recursive. Between two names the lock is free, so
// another thread can see the list half applied.
void VornSDKAnalytics::SetEventPriority(EventPriority priority, const std::vector<std::string>& eventNames)
{
    for (const auto& name : eventNames)
        SetEventPriority(priority, name);
}

void VornSDKAnalytics::SetEventPriority(EventPriority priority, const std::string& eventName)
{
    // An empty name is ignored without a log. For a known name the new priority replaces the old
    // one, so the last call wins.
    if (eventName.empty())
        return;
    PriorityTable& table = Priorities();
    std::lock_guard lock(table.mutex);
    table.priorities[eventName] = priority;
}

// Writes to the same table as the game's own calls. Run after them it overrides their choice for
// these names; run before them it can be overridden.
void VornSDKAnalytics::SetSDKEventPriority()
{
    SetEventPriority(EventPriority::Emergence,
                     std::vector<std::string>{"tch_ad_rev_roas_001", "tch_ad_rev_roas_02", "level_start",
                                              "level_end", "iap_ret_true", "iap_purchase"});
}

// Removes the entries of SetSDKEventPriority together with the game's, so names fall back to
// Default until they are set again.
void VornSDKAnalytics::ResetEventPriorities()
{
    PriorityTable& table = Priorities();
    std::lock_guard lock(table.mutex);
    table.priorities.clear();
}

void VornSDKAnalytics::SetScreen(const std::string& screen, const std::string& extra)
{
    // A screen set too early is lost, with a warning where the refused events log an error. The
    // game has to set it again after the start.
    if (!VornSDKAnalyticsContext::IsInitialSuccess())
    {
        Engine::Debug::LogWarning("[Vorn] :: SetScreen " + screen + " can not be set before SDK init!");
        return;
    }
    Analytics::SetCurrentScreen(screen, extra);
}

// There is no start check here, unlike in SetScreen. The coin, exp, hp and grade setters below all
// go through this method.
void VornSDKAnalytics::SetUserProperty(const std::string& key, const std::string& value)
{
    Analytics::SetUserProperty(key, value);
}

// Analytics and the crash agent must get the same id; otherwise a user's events and crash reports
// could not be matched.
void VornSDKAnalytics::SetUID(const std::string& uid)
{
    Analytics::SetUid(uid);
    CrashlyticsAgent::SetUserId(uid);
}

// Writes to both analytics and the SDK model. SetBLevel below changes the model alone, so after
// that call the value in analytics can differ from what BLevel returns.
void VornSDKAnalytics::SetUserBLevel(int bLevel)
{
    Analytics::SetBLevel(bLevel);
    VornSDKAnalyticsContext::SetModelBLevel(bLevel);
}

// The same pair as for the level: this one updates analytics and the model, SetBPlay only the
// model.
void VornSDKAnalytics::SetUserBPlay(int bPlay)
{
    Analytics::SetBPlay(bPlay);
    VornSDKAnalyticsContext::SetModelBPlay(bPlay);
}

int VornSDKAnalytics::BLevel()
{
    return VornSDKAnalyticsContext::ModelBLevel();
}

void VornSDKAnalytics::SetBLevel(int bLevel)
{
    VornSDKAnalyticsContext::SetModelBLevel(bLevel);
}

int VornSDKAnalytics::BPlay()
{
    return VornSDKAnalyticsContext::ModelBPlay();
}

void VornSDKAnalytics::SetBPlay(int bPlay)
{
    VornSDKAnalyticsContext::SetModelBPlay(bPlay);
}

// User properties are text, so the number is sent in decimal: 250 becomes "250".
void VornSDKAnalytics::SetUserCoin(int value)
{
    SetUserProperty("coin", std::to_string(value));
}

// A property separate from "coin" and "iap_coin". Nothing here adds the three up or compares them,
// so the caller must keep them consistent.
void VornSDKAnalytics::SetUserNonIapCoin(int value)
{
    SetUserProperty("noniap_coin", std::to_string(value));
}

void VornSDKAnalytics::SetUserIapCoin(int value)
{
    SetUserProperty("iap_coin", std::to_string(value));
}

void VornSDKAnalytics::SetUserExp(int value)
{
    SetUserProperty("exp", std::to_string(value));
}

void VornSDKAnalytics::SetUserHp(int value)
{
    SetUserProperty("hp", std::to_string(value));
}

void VornSDKAnalytics::SetUserGrade(int value)
{
    SetUserProperty("grade", std::to_string(value));
}

void VornSDKAnalytics::SetUserIsIAP(bool isIap)
{
    Analytics::SetIsIapUser(isIap);
}

void VornSDKAnalytics::SetATTStatus(const std::string& status)
{
    Analytics::SetAttStatus(status);
}

// Sends the values as they stand at the moment of the call. An identifier that arrives later is
// not followed up from here, so the method has to run again to report it. Empty values are passed
// on unfiltered.
void VornSDKAnalytics::ReportBasicUserProperties()
{
    Analytics::SetUid(VornSDKAnalyticsContext::Uid());
    Analytics::SetDeviceId(VornSDKAnalyticsContext::DeviceId());
    Analytics::SetIsIapUser(VornSDKAnalyticsContext::ModelIsPayer());
    Analytics::SetFirstOpenTime(VornSDKAnalyticsContext::FirstOpenTime());
    Analytics::SetUserCreatedTime(VornSDKAnalyticsContext::UserCreatedTimestamp());
    Analytics::SetIDFA(VornSDKAnalyticsContext::Idfa());
    Analytics::SetIDFV(VornSDKAnalyticsContext::Idfv());
    Analytics::SetAndroidId(VornSDKAnalyticsContext::AndroidId());
}

std::string VornSDKAnalytics::GetVornExperimentGroupId()
{
    // Readiness is tested first so that Instance() is not touched before the service stands; until
    // then the caller gets the text "not_set".
    return VornAnalytics::IsReady() ? VornAnalytics::Instance().ExperimentGroupId() : "not_set";
}

// The argument order changes on the way: startType comes second here and fifth in the Analytics
// call, and levelName goes ahead of levelType. All four texts have the same type, so a swap would
// compile unnoticed.
void VornSDKAnalytics::LogLevelStart(int levelId, const std::string& startType, const std::string& levelType,
                                     const std::string& levelName, const std::string& itemId, bool isReplay,
                                     const EventData& extra)
{
    if (StartedOrRefuse("LogLevelStart", std::to_string(levelId)))
        Analytics::LogLevelStart(levelId, levelName, levelType, itemId, startType, isReplay, extra);
}

// A continued level is flagged as a replay too; only the start type "continue" tells it from
// LogLevelReplay. The start check sits in LogLevelStart, so a refusal is logged under that name.
void VornSDKAnalytics::LogLevelContinue(int levelId, const std::string& levelType,
                                        const std::string& levelName, const std::string& itemId,
                                        const EventData& extra)
{
    LogLevelStart(levelId, "continue", levelType, levelName, itemId, true, extra);
}

void VornSDKAnalytics::LogLevelReplay(int levelId, const std::string& levelType, const std::string& levelName,
                                      const std::string& itemId, const EventData& extra)
{
    LogLevelStart(levelId, "replay", levelType, levelName, itemId, true, extra);
}

// The common end of a level, whatever the result; the fail, exit and timeout variants below only
// fix the result text and so share its start check.
void VornSDKAnalytics::LogLevelEnd(int levelId, const std::string& result, const std::string& levelType,
                                   const std::string& levelName, const std::string& itemId, int duration,
                                   std::optional<int> step, std::optional<int> score, const EventData& extra)
{
    if (!StartedOrRefuse("LogLevelEnd", std::to_string(levelId)))
        return;
    // Name and type change places here as in LogLevelStart. A null extra is replaced by an empty
    // object, so Analytics does not receive null from this call.
    Analytics::LogLevelEnd(levelId, result, levelName, levelType, itemId, duration, step, score,
                           extra.is_null() ? Object() : extra);
}

void VornSDKAnalytics::LogLevelFail(int levelId, const std::string& levelType, const std::string& levelName,
                                    const std::string& itemId, int duration, std::optional<int> step,
                                    std::optional<int> score, const EventData& extra)
{
    LogLevelEnd(levelId, "fail", levelType, levelName, itemId, duration, step, score, extra);
}

// Leaving a level is reported with the result "exit", so a count of "fail" results does not
// include it.
void VornSDKAnalytics::LogLevelFailExit(int levelId, const std::string& levelType,
                                        const std::string& levelName, const std::string& itemId, int duration,
                                        std::optional<int> step, std::optional<int> score,
                                        const EventData& extra)
{
    LogLevelEnd(levelId, "exit", levelType, levelName, itemId, duration, step, score, extra);
}

// Running out of time has its own result, "timeout", and is likewise not counted under "fail".
void VornSDKAnalytics::LogLevelFailTimeout(int levelId, const std::string& levelType,
                                           const std::string& levelName, const std::string& itemId,
                                           int duration, std::optional<int> step, std::optional<int> score,
                                           const EventData& extra)
{
    LogLevelEnd(levelId, "timeout", levelType, levelName, itemId, duration, step, score, extra);
}

// No start check is made here, unlike in LogLevelEnd, and the type stays ahead of the name in the
// Analytics call.
void VornSDKAnalytics::LogLevelFirstEnd(const std::string& levelType, const std::string& levelName, int level,
                                        const std::string& result, int duration, const EventData& extra)
{
    Analytics::LevelFirstEnd(levelType, levelName, level, result, duration, extra);
}

// The event object is built from the play count and the extra data, then handed over as a shared
// pointer. This method makes no start check and sets no priority.
void VornSDKAnalytics::LogLevelEndSuccess(int bPlay, const EventData& extra)
{
    Analytics::TrackLevelEndSuccessEvent(std::make_shared<LevelEndSuccessEvent>(bPlay, extra));
}

// The level here is the player's own, not that of a stage, and the SDK model is left unchanged.
void VornSDKAnalytics::LogLevelUp(int playerLevel, const std::string& characterName, const EventData& extra)
{
    if (StartedOrRefuse("LogLevelUp", std::to_string(playerLevel)))
        Analytics::LevelUp(playerLevel, characterName, extra);
}

void VornSDKAnalytics::LogAchievement(const std::string& achievementId, const EventData& extra)
{
    // The same gate as StartedOrRefuse, written out with its own text; a change to that check or
    // its wording has to be repeated here.
    if (!VornSDKAnalyticsContext::IsInitialSuccess())
    {
        FacadeError("[Vorn] :: LogAchievement " + achievementId +
                    " :: Please call <VornSDK.Start()> first, before you call <LogAchievement>.");
        return;
    }
    Analytics::UnlockAchievement(achievementId, extra);
}

// The shop events, shown, closed and clicked, go straight to Analytics without a start check in
// this class.
void VornSDKAnalytics::LogIAPImp(const std::string& scene, const EventData& extra)
{
    Analytics::IAPImp(scene, extra);
}

void VornSDKAnalytics::LogIAPClose(const std::string& scene, const EventData& extra)
{
    Analytics::IAPClose(scene, extra);
}

void VornSDKAnalytics::LogIAPClick(const std::string& scene, const std::string& productId,
                                   const std::string& basePlan, const std::string& offerId,
                                   const EventData& extra)
{
    Analytics::IAPClick(scene, productId, basePlan, offerId, extra);
}

// Sends exactly one event, whatever the value. The wrappers with a list of props use EarnFanOut
// instead, which leaves the currency event out for a value of 0 or less.
void VornSDKAnalytics::LogEarnVirtualCurrency(const std::string& currencyName, int value, int balance,
                                              const std::string& category, const std::string& itemName,
                                              const std::string& levelName, const std::string& scene,
                                              const EventData& extra)
{
    Analytics::EarnVirtualCurrency(currencyName, value, balance, category, itemName, levelName, scene, extra);
}

// The spending wrappers below all end here and differ in category and item name. The value is
// passed on as given: 30 coins spent stay 30, since nothing here changes the sign.
void VornSDKAnalytics::LogSpendVirtualCurrency(const std::string& currencyName, int value, int balance,
                                               const std::string& category, const std::string& itemName,
                                               const std::string& levelName, const std::string& scene,
                                               const EventData& extra)
{
    Analytics::SpendVirtualCurrency(currencyName, value, balance, category, itemName, levelName, scene,
                                    extra);
}

// Fixes the category "reward" and the item "first_open"; it sends the event even with a value of
// 0.
void VornSDKAnalytics::LogEarnVirtualCurrencyByFirstOpen(const std::string& currencyName, int value,
                                                         int balance, const std::string& levelName,
                                                         const std::string& scene, const EventData& extra)
{
    LogEarnVirtualCurrency(currencyName, value, balance, "reward", "first_open", levelName, scene, extra);
}

// Category "igc" with the sold item as item name, so the currency gained can be traced to what was
// given up for it.
void VornSDKAnalytics::LogEarnVirtualCurrencyBySellItem(const std::string& currencyName, int value,
                                                        int balance, const std::string& itemName,
                                                        const std::string& levelName,
                                                        const std::string& scene, const EventData& extra)
{
    LogEarnVirtualCurrency(currencyName, value, balance, "igc", itemName, levelName, scene, extra);
}

// The general form of the fan-out, with category and item name left to the caller. The wrappers
// from LogEarnVirtualCurrencyBySign to LogEarnVirtualCurrencyByLottery fix both.
void VornSDKAnalytics::LogEarnVirtualCurrencyAndProps(const std::string& currencyName, int value, int balance,
                                                      const std::string& category,
                                                      const std::string& itemName,
                                                      const std::string& levelName, const std::string& scene,
                                                      const std::optional<std::vector<std::string>>& props,
                                                      const EventData& extra)
{
    EarnFanOut(currencyName, value, balance, category, itemName, levelName, scene, props, extra);
}

// A sign-in reward of props alone works with value 0: props {"hammer"} then gives a single event,
// for the hammer.
void VornSDKAnalytics::LogEarnVirtualCurrencyBySign(const std::string& currencyName, int value, int balance,
                                                    const std::string& levelName, const std::string& scene,
                                                    const std::optional<std::vector<std::string>>& props,
                                                    const EventData& extra)
{
    EarnFanOut(currencyName, value, balance, "reward", "sign", levelName, scene, props, extra);
}

// The item name is the fixed text "sku", not a product id. A caller that wants the id in the event
// has to put it into extra.
void VornSDKAnalytics::LogEarnVirtualCurrencyByIAP(const std::string& currencyName, int value, int balance,
                                                   const std::string& levelName, const std::string& scene,
                                                   const std::optional<std::vector<std::string>>& props,
                                                   const EventData& extra)
{
    EarnFanOut(currencyName, value, balance, "iap_buy", "sku", levelName, scene, props, extra);
}

// Shares the item name "ads" with LogEarnVirtualCurrencyByPaidAds; only the category, "reward"
// here and "bonus" there, tells the two apart.
void VornSDKAnalytics::LogEarnVirtualCurrencyByAds(const std::string& currencyName, int value, int balance,
                                                   const std::string& levelName, const std::string& scene,
                                                   const std::optional<std::vector<std::string>>& props,
                                                   const EventData& extra)
{
    EarnFanOut(currencyName, value, balance, "reward", "ads", levelName, scene, props, extra);
}

void VornSDKAnalytics::LogEarnVirtualCurrencyByPaidAds(const std::string& currencyName, int value,
                                                       int balance, const std::string& levelName,
                                                       const std::string& scene,
                                                       const std::optional<std::vector<std::string>>& props,
                                                       const EventData& extra)
{
    EarnFanOut(currencyName, value, balance, "bonus", "ads", levelName, scene, props, extra);
}

// The item name is the fixed text "level"; which level it was is told by levelName.
void VornSDKAnalytics::LogEarnVirtualCurrencyByLevelComplete(
    const std::string& currencyName, int value, int balance, const std::string& levelName,
    const std::string& scene, const std::optional<std::vector<std::string>>& props, const EventData& extra)
{
    EarnFanOut(currencyName, value, balance, "reward", "level", levelName, scene, props, extra);
}

void VornSDKAnalytics::LogEarnVirtualCurrencyByLottery(const std::string& currencyName, int value,
                                                       int balance, const std::string& levelName,
                                                       const std::string& scene,
                                                       const std::optional<std::vector<std::string>>& props,
                                                       const EventData& extra)
{
    EarnFanOut(currencyName, value, balance, "igb", "lottery", levelName, scene, props, extra);
}

// Reports only the gain. The currency paid appears as the item name, and its spending needs a
// separate spend call. An empty scene becomes "in_game". With no props in the fan-out, a value of
// 0 or less sends nothing at all.
void VornSDKAnalytics::LogEarnVirtualCurrencyByIGC(const std::string& currencyName,
                                                   const std::string& spendCurrencyName, int value,
                                                   int balance, const std::string& levelName,
                                                   const std::string& scene, const EventData& extra)
{
    EarnFanOut(currencyName, value, balance, "igc", spendCurrencyName, levelName,
               scene.empty() ? "in_game" : scene, std::nullopt, extra);
}

// The prop takes the place of the currency, and the prop it came from becomes the item name.
// Scene, value and balance stand in another order here than in the currency methods, so check the
// arguments when moving a call.
void VornSDKAnalytics::LogEarnPropByProp(const std::string& propName, const std::string& otherName,
                                         const std::string& scene, int value, int balance,
                                         const std::string& levelName, const EventData& extra)
{
    LogEarnVirtualCurrency(propName, value, balance, "igb", otherName, levelName, scene, extra);
}

// The category "boost" marks the purpose of the spending; the item name says what was bought.
void VornSDKAnalytics::LogSpendVirtualCurrencyAsBoost(const std::string& currencyName, int value, int balance,
                                                      const std::string& itemName,
                                                      const std::string& levelName, const std::string& scene,
                                                      const EventData& extra)
{
    LogSpendVirtualCurrency(currencyName, value, balance, "boost", itemName, levelName, scene, extra);
}

void VornSDKAnalytics::LogSpendVirtualCurrencyWithProp(const std::string& currencyName,
                                                       const std::string& prop, int value, int balance,
                                                       const std::string& levelName, const std::string& scene,
                                                       const EventData& extra)
{
    LogSpendVirtualCurrency(currencyName, value, balance, "prop", prop, levelName, scene, extra);
}

// One spend event for each prop, and each carries the full value and balance: value 30 with two
// props gives two events of 30. The category is "props", distinct from the "prop" of the
// single-item method. Nullopt and an empty list send nothing.
void VornSDKAnalytics::LogSpendVirtualCurrencyWithProps(const std::string& currencyName,
                                                        const std::optional<std::vector<std::string>>& props,
                                                        int value, int balance, const std::string& levelName,
                                                        const std::string& scene, const EventData& extra)
{
    if (!props)
        return;
    for (const auto& prop : *props)
        LogSpendVirtualCurrency(currencyName, value, balance, "props", prop, levelName, scene, extra);
}

// Wraps the name in a list of one, so the category "bundle" is set in a single place.
void VornSDKAnalytics::LogSpendVirtualCurrencyWithBundle(const std::string& currencyName,
                                                         const std::string& bundle, int value, int balance,
                                                         const std::string& levelName,
                                                         const std::string& scene, const EventData& extra)
{
    LogSpendVirtualCurrencyWithBundles(currencyName, std::vector<std::string>{bundle}, value, balance,
                                       levelName, scene, extra);
}

// As with the props, value and balance are repeated on every event and not divided among the
// bundles.
void VornSDKAnalytics::LogSpendVirtualCurrencyWithBundles(
    const std::string& currencyName, const std::optional<std::vector<std::string>>& bundles, int value,
    int balance, const std::string& levelName, const std::string& scene, const EventData& extra)
{
    if (!bundles)
        return;
    for (const auto& bundle : *bundles)
        LogSpendVirtualCurrency(currencyName, value, balance, "bundle", bundle, levelName, scene, extra);
}

void VornSDKAnalytics::LogSpendPropWithProp(const std::string& propName, const std::string& otherName,
                                            int value, int balance, const std::string& levelName,
                                            const std::string& scene, const std::string& extraCategory,
                                            const EventData& extra)
{
    // An empty extraCategory means the usual "prop"; any other text replaces it. The prop given
    // away stands in the currency's place and the one received in the item name.
    LogSpendVirtualCurrency(propName, value, balance, extraCategory.empty() ? "prop" : extraCategory,
                            otherName, levelName, scene, extra);
}

// The three reguide events share "type", "show_times" and "install_days", so that a prompt, the
// click on it and its result can be compared. Keep the keys alike when changing one of them.
void VornSDKAnalytics::LogAttReguideImp(const std::string& type, int showTimes, int installDays,
                                        const EventData& extra)
{
    EventData data = Object();
    data["type"] = type;
    data["show_times"] = showTimes;
    data["install_days"] = installDays;
    LogBuilt("att_reguide_imp", data, extra);
}

void VornSDKAnalytics::LogAttReguideClick(const std::string& type, const std::string& action, int showTimes,
                                          int installDays, const EventData& extra)
{
    EventData data = Object();
    data["type"] = type;
    data["show_times"] = showTimes;
    data["install_days"] = installDays;
    // The click adds which action was chosen; the other keys match those of the prompt event.
    data["action"] = action;
    LogBuilt("att_reguide_clk", data, extra);
}

void VornSDKAnalytics::LogAttReguideResult(const std::string& type, const std::string& action,
                                           const std::string& result, int showTimes, int installDays,
                                           const EventData& extra)
{
    EventData data = Object();
    data["type"] = type;
    data["show_times"] = showTimes;
    data["install_days"] = installDays;
    data["action"] = action;
    // The outcome goes under "item_category" here, while the notification events below have a key
    // of their own, "result".
    data["item_category"] = result;
    LogBuilt("att_reguide_result", data, extra);
}

// The tutorial events have no built data, only what the caller passes in extra.
void VornSDKAnalytics::LogTutorialBegin(const EventData& extra)
{
    LogBuilt("tutorial_begin", EventData(), extra);
}

// The step is part of the event name: step 3 gives "tutorial_3_imp". Each step is thus a separate
// entry in the priority table, and a priority set for one does not reach the others. The number is
// not checked.
void VornSDKAnalytics::LogTutorialImp(int step, const EventData& extra)
{
    LogBuilt("tutorial_" + std::to_string(step) + "_imp", EventData(), extra);
}

// Step 3 gives "tutorial_3_next_clk", so a step's showing and its click can be paired by the
// number in the name.
void VornSDKAnalytics::LogTutorialNextClick(int step, const EventData& extra)
{
    LogBuilt("tutorial_" + std::to_string(step) + "_next_clk", EventData(), extra);
}

void VornSDKAnalytics::LogTutorialComplete(const EventData& extra)
{
    LogBuilt("tutorial_complete", EventData(), extra);
}

void VornSDKAnalytics::LogTutorialClose(const EventData& extra)
{
    LogBuilt("tutorial_close", EventData(), extra);
}

// The style is sent as "item_category" and the scene as "item_name". The three counters come from
// the caller; nothing is counted here.
void VornSDKAnalytics::LogNotiPermImp(int requestTimes, int showTimes, int deniedTimes,
                                      const std::string& promptTrigger, const std::string& style,
                                      const std::string& scene, const EventData& extra)
{
    EventData data = Object();
    data["item_category"] = style;
    data["request_times"] = requestTimes;
    data["show_times"] = showTimes;
    data["denied_times"] = deniedTimes;
    data["prompt_trigger"] = promptTrigger;
    PutSceneAsItemName(data, scene);
    LogBuilt("noti_perm_imp", data, extra);
}

// Repeats the counters, trigger, style and scene of LogNotiPermImp under the same keys and adds
// "result", so the answer can be set beside its prompt.
void VornSDKAnalytics::LogNotiPermResult(int requestTimes, int showTimes, int deniedTimes,
                                         const std::string& result, const std::string& promptTrigger,
                                         const std::string& style, const std::string& scene,
                                         const EventData& extra)
{
    EventData data = Object();
    data["request_times"] = requestTimes;
    data["show_times"] = showTimes;
    data["denied_times"] = deniedTimes;
    data["prompt_trigger"] = promptTrigger;
    data["result"] = result;
    data["item_category"] = style;
    PutSceneAsItemName(data, scene);
    LogBuilt("noti_perm_result", data, extra);
}

// The rationale page's name takes the "item_category" key that holds the style in the two events
// above.
void VornSDKAnalytics::LogNotiPermRationaleImp(const std::string& pageName, const std::string& scene,
                                               const EventData& extra)
{
    EventData data = Object();
    data["item_category"] = pageName;
    PutSceneAsItemName(data, scene);
    LogBuilt("noti_perm_rationale_imp", data, extra);
}

void VornSDKAnalytics::LogNotiPermRationaleResult(const std::string& result, const std::string& pageName,
                                                  const std::string& scene, const EventData& extra)
{
    EventData data = Object();
    // Uses the same "result" key as the permission event; the event name tells which page was
    // answered.
    data["result"] = result;
    data["item_category"] = pageName;
    PutSceneAsItemName(data, scene);
    LogBuilt("noti_perm_rationale_result", data, extra);
}

void VornSDKAnalytics::LogHpPoints(const std::string& scene, int hp, int hpBefore, int hpAfter,
                                   const EventData& extra)
{
    // The check is written out here, with an error text built around the hp value, so a change to
    // StartedOrRefuse does not reach it.
    if (!VornSDKAnalyticsContext::IsInitialSuccess())
    {
        Engine::Debug::LogError(SafeFormat(
            "{0} :: LogHpPoints {1} :: Please call <VornSDK.Start()> first, before you call <LogHpChanged>.",
            Tag, hp));
        return;
    }
    EventData data = Object();
    // The scene goes under "item_category", not "item_name" as in the notification events, and it
    // is written even when empty.
    data["item_category"] = scene;
    // The three numbers are sent as given. Nothing checks that they agree, for instance that a
    // change from 5 to 3 comes with an hp of 2.
    data["hp"] = hp;
    data["hp_before"] = hpBefore;
    data["hp_after"] = hpAfter;
    LogBuilt("hp_points", data, extra);
}

// The four Crash methods call the crash agent directly and therefore wait for the cloud platform.
// A message logged earlier is dropped silently, so early start-up steps leave no trace through
// them.
void VornSDKAnalytics::CrashLog(const std::string& message)
{
    if (VornSDKAnalyticsContext::IsFirebaseReady())
        CrashlyticsAgent::Log(message);
}

void VornSDKAnalytics::CrashLogException(const std::string& message)
{
    if (VornSDKAnalyticsContext::IsFirebaseReady())
        CrashlyticsAgent::LogException(message);
}

void VornSDKAnalytics::CrashException(const std::exception& exception)
{
    if (VornSDKAnalyticsContext::IsFirebaseReady())
        CrashlyticsAgent::LogException(exception);
}

// A key set before the platform is ready is lost too; set it again afterwards if reports need it.
void VornSDKAnalytics::CrashSetCustomKeys(const std::string& key, const std::string& value)
{
    if (VornSDKAnalyticsContext::IsFirebaseReady())
        CrashlyticsAgent::SetCustomKey(key, value);
}

// Goes through Analytics and makes no readiness test here, unlike CrashLog. The flag is false for
// a plain message and true in ReportException.
void VornSDKAnalytics::Report(const std::string& message)
{
    Analytics::LogCrashlytics(message, false);
}

void VornSDKAnalytics::ReportException(const std::string& message)
{
    Analytics::LogCrashlytics(message, true);
}

// Hands over the exception object itself, so its type is not reduced to text at this point.
void VornSDKAnalytics::ReportException(const std::exception& exception)
{
    Analytics::LogCrashlytics(exception);
}

void VornSDKAnalytics::LogDevAudit(const EventData& data)
{
    Analytics::LogDevAudit(data);
}
} // namespace Vorn
