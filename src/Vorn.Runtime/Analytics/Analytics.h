/*
 * Offers the whole program one set of static calls for analytics, so no caller holds an instance
 * and the state behind the calls is shared by all of them. Control starts with Init; the
 * completion calls then report that a service has started, and Reset leads back to the state
 * before Init. Data enters either as a ready event through TrackEvent or as plain values through
 * the typed methods for levels, currency, store and revenue, some of which take an EventData for
 * extra fields. The enums give numbers to currency categories and level results, while the report
 * methods take both as text.
 */
#pragma once

#include "Platform/Analytics/IAttribution.h"
#include "Vorn.Runtime/Analytics/AnalyticsNames.h"
#include "Vorn.Runtime/Analytics/EventData.h"
#include "Vorn.Runtime/Analytics/IAPOrderInfo.h"
#include "Vorn.Runtime/Analytics/ITrackingEvent.h"
#include "Vorn.Runtime/Settings/VornServicesConfig.h"

#include <exception>
#include <optional>
#include <set>
#include <string>

namespace Vorn
{
// Forward declarations are enough here because the signatures use these types only through
// pointers. Code that calls a method on a driver or builds the level event must include the full
// definition itself.
class AbstractEventDriver;
class LevelEndSuccessEvent;

// EarnVirtualCurrency and SpendVirtualCurrency take the category as a string, so a caller holding
// this enum converts it with GetCategoryString first. The type is scoped, so a member does not
// turn into its number without a cast.
enum class CurrencyCategory : int32_t
{
    Reward = 0,
    IapBuy = 1,
    Igc = 2,
    Props = 3,
    Bonus = 4,
    Behavior = 5,
    Others = 6,
};

// LogLevelEnd and LevelFirstEnd take the result as text, and this scoped enum does not convert to
// a string by itself. Passing a member to them directly does not compile.
enum class ELevelResult : int32_t
{
    success = 0,
    fail = 1,
    timeout = 2,
    exit = 3,
    replay = 4,
};

// The one entry for every analytics event and user property of the system. It owns one driver
// per service (own agent, cloud analytics, attribution, social-network kit), routes each event to
// the drivers its routing enables, and switches each driver from keeping to delivering when its
// service has started. No failure of a driver or service reaches the caller.
class Analytics : public AnalyticsNames
{
public:
    static constexpr const char* TAG = "[YOT][VA]";
    static constexpr const char* USD = "USD";
    static constexpr const char* IAPStoreCategory = "Store";
    static constexpr const char* IAPTypeProduct = "product";
    static constexpr const char* IAPTypeSubscription = "subscription";
    static constexpr const char* IAPPlatform = "google_play";
    // These two ints are the values that SetTchFbMode(int) accepts, so the pair and that check
    // have to change together.
    static constexpr int TCH_FB_MODE_001 = 1;
    static constexpr int TCH_FB_MODE_02 = 2;
    static constexpr double TCH_001_VALUE = 0.01;
    static constexpr double TCH_02_VALUE = 0.2;
    static constexpr double TCH_001_PROTECTED_Value = 5.0;
    static constexpr double _reportSuccessInterval = 120.0;
    static constexpr const char* KEY_VORN_ANALYTICS_EXP = "vorn_analytics_exp";

    // The user properties the properties manager handles; the hub itself never consults it.
    static const std::set<std::string>& PredefinedMidWareProperties();

    // Start-up and readiness.
    static void Init();
    static bool IsInitialized();
    static void OnFirebaseInitCompleted();
    // The Firebase id is an argument here, so the caller must have obtained it before it starts
    // this service.
    static void InitVornAnalyticService(const std::string& firebaseId, const std::string& vornSDKVersion);
    static void OnFBInitComplete();
    static void OnAdjustInitComplete();
    static void ShouldFlushVornEvents();
    static bool IsFirebaseReady();
    static bool IsVornAnalyticsReady();
    static bool IsDebug();
    static bool EnableDebugAnalytics();
    static void SetEnableDebugAnalytics(bool enable);

