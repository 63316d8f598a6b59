// The hub's ready-made events: levels, currency, store, purchase and ad revenue, audits.
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Analytics/AnalyticsEnvironment.h"
#include "Vorn.Runtime/Analytics/AnalyticsNames.h"
#include "Vorn.Runtime/Analytics/FBPurchaseEvent.h"
#include "Vorn.Runtime/Analytics/IAPEvent.h"
#include "Vorn.Runtime/Analytics/LevelEndSuccessEvent.h"
#include "Vorn.Runtime/Analytics/TchRevenueEvent.h"
#include "Vorn.Runtime/Analytics/VirtualCurrencyEvent.h"
#include "Vorn.Runtime/Log/Log.h"

#include <algorithm>

namespace Vorn
{
namespace
{
// Shared exit for the events below that are built as plain key/value data. It joins the built data
// with the caller's extra fields, wraps both in a TrackingEvent and hands it to TrackEvent, which
// does the initialization and debug checks. Nothing is validated here.
void Track(std::string name, const EventData& built, const EventData& extra, EventSetting setting,
           EventPriority priority = EventPriority::Default)
{
    // The setting travels inside the event, and TrackEvent reads it back to pick the drivers, so a
    // helper that needs a narrower audience has to pass its own setting here.
    Analytics::TrackEvent(
        TrackingEvent::Create(std::move(name), EventDataUtil::Merge(built, extra), setting, priority));
}

// Used when an event has no reason to narrow its audience. Callers without extra fields rely on
// the default empty EventData, so Merge is still called with two arguments.
void TrackAllFour(std::string name, const EventData& built, const EventData& extra = EventData())
{
    Track(std::move(name), built, extra, EventSetting::GetFullSetting());
}

// Starts from the full setting and clears a single flag on the local copy, so TrackEvent skips the
// Facebook driver for events sent with it.
EventSetting AllButSocial()
{
    EventSetting setting = EventSetting::GetFullSetting();
    setting.EnableFacebookAnalytics = false;
    return setting;
}

// Starts the data of the store events with the scene under the item category key. The result is
// returned by value, so IAPClick, IAPRetTrue and IAPRetFalse can add their own fields to it.
EventData ItemCategory(const std::string& scene)
{
    EventData data = EventData::object();
    data[AnalyticsNames::Recommended::ParameterItemCategory] = scene;
    return data;
}
} // namespace

// Level and character are written even when the character is empty; extra fields are merged in
// afterwards by Track.
void Analytics::LevelUp(int level, const std::string& character, const EventData& extra)
{
    EventData data = EventData::object();
    data[AnalyticsNames::Recommended::ParameterLevel] = level;
    data[AnalyticsNames::Recommended::ParameterCharacter] = character;
    TrackAllFour(AnalyticsNames::Recommended::EventLevelUp, data, extra);
}

void Analytics::UnlockAchievement(const std::string& achievementId, const EventData& extra)
{
    EventData data = EventData::object();
    data[AnalyticsNames::Recommended::ParameterAchievementId] = achievementId;
    TrackAllFour(AnalyticsNames::Recommended::EventUnlockAchievement, data, extra);
}

// The level type is sent under the item category key, the same key that the store events use for
// their scene. Reports that group by this key must therefore look at the event name too.
void Analytics::LogLevelStart(int level, const std::string& levelName, const std::string& levelType,
                              const std::string& itemId, const std::string& startType, bool isReplay,
                              const EventData& extra)
{
    EventData data = EventData::object();
    data[AnalyticsNames::Recommended::ParameterLevel] = level;
    data[AnalyticsNames::Recommended::ParameterLevelName] = levelName;
    data[AnalyticsNames::Recommended::ParameterItemCategory] = levelType;
    data[AnalyticsNames::SdkParam::StartType] = startType;
    // Sent as text, not as a JSON boolean, so the value has the same form as the success field of
    // LogLevelEnd.
    data[AnalyticsNames::SdkParam::Replay] = isReplay ? "true" : "false";
    // An empty item id leaves the key out altogether, so a missing key means that no item was
    // given.
    if (!itemId.empty())
        data[AnalyticsNames::Recommended::ParameterItemId] = itemId;
    TrackAllFour(AnalyticsNames::Recommended::EventLevelStart, data, extra);
}

// Reports the end of one level attempt. Success is derived from the result text, while step, score
// and item id appear only when the caller supplies them.
void Analytics::LogLevelEnd(int level, const std::string& result, const std::string& levelName,
                            const std::string& levelType, const std::string& itemId, int duration,
                            std::optional<int> step, std::optional<int> score, const EventData& extra)
{
    EventData data = EventData::object();
    data[AnalyticsNames::Recommended::ParameterLevel] = level;
    data[AnalyticsNames::Recommended::ParameterLevelName] = levelName;
    data[AnalyticsNames::Recommended::ParameterItemCategory] = levelType;
    // Only the exact, case-sensitive text "success" counts as success. For example, "fail" and
    // "Success" both give "false", while the raw text is still kept in the result field below.
    data[AnalyticsNames::Recommended::ParameterSuccess] = result == "success" ? "true" : "false";
    data[AnalyticsNames::SdkParam::Result] = result;
    data[AnalyticsNames::SdkParam::Duration] = duration;
    if (!itemId.empty())
        data[AnalyticsNames::Recommended::ParameterItemId] = itemId;
    // Step and score are optionals so that zero stays distinct from absent: a score of 0 is sent
    // as 0, while an unset score adds no key.
    if (step)
        data[AnalyticsNames::SdkParam::Step] = *step;
    if (score)
        data[AnalyticsNames::Recommended::ParameterScore] = *score;
    TrackAllFour(AnalyticsNames::Recommended::EventLevelEnd, data, extra);
}

// Separate event for the first end of a level. Nothing here checks that it really is the first, so
// the caller must keep that record and call this once per level.
void Analytics::LevelFirstEnd(const std::string& levelType, const std::string& levelName, int level,
                              const std::string& result, int duration, const EventData& extra)
{
    EventData data = EventData::object();
    data[AnalyticsNames::Recommended::ParameterItemCategory] = levelType;
    data[AnalyticsNames::Recommended::ParameterLevelName] = levelName;
    data[AnalyticsNames::Recommended::ParameterLevel] = level;
    // Success is the number 1 or 0 in this event, while LogLevelEnd writes the text "true" or
    // "false". A query that spans both events has to handle both forms.
    data[AnalyticsNames::Recommended::ParameterSuccess] = result == "success" ? 1 : 0;
    data[AnalyticsNames::SdkParam::Result] = result;
    data[AnalyticsNames::SdkParam::Duration] = duration;
    TrackAllFour(AnalyticsNames::SdkEvent::LevelFirstEnd, data, extra);
}

// Forwards the event only up to a configured level, which limits how many different level events
// are sent. A null pointer is ignored.
void Analytics::TrackLevelEndSuccessEvent(std::shared_ptr<const LevelEndSuccessEvent> levelEndSuccess)
{
    if (!levelEndSuccess)
        return;
    // The limit itself is included: with a limit of 50, level 50 is tracked and level 51 is
    // dropped without a log line.
    if (levelEndSuccess->Level() > AnalyticsEnvironment::LevelEndSuccessNum())
        return;
    // Moving the pointer comes last because both checks above still read the event through it.
    TrackEvent(std::move(levelEndSuccess));
}

// Maps the enum to the text expected by the category parameter of the two currency calls below.
// These strings end up in the reported data, so changing one splits the history of that category.
std::string Analytics::GetCategoryString(CurrencyCategory category)
{
    switch (category)
    {
    case CurrencyCategory::Reward:
        return "reward";
    case CurrencyCategory::IapBuy:
        return "iap_buy";
    case CurrencyCategory::Igc:
        return "igc";
    case CurrencyCategory::Props:
        return "props";
    case CurrencyCategory::Bonus:
        return "bonus";
    case CurrencyCategory::Behavior:
        return "behavior";
    // Shares the final return with values outside the enum, so a bad cast gives "others" too. With
    // no default label, compilers that warn about unhandled enumerators can point out a newly
    // added one.
    case CurrencyCategory::Others:
        break;
    }
    return "others";
}

// The event object takes over all fields, including the extra ones, instead of going through
// Track. It is created as a shared pointer because TrackEvent may hand the same instance to
// several drivers.
void Analytics::EarnVirtualCurrency(const std::string& currencyName, int value, int balance,
                                    const std::string& category, const std::string& itemName,
                                    const std::string& levelName, const std::string& scene,
                                    const EventData& extra)
{
    TrackEvent(std::make_shared<EarnVirtualCurrencyEvent>(currencyName, value, balance, category, itemName,
                                                          levelName, scene, extra));
}

// Mirror of EarnVirtualCurrency with the same parameter order; the direction is carried by the
// event type alone, so value is passed on without any sign change.
void Analytics::SpendVirtualCurrency(const std::string& currencyName, int value, int balance,
                                     const std::string& category, const std::string& itemName,
                                     const std::string& levelName, const std::string& scene,
                                     const EventData& extra)
{
    TrackEvent(std::make_shared<SpendVirtualCurrencyEvent>(currencyName, value, balance, category, itemName,
                                                           levelName, scene, extra));
}

void Analytics::IAPImp(const std::string& scene, const EventData& extra)
{
    TrackAllFour(AnalyticsNames::SdkEvent::IAPImp, ItemCategory(scene), extra);
}

void Analytics::IAPClose(const std::string& scene, const EventData& extra)
{
    TrackAllFour(AnalyticsNames::SdkEvent::IAPClose, ItemCategory(scene), extra);
}

void Analytics::IAPClick(const std::string& scene, const std::string& productId,
                         const std::string& basePlanId, const std::string& offerId, const EventData& extra)
{
    // The plan and offer are appended only when both are present. With product "gems", plan
    // "monthly" and offer "trial" the name is "gems:monthly:trial"; if either the plan or the
    // offer is empty it stays "gems".
    const std::string product =
        !basePlanId.empty() && !offerId.empty() ? productId + ":" + basePlanId + ":" + offerId : productId;
    EventData data = ItemCategory(scene);
    data[AnalyticsNames::Recommended::ParameterItemName] = product;
    data[AnalyticsNames::SdkParam::ProductId] = product;
    TrackAllFour(AnalyticsNames::SdkEvent::IAPClick, data, extra);
}

// Reports a completed purchase in the price and currency given by the caller.
// ReportIAPSuccessEvent passes the amount the user paid in their own currency, not the dollar
// price.
void Analytics::IAPRetTrue(const std::string& scene, const std::string& productId, double value,
                           const std::string& currency, const std::string& orderId, const std::string& type,
                           bool isFree, const std::string& offerId)
{
    EventData data = ItemCategory(scene);
    data[AnalyticsNames::Recommended::ParameterItemName] = productId;
    data[AnalyticsNames::SdkParam::ProductId] = productId;
    data[AnalyticsNames::Recommended::ParameterValue] = value;
    data[AnalyticsNames::Recommended::ParameterCurrency] = currency;
    data["order_id"] = orderId;
    data["type"] = type;
    // The free flag is sent as the text "1" or "0", unlike the "true" and "false" used for other
    // flags in this group.
    data["isfree"] = isFree ? "1" : "0";
    if (!offerId.empty())
        data["basePlan"] = offerId;
    // Facebook is left out here; in the order flow it is given the sale through FBPurchase, called
    // a few steps earlier with the dollar value.
    Track(AnalyticsNames::SdkEvent::IAPRetTrue, data, EventData(), AllButSocial());
}

// The failure reason takes the place of a result code and is passed on unchanged, so callers
// should keep to a small set of reasons if they want to group by it.
void Analytics::IAPRetFalse(const std::string& itemCategory, const std::string& productId,
                            const std::string& failReason)
{
    EventData data = ItemCategory(itemCategory);
    data[AnalyticsNames::Recommended::ParameterItemName] = productId;
    data[AnalyticsNames::SdkParam::ProductId] = productId;
    data[AnalyticsNames::SdkParam::Result] = failReason;
    TrackAllFour(AnalyticsNames::SdkEvent::IAPRetFalse, data);
}

void Analytics::FirstIAP(const std::string& itemName, double value, const std::string& currency)
{
    EventData data = EventData::object();
    data[AnalyticsNames::Recommended::ParameterItemName] = itemName;
    data[AnalyticsNames::Recommended::ParameterValue] = value;
    data[AnalyticsNames::Recommended::ParameterCurrency] = currency;
    TrackAllFour(AnalyticsNames::SdkEvent::FirstIAP, data);
}

void Analytics::ProductIAP(const std::string& productName, const std::string& itemName, double value,
                           const std::string& currency)
{
    // Dots in the product name are replaced in a local copy before it becomes part of the event
    // name: "com.game.gems" gives "iap_com_game_gems". The item name parameter keeps its original
    // form.
    std::string name = productName;
    std::replace(name.begin(), name.end(), '.', '_');
    EventData data = EventData::object();
    data[AnalyticsNames::Recommended::ParameterItemName] = itemName;
    data[AnalyticsNames::Recommended::ParameterValue] = value;
    data[AnalyticsNames::Recommended::ParameterCurrency] = currency;
    TrackAllFour("iap_" + name, data);
}

// Fans one paid order out into the revenue events, the Facebook purchase, the purchase or
// subscription report and the store result. It keeps no record of orders already reported, so the
// caller must call it once per order or the revenue is counted again.
void Analytics::ReportIAPSuccessEvent(const IAPOrderInfo* order, double usdPrice, bool isTest)
{
    if (!order)
        return;
    // A zero price stops the whole fan-out for real orders, while a test order continues so that
    // the flow can be tried without a payment.
    if (usdPrice == 0.0 && !isTest)
    {
        Log::I("", "[SDK] --- Pruchase value is 0, skip report orders");
        return;
    }
    // Read once, because the order type text, the choice of report and the type sent to IAPRetTrue
    // must all agree on it.
    const bool subscription = order->IsSubscription();
    const std::string orderType = subscription ? "SUB" : "IAP";
    Tch001IAPRev(usdPrice, order->productId, order->orderId, orderType, order->payDate, isTest);
    Tch02IAPRev(usdPrice, order->productId, order->orderId, orderType, order->payDate, isTest);
    // Sent for every order that gets this far, whatever TchFbMode says; that mode only chooses
    // between the two ad revenue paths.
    FBPurchase(usdPrice, USD, "iap", IAPPlatform);
    if (subscription)
        SubPurchase(usdPrice, order->productId, order->orderId, order->payDate, order->purchaseToken,
                    order->receipt, isTest);
    else
        IAPPurchase(usdPrice, order->productId, order->orderId, order->payDate, order->purchaseToken,
                    order->receipt, isTest);
    // This last event uses the local price and currency, while the four above it use dollars. An
    // order worth 4.99 USD and paid as 4.59 EUR is reported as 4.99 in those and as 4.59 EUR here.
    IAPRetTrue(order->scene, order->productId, order->payPrice, order->userCurrency, order->orderId,
               subscription ? IAPTypeSubscription : IAPTypeProduct, order->isFree, order->offerId);
}

// Fixes the event name, the "IAP" order type and the USD currency, so value must already be in
// dollars. SubPurchase does the same with its own name and "SUB".
void Analytics::IAPPurchase(double value, const std::string& productId, const std::string& orderId,
                            const std::string& orderDate, const std::string& purchaseToken,
                            const std::string& receipt, bool isSandbox)
{
    IAPPurchaseReport(AnalyticsNames::SdkEvent::IAPPurchase, value, productId, orderId, "IAP", orderDate,
                      purchaseToken, receipt, isSandbox, USD);
}

void Analytics::SubPurchase(double value, const std::string& productId, const std::string& orderId,
                            const std::string& orderDate, const std::string& purchaseToken,
                            const std::string& receipt, bool isSandbox)
{
    IAPPurchaseReport(AnalyticsNames::SdkEvent::SubPurchase, value, productId, orderId, "SUB", orderDate,
                      purchaseToken, receipt, isSandbox, USD);
}

// Common builder of both order reports. Parameter order differs from the IAPEvent constructor,
// which takes the sandbox flag before the purchase token and receipt, so keep the two lists apart
// when adding a field.
void Analytics::IAPPurchaseReport(const std::string& eventName, double value, const std::string& productId,
                                  const std::string& orderId, const std::string& orderType,
                                  const std::string& orderDate, const std::string& purchaseToken,
                                  const std::string& receipt, bool isSandbox, const std::string& currency)
{
    TrackEvent(std::make_shared<IAPEvent>(eventName, value, productId, orderId, orderType, orderDate,
                                          isSandbox, purchaseToken, receipt, currency));
}

// The IAP variants send the revenue event alone. The Facebook purchase for an order is made once
// by ReportIAPSuccessEvent, so adding it here would count the order twice.
void Analytics::Tch001IAPRev(double value, const std::string& productId, const std::string& orderId,
                             const std::string& orderType, const std::string& payDate, bool isTest)
{
    TchRevenueEvent(AnalyticsNames::SdkEvent::TchAdRevRoas001, IAPPlatform, value, productId, orderId,
                    orderType, payDate, isTest ? "true" : "false", USD);
}

void Analytics::Tch02IAPRev(double value, const std::string& productId, const std::string& orderId,
                            const std::string& orderType, const std::string& payDate, bool isTest)
{
    TchRevenueEvent(AnalyticsNames::SdkEvent::TchAdRevRoas02, IAPPlatform, value, productId, orderId,
                    orderType, payDate, isTest ? "true" : "false", USD);
}

// Reports ad revenue in dollars after a plausibility cap, and adds a Facebook purchase when this
// path is the selected one.
void Analytics::Tch001ADRev(double value, const std::string& mediationName)
{
    // A value above the cap goes to the audit event instead and returns, so it reaches neither the
    // revenue event nor Facebook. A value equal to the cap is still reported as revenue.
    if (value > TCH_001_PROTECTED_Value)
    {
        TchAdAbnormalEvent(value, mediationName);
        return;
    }
    TchRevenueEvent(AnalyticsNames::SdkEvent::TchAdRevRoas001, mediationName, value, "", "", "", "", "", USD);
    // Tch02ADRev makes the same test for the other mode. When both are called, at most one of them
    // sends the Facebook purchase, so the selected mode decides whose value Facebook receives.
    if (TchFbMode() == TchFbModeEnum::Mode001)
    {
        Log::I("", "{0} --- Report Tch AdRev 001: {1}", TAG, value);
        FBPurchase(value, USD, "ads", mediationName);
    }
}

void Analytics::Tch02ADRev(double value, const std::string& mediationName)
{
    TchRevenueEvent(AnalyticsNames::SdkEvent::TchAdRevRoas02, mediationName, value, "", "", "", "", "", USD);
    if (TchFbMode() == TchFbModeEnum::Mode02)
    {
        Log::I("", "{0} --- Report Tch AdRev 02: {1}", TAG, value);
        FBPurchase(value, USD, "ads", mediationName);
    }
}

void Analytics::TchRevenueEvent(const std::string& eventName, const std::string& platform, double value,
                                const std::string& productId, const std::string& orderId,
                                const std::string& orderType, const std::string& timestamp,
                                const std::string& sandbox, const std::string& currency)
{
    // The namespace is required: inside Analytics the plain name means this member function, which
    // hides the event class of the same name.
    TrackEvent(std::make_shared<Vorn::TchRevenueEvent>(eventName, platform, value, productId, orderId,
                                                       orderType, timestamp, sandbox, currency));
}

void Analytics::TchAdAbnormalEvent(double value, const std::string& platform)
{
    EventData data = EventData::object();
    // All audits share one event name, so the category is what tells an abnormal ad value apart
    // from other audit data.
    data[AnalyticsNames::Recommended::ParameterItemCategory] =
        AnalyticsNames::SdkEvent::TchAdRevValueAbnormal;
    data[AnalyticsNames::Recommended::ParameterAdPlatform] = platform;
    data[AnalyticsNames::Recommended::ParameterCurrency] = USD;
    data[AnalyticsNames::Recommended::ParameterValue] = value;
    LogDevAudit(data);
}

void Analytics::FBPurchase(double revenue, const std::string& currency, const std::string& type,
                           const std::string& platform)
{
    TrackEvent(std::make_shared<FBPurchaseEvent>(revenue, currency, type, platform));
}

// Sends diagnostic data to Firebase and Vorn only, with the country and network state added at the
// moment of the call.
void Analytics::LogDevAudit(const EventData& data)
{
    // Works on a copy, so the caller's data stays unchanged. Data that is null or not an object is
    // replaced by an empty object, because the two fields below are written by key.
    EventData built = data.is_object() ? data : EventData::object();
    // Assigned after the copy, so a "country" or "network" key supplied by the caller is
    // overwritten.
    built["country"] = AnalyticsEnvironment::CountryCode();
    built["network"] = AnalyticsEnvironment::InternetReachability();
    Track(AnalyticsNames::SdkEvent::DevAudit, built, EventData(), EventSetting::FirebaseAndVorn());
}
} // namespace Vorn
