/*
 * Declares a purely static interface, so callers go through the class name and never pass an
 * instance around. An event's fixed facts travel as typed parameters, and further fields go in an
 * EventData that defaults to EventData() in nearly every logging call. The logging calls return
 * void, so steps that belong together, such as showing and closing a store screen, can only be
 * matched by passing the same ids, names or scenes again. The class declares no data members, so
 * the priority table that the setters fill and the getters read is held outside the class
 * definition. Priorities are keyed by event name and have to be set again after
 * ResetEventPriorities.
 */
#pragma once

#include "Vorn.Runtime/Analytics/EventData.h"
#include "Vorn.Runtime/Analytics/EventPriority.h"
#include "Vorn.Runtime/Analytics/EventSetting.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace Vorn
{
// The facade's analytics family: the one place where game code logs analytics events, sets the
// screen and user properties, reports levels, currency flows and store-screen steps, and passes
// messages and exceptions to crash reporting. It keeps the per-event priority table, builds a few
// events of its own and hands the standard ones to the analytics hub. The facade class takes
// these as its own members (VornSDK::LogEvent ...).
class VornSDKAnalytics
{
public:
    // Events and priorities.
    static void LogEvent(const std::string& eventName, const EventData& data = EventData(),
                         std::optional<EventSetting> setting = std::nullopt,
                         EventPriority priority = EventPriority::Unknown);
    // Takes the name alone and returns by value, so changing the result leaves the table as it
    // was; an entry is changed through SetEventPriority.
    static EventPriority GetEventPriority(const std::string& eventName);
    // Has its own name because C++ cannot overload on return type alone. Keep it in step with
    // GetEventPriority, so that one name never yields two different priorities.
    static int GetEventPriorityInt(const std::string& eventName);
    // Gives one priority to several names in a call. Pass a std::vector<std::string> spelled out
    // or held in a variable: a bare brace list of one or two string literals can also construct a
    // std::string, which leaves the compiler unable to choose between the two overloads.
    static void SetEventPriority(EventPriority priority, const std::vector<std::string>& eventNames);
    // A plain string literal selects this overload, since a const char pointer converts to
    // std::string but not to a vector.
    static void SetEventPriority(EventPriority priority, const std::string& eventName);
    // Has no parameters, so the caller has no say in which events it covers or which priority they
    // get.
    static void SetSDKEventPriority();

    // Screen, identity and user properties.
    static void SetScreen(const std::string& screen, const std::string& extra);
    // Both arguments are strings, so a swapped key and value still compile. An int variable does
    // not convert to std::string; format numbers first, for example with std::to_string.
    static void SetUserProperty(const std::string& key, const std::string& value);
    static void SetUID(const std::string& uid);
    // SetBLevel has the same signature but is a separate entry point, so the compiler will not
    // notice if one is called in place of the other. The same goes for SetUserBPlay and SetBPlay.
    static void SetUserBLevel(int bLevel);
    static void SetUserBPlay(int bPlay);
    // Read side of SetBLevel. It returns a copy, so a caller that keeps the number will not see
    // later changes.
    static int BLevel();
    static void SetBLevel(int bLevel);
    static int BPlay();
    static void SetBPlay(int bPlay);
    // Amounts are plain int. A 64-bit total has to be range-checked before the call: with a 32-bit
    // int, 3,000,000,000 would arrive as -1,294,967,296.
    static void SetUserCoin(int value);
    static void SetUserNonIapCoin(int value);
    static void SetUserIapCoin(int value);
    static void SetUserExp(int value);
    static void SetUserHp(int value);
    static void SetUserGrade(int value);
    // Numbers convert to bool silently, so passing a purchase count compiles: 0 becomes false,
    // while 1 and 3 both become true.
    static void SetUserIsIAP(bool isIap);
    // The status is free text, not an enum, so the compiler cannot catch a misspelled value.
    static void SetATTStatus(const std::string& status);
    // Accepts no values, so whatever it reports must already be in place when it is called.
    static void ReportBasicUserProperties();
    static std::string GetVornExperimentGroupId();

    // Levels.
    static void LogLevelStart(int levelId, const std::string& startType, const std::string& levelType,
                              const std::string& levelName, const std::string& itemId, bool isReplay,
                              const EventData& extra = EventData());
    // Leaves out the startType and isReplay that LogLevelStart takes; here the choice of method
    // says how play resumed. The three strings run levelType, levelName, itemId, and a mix-up
    // between them compiles.
    static void LogLevelContinue(int levelId, const std::string& levelType, const std::string& levelName,
                                 const std::string& itemId, const EventData& extra = EventData());
    static void LogLevelReplay(int levelId, const std::string& levelType, const std::string& levelName,
                               const std::string& itemId, const EventData& extra = EventData());
    // In step and score, std::nullopt means no value was given, which differs from 0. Optional
    // arguments fill from the left, so a score without a step needs a placeholder: after a
    // duration of 95, write std::nullopt, 300. Writing only 300 would record it as the step.
    static void LogLevelEnd(int levelId, const std::string& result, const std::string& levelType,
                            const std::string& levelName, const std::string& itemId, int duration,
                            std::optional<int> step = std::nullopt, std::optional<int> score = std::nullopt,
                            const EventData& extra = EventData());
    // Takes no result string, because the method name itself states the outcome. LogLevelFailExit
    // and LogLevelFailTimeout share this parameter list, so picking the wrong one of the three
    // compiles and only shows in the logged data.
    static void LogLevelFail(int levelId, const std::string& levelType, const std::string& levelName,
                             const std::string& itemId, int duration, std::optional<int> step = std::nullopt,
                             std::optional<int> score = std::nullopt, const EventData& extra = EventData());
    static void LogLevelFailExit(int levelId, const std::string& levelType, const std::string& levelName,
                                 const std::string& itemId, int duration,
                                 std::optional<int> step = std::nullopt,
                                 std::optional<int> score = std::nullopt,
                                 const EventData& extra = EventData());
    // The int duration carries no unit in its type. A std::chrono value will not convert by
    // itself; cast it to the unit used for the other level calls and pass its count().
    static void LogLevelFailTimeout(int levelId, const std::string& levelType, const std::string& levelName,
                                    const std::string& itemId, int duration,
                                    std::optional<int> step = std::nullopt,
                                    std::optional<int> score = std::nullopt,
                                    const EventData& extra = EventData());
    // The order differs from LogLevelEnd: type and name come first, the level is third and the
    // result fourth. There is no itemId, step or score, so those have to travel in extra.
    static void LogLevelFirstEnd(const std::string& levelType, const std::string& levelName, int level,
                                 const std::string& result, int duration,
                                 const EventData& extra = EventData());
    // The only number taken is bPlay; no level id or name is passed, so a caller that wants the
    // level on the event adds it to extra.
    static void LogLevelEndSuccess(int bPlay, const EventData& extra = EventData());
    // The first argument is the player's level, not the levelId used by the start and end calls.
    // Both are int, so a mix-up compiles.
    static void LogLevelUp(int playerLevel, const std::string& characterName,
                           const EventData& extra = EventData());
    static void LogAchievement(const std::string& achievementId, const EventData& extra = EventData());

    // Store screen.
    static void LogIAPImp(const std::string& scene, const EventData& extra = EventData());
    static void LogIAPClose(const std::string& scene, const EventData& extra = EventData());
    // basePlan and offerId are required strings, not optionals. For a product without them pass an
    // empty string, never a null char pointer, since constructing a std::string from null is
    // undefined behaviour.
    static void LogIAPClick(const std::string& scene, const std::string& productId,
                            const std::string& basePlan, const std::string& offerId,
                            const EventData& extra = EventData());

    // Currency.
    static void LogEarnVirtualCurrency(const std::string& currencyName, int value, int balance,
                                       const std::string& category, const std::string& itemName,
                                       const std::string& levelName, const std::string& scene,
                                       const EventData& extra = EventData());
    // Mirrors LogEarnVirtualCurrency parameter for parameter, so the direction of the flow comes
    // from the method chosen. value and balance are neighbouring ints; swapping them compiles.
    static void LogSpendVirtualCurrency(const std::string& currencyName, int value, int balance,
                                        const std::string& category, const std::string& itemName,
                                        const std::string& levelName, const std::string& scene,
                                        const EventData& extra = EventData());
    // Drops category and itemName from the general earn call, as the method name already states
    // the source.
    static void LogEarnVirtualCurrencyByFirstOpen(const std::string& currencyName, int value, int balance,
                                                  const std::string& levelName, const std::string& scene,
                                                  const EventData& extra = EventData());
    static void LogEarnVirtualCurrencyBySellItem(const std::string& currencyName, int value, int balance,
                                                 const std::string& itemName, const std::string& levelName,
                                                 const std::string& scene,
                                                 const EventData& extra = EventData());
    // props tells three cases apart: std::nullopt for no list, an empty vector for a list without
    // entries, and a filled one. Passing a vector variable builds a temporary optional that holds
    // a copy for the length of the call.
    static void
    LogEarnVirtualCurrencyAndProps(const std::string& currencyName, int value, int balance,
                                   const std::string& category, const std::string& itemName,
                                   const std::string& levelName, const std::string& scene,
                                   const std::optional<std::vector<std::string>>& props = std::nullopt,
                                   const EventData& extra = EventData());
    // To supply extra without props, write std::nullopt in the sixth place. Empty braces there
    // also mean no value, not an empty list.
    static void
    LogEarnVirtualCurrencyBySign(const std::string& currencyName, int value, int balance,
                                 const std::string& levelName, const std::string& scene,
                                 const std::optional<std::vector<std::string>>& props = std::nullopt,
                                 const EventData& extra = EventData());
    static void
    LogEarnVirtualCurrencyByIAP(const std::string& currencyName, int value, int balance,
                                const std::string& levelName, const std::string& scene,
                                const std::optional<std::vector<std::string>>& props = std::nullopt,
                                const EventData& extra = EventData());
    static void
    LogEarnVirtualCurrencyByAds(const std::string& currencyName, int value, int balance,
                                const std::string& levelName, const std::string& scene,
                                const std::optional<std::vector<std::string>>& props = std::nullopt,
                                const EventData& extra = EventData());
    // Has the same parameters as LogEarnVirtualCurrencyByAds, so only the method name keeps the
    // two ad sources apart.
    static void
    LogEarnVirtualCurrencyByPaidAds(const std::string& currencyName, int value, int balance,
                                    const std::string& levelName, const std::string& scene,
                                    const std::optional<std::vector<std::string>>& props = std::nullopt,
                                    const EventData& extra = EventData());
    static void
    LogEarnVirtualCurrencyByLevelComplete(const std::string& currencyName, int value, int balance,
                                          const std::string& levelName, const std::string& scene,
                                          const std::optional<std::vector<std::string>>& props = std::nullopt,
                                          const EventData& extra = EventData());
    static void
    LogEarnVirtualCurrencyByLottery(const std::string& currencyName, int value, int balance,
                                    const std::string& levelName, const std::string& scene,
                                    const std::optional<std::vector<std::string>>& props = std::nullopt,
                                    const EventData& extra = EventData());
    // Names two currencies, the earned one first and the spent one second, but has a single value
    // and balance pair. Figures for the other currency need extra.
    static void LogEarnVirtualCurrencyByIGC(const std::string& currencyName,
                                            const std::string& spendCurrencyName, int value, int balance,
                                            const std::string& levelName, const std::string& scene,
                                            const EventData& extra = EventData());
    // Here scene comes before value, and levelName follows balance, unlike the currency calls that
    // end in levelName, scene. Copying an argument list from one of those misplaces the strings.
    static void LogEarnPropByProp(const std::string& propName, const std::string& otherName,
                                  const std::string& scene, int value, int balance,
                                  const std::string& levelName, const EventData& extra = EventData());
    static void LogSpendVirtualCurrencyAsBoost(const std::string& currencyName, int value, int balance,
                                               const std::string& itemName, const std::string& levelName,
                                               const std::string& scene,
                                               const EventData& extra = EventData());
    static void LogSpendVirtualCurrencyWithProp(const std::string& currencyName, const std::string& prop,
                                                int value, int balance, const std::string& levelName,
                                                const std::string& scene,
                                                const EventData& extra = EventData());
    // props has no default because required parameters follow it, so a caller without a list must
    // write std::nullopt. A single name goes to LogSpendVirtualCurrencyWithProp instead, as a
    // string does not convert to this type.
    static void LogSpendVirtualCurrencyWithProps(const std::string& currencyName,
                                                 const std::optional<std::vector<std::string>>& props,
                                                 int value, int balance, const std::string& levelName,
                                                 const std::string& scene,
                                                 const EventData& extra = EventData());
    static void LogSpendVirtualCurrencyWithBundle(const std::string& currencyName, const std::string& bundle,
                                                  int value, int balance, const std::string& levelName,
                                                  const std::string& scene,
                                                  const EventData& extra = EventData());
    static void LogSpendVirtualCurrencyWithBundles(const std::string& currencyName,
                                                   const std::optional<std::vector<std::string>>& bundles,
                                                   int value, int balance, const std::string& levelName,
                                                   const std::string& scene,
                                                   const EventData& extra = EventData());
    // extraCategory is a required string, whereas extra, right after it, is the optional event
    // data.
    static void LogSpendPropWithProp(const std::string& propName, const std::string& otherName, int value,
                                     int balance, const std::string& levelName, const std::string& scene,
                                     const std::string& extraCategory, const EventData& extra = EventData());

    // Facade-built events.
    static void LogAttReguideImp(const std::string& type, int showTimes, int installDays,
                                 const EventData& extra = EventData());
    static void LogAttReguideClick(const std::string& type, const std::string& action, int showTimes,
                                   int installDays, const EventData& extra = EventData());
    // Repeats the type and action of LogAttReguideClick and adds the result. Nothing is handed
    // over from the click call, so pass the same two values again to keep the events comparable.
    static void LogAttReguideResult(const std::string& type, const std::string& action,
                                    const std::string& result, int showTimes, int installDays,
                                    const EventData& extra = EventData());
    static void LogTutorialBegin(const EventData& extra = EventData());
    static void LogTutorialImp(int step, const EventData& extra = EventData());
    // Use the step number that was given to LogTutorialImp: if step 2 was shown, its click is
    // logged with 2.
    static void LogTutorialNextClick(int step, const EventData& extra = EventData());
    static void LogTutorialComplete(const EventData& extra = EventData());
    // Carries no step, so the point at which the tutorial was closed is recorded only if the
    // caller puts it in extra.
    static void LogTutorialClose(const EventData& extra = EventData());
    static void LogNotiPermImp(int requestTimes, int showTimes, int deniedTimes,
                               const std::string& promptTrigger, const std::string& style,
                               const std::string& scene, const EventData& extra = EventData());
    // result sits after the three counters and before promptTrigger. The counters keep the order
    // request, show, denied used by LogNotiPermImp.
    static void LogNotiPermResult(int requestTimes, int showTimes, int deniedTimes, const std::string& result,
                                  const std::string& promptTrigger, const std::string& style,
                                  const std::string& scene, const EventData& extra = EventData());
    static void LogNotiPermRationaleImp(const std::string& pageName, const std::string& scene,
                                        const EventData& extra = EventData());
    // result comes first here, ahead of pageName, while LogNotiPermRationaleImp starts with
    // pageName.
    static void LogNotiPermRationaleResult(const std::string& result, const std::string& pageName,
                                           const std::string& scene, const EventData& extra = EventData());
    // The amount and both ends of the change are separate arguments, so the caller must capture
    // hpBefore before updating the points.
    static void LogHpPoints(const std::string& scene, int hp, int hpBefore, int hpAfter,
                            const EventData& extra = EventData());

    // Crash reporting and audit.
    static void CrashLog(const std::string& message);
    static void CrashLogException(const std::string& message);
    // Takes the exception by const reference, which keeps its dynamic type and its own what()
    // text. Catch by reference before passing it on; catching std::exception by value would
    // already have sliced it.
    static void CrashException(const std::exception& exception);
    static void CrashSetCustomKeys(const std::string& key, const std::string& value);
    static void Report(const std::string& message);
    static void ReportException(const std::string& message);
    // Chosen for std::exception and types derived from it, such as std::runtime_error; a
    // std::string goes to the other overload.
    static void ReportException(const std::exception& exception);
    // Takes no event name, and data has no default, so the caller always has to supply the
    // content.
    static void LogDevAudit(const EventData& data);

    // Empties the priority table (tests, a new session).
    static void ResetEventPriorities();
};
} // namespace Vorn