    // Events and properties.
    static void TrackEvent(TrackingEventPtr trackingEvent);
    static void SetUserProperty(const std::string& key, const std::string& value);
    static void SetCurrentScreen(const std::string& screenName, const std::string& className);
    static void SetFirebaseUserId(const std::string& uid);
    static void ReportEventSuccessRate();
    static TchFbModeEnum TchFbMode();
    // Values other than 1 and 2 are ignored.
    static void SetTchFbMode(int mode);
    // Going through the int overload applies the same range check to both forms: an enum value of
    // 1 or 2 is taken, a cast-in 3 is ignored. The cast also selects the overload; passing mode on
    // unchanged would call this method again without end.
    static void SetTchFbMode(TchFbModeEnum mode) { SetTchFbMode(static_cast<int>(mode)); }

    // Predefined user properties.
    static void SetUid(const std::string& uid);
    static void SetBLevel(int level);
    static void SetBPlay(int play);
    static void SetAnalyticsExperimentGroup(const std::string& group);
    static void SetSignUpMethod(const std::string& method);
    static void SetDeviceId(const std::string& id);
    static void SetFirstOpenTime(const std::string& time);
    // The parameter is a real bool, unlike the text setters around it. A string literal converts
    // to bool as a non-null pointer, so SetIsIapUser("false") would compile and pass true.
    static void SetIsIapUser(bool isIapUser);
    static void SetNetworkStatus(const std::string& status);
    static void SetAdjustDeviceId(const std::string& id);
    static void SetAndroidId(const std::string& id);
    static void SetAttStatus(const std::string& status);
    static void SetNotiPerm(const std::string& status);
    static void SetGoogleAdId(const std::string& id);
    static void SetIDFV(const std::string& id);
    static void SetIDFA(const std::string& id);
    static void SetUserCreatedTime(const std::string& timestamp);

    // Crash reporting and attribution tokens.
    static void LogCrashlytics(const std::string& msg, bool isException);
    // Taking the exception by const reference keeps its dynamic type, so what() answers with the
    // text of the derived class. There is no isException flag to pass, unlike in the text
    // overload.
    static void LogCrashlytics(const std::exception& ex);
    // The optional separates "no token for this event" from a token that is present. Callers must
    // test it before reading the value; the same holds for CreateAdjustEvent.
    static std::optional<std::string> GetAdjustEventToken(const std::string& eventName);
    static std::optional<Platform::AttributionEvent> CreateAdjustEvent(const std::string& eventName);

    // Standard events: levels.
    static void LevelUp(int level, const std::string& character, const EventData& extra = EventData());
    // The default EventData is a new temporary for each call and lives only until the calling
    // expression ends. An implementation that needs the extra fields later must copy them and not
    // keep the reference.
    static void UnlockAchievement(const std::string& achievementId, const EventData& extra = EventData());
    static void LogLevelStart(int level, const std::string& levelName, const std::string& levelType,
                              const std::string& itemId, const std::string& startType, bool isReplay,
                              const EventData& extra = EventData());
    // The result comes before levelName here, while LevelFirstEnd takes type, name, level and then
    // result. Neighbouring strings can be swapped without a compile error, so check the order at
    // each call. An empty step or score means that no value was given, which differs from a value
    // of 0.
    static void LogLevelEnd(int level, const std::string& result, const std::string& levelName,
                            const std::string& levelType, const std::string& itemId, int duration,
                            std::optional<int> step, std::optional<int> score,
                            const EventData& extra = EventData());
    static void LevelFirstEnd(const std::string& levelType, const std::string& levelName, int level,
                              const std::string& result, int duration, const EventData& extra = EventData());
    // The event is shared and const: the callee may hold on to it after the caller lets go, but
    // cannot change it through this pointer.
    static void TrackLevelEndSuccessEvent(std::shared_ptr<const LevelEndSuccessEvent> levelEndSuccess);

    // Currency.
    static std::string GetCategoryString(CurrencyCategory category);
    // The parameter list is the same as that of SpendVirtualCurrency, so the choice of method
    // alone tells gain from cost. value and balance are both int and adjacent, and swapping them
    // compiles.
    static void EarnVirtualCurrency(const std::string& currencyName, int value, int balance,
                                    const std::string& category, const std::string& itemName,
                                    const std::string& levelName, const std::string& scene,
                                    const EventData& extra = EventData());
    static void SpendVirtualCurrency(const std::string& currencyName, int value, int balance,
                                     const std::string& category, const std::string& itemName,
                                     const std::string& levelName, const std::string& scene,
                                     const EventData& extra = EventData());

    // Store.
    static void IAPImp(const std::string& scene, const EventData& extra = EventData());
    static void IAPClose(const std::string& scene, const EventData& extra = EventData());
    static void IAPClick(const std::string& scene, const std::string& productId,
                         const std::string& basePlanId, const std::string& offerId,
                         const EventData& extra = EventData());
    static void IAPRetTrue(const std::string& scene, const std::string& productId, double value,
                           const std::string& currency, const std::string& orderId, const std::string& type,
                           bool isFree, const std::string& offerId);
    static void IAPRetFalse(const std::string& itemCategory, const std::string& productId,
                            const std::string& failReason);
    static void FirstIAP(const std::string& itemName, double value, const std::string& currency);
    static void ProductIAP(const std::string& productName, const std::string& itemName, double value,
                           const std::string& currency);

    // Purchase revenue.
    static void ReportIAPSuccessEvent(const IAPOrderInfo* order, double usdPrice, bool isTest);
    // This method and SubPurchase have the same parameters and ask for neither an order type nor a
    // currency. IAPPurchaseReport takes both explicitly, along with the event name.
    static void IAPPurchase(double value, const std::string& productId, const std::string& orderId,
                            const std::string& orderDate, const std::string& purchaseToken,
                            const std::string& receipt, bool isSandbox);
    static void SubPurchase(double value, const std::string& productId, const std::string& orderId,
                            const std::string& orderDate, const std::string& purchaseToken,
                            const std::string& receipt, bool isSandbox);
    static void IAPPurchaseReport(const std::string& eventName, double value, const std::string& productId,
                                  const std::string& orderId, const std::string& orderType,
                                  const std::string& orderDate, const std::string& purchaseToken,
                                  const std::string& receipt, bool isSandbox, const std::string& currency);
    static void Tch001IAPRev(double value, const std::string& productId, const std::string& orderId,
                             const std::string& orderType, const std::string& payDate, bool isTest);
    static void Tch02IAPRev(double value, const std::string& productId, const std::string& orderId,
                            const std::string& orderType, const std::string& payDate, bool isTest);

    // Ad revenue.
    static void Tch001ADRev(double value, const std::string& mediationName);
    static void Tch02ADRev(double value, const std::string& mediationName);
    // The sandbox state is text here, while the Tch001IAPRev and Tch02IAPRev calls take a bool
    // isTest, so a caller must turn the flag into a string first. The platform stands before the
    // value; TchAdAbnormalEvent has them the other way round.
    static void TchRevenueEvent(const std::string& eventName, const std::string& platform, double value,
                                const std::string& productId, const std::string& orderId,
                                const std::string& orderType, const std::string& timestamp,
                                const std::string& sandbox, const std::string& currency);
    static void TchAdAbnormalEvent(double value, const std::string& platform);
    static void FBPurchase(double revenue, const std::string& currency, const std::string& type,
                           const std::string& platform);

    // Audits.
    static void LogDevAudit(const EventData& data);

    // The drivers, for the facade's start-up and the developer panel; null before Init.
    static AbstractEventDriver* VornEventDriver();
    // The accessors return raw pointers that hand over no ownership. Do not keep one across Reset,
    // because that call drops the drivers.
    static AbstractEventDriver* FirebaseEventDriver();
    static AbstractEventDriver* AdjustEventDriver();
    static AbstractEventDriver* FBEventDriver();

    // Drops the drivers and every flag: the state before Init (tests, a new session).
    static void Reset();
};
} // namespace Vorn
