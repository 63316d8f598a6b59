/*
 * Turns an earned or spent amount into a tracking event. The base constructor builds the data map
 * and the routing and hands both to TrackingEvent, then keeps its own copies of the currency,
 * amount, category and item for the typed accessors. The earn and spend classes differ here only
 * in the event name they pass down.
 */
#include "Vorn.Runtime/Analytics/VirtualCurrencyEvent.h"

#include "Vorn.Runtime/Analytics/AnalyticsNames.h"

#include <fmt/format.h>
#include <utility>

namespace Vorn
{
namespace
{
// Unlike the scene, the level name, item name and category are written even when empty, so those
// keys are present in every event built here.
EventData CurrencyData(const std::string& currencyName, int value, int balance, const std::string& category,
                       const std::string& itemName, const std::string& levelName, const std::string& scene,
                       const EventData& extra)
{
    EventData data = EventData::object();
    data[AnalyticsNames::Recommended::ParameterVirtualCurrencyName] = currencyName;
    data[AnalyticsNames::Recommended::ParameterValue] = value;
    data[AnalyticsNames::SdkParam::Balance] = balance;
    data[AnalyticsNames::Recommended::ParameterLevelName] = levelName;
    data[AnalyticsNames::Recommended::ParameterItemName] = itemName;
    data[AnalyticsNames::Recommended::ParameterItemCategory] = category;
    if (!scene.empty())
        data[AnalyticsNames::SdkParam::Scene] = scene;
    // The caller's extra entries are merged last, once the standard keys are in place.
    EventDataUtil::MergeInto(data, extra);
    return data;
}

// Starts from the full routing and switches off Adjust alone; the other destinations stay as
// GetFullSetting() gives them.
EventSetting CurrencyRouting()
{
    EventSetting setting = EventSetting::GetFullSetting();
    setting.EnableAdjustAnalytics = false;
    return setting;
}
} // namespace

// Base classes are initialised before members, so CurrencyData reads currencyName, category and
// itemName while they are still intact, and only then are they moved into the members. Moving them
// in the base's argument list would risk sending empty strings.
VirtualCurrencyEvent::VirtualCurrencyEvent(std::string eventName, std::string currencyName, int value,
                                           int balance, std::string category, std::string itemName,
                                           const std::string& levelName, const std::string& scene,
                                           const EventData& extra)
    : TrackingEvent(std::move(eventName),
                    CurrencyData(currencyName, value, balance, category, itemName, levelName, scene, extra),
                    CurrencyRouting(), EventPriority::Default),
      _currencyName(std::move(currencyName)), _value(value), _category(std::move(category)),
      _itemName(std::move(itemName))
{
}

// Shows a short summary in place of the base's full dump: balance, level, scene and extra entries
// are not in it. An event named "x" for 50 gold begins "x --- currencyName:gold  value:50".
std::string VirtualCurrencyEvent::ToString() const
{
    return fmt::format("{} --- currencyName:{}  value:{}  category:{}  itemName:{}", EventName(),
                       _currencyName, _value, _category, _itemName);
}

EarnVirtualCurrencyEvent::EarnVirtualCurrencyEvent(std::string currencyName, int value, int balance,
                                                   std::string category, std::string itemName,
                                                   const std::string& levelName, const std::string& scene,
                                                   const EventData& extra)
    : VirtualCurrencyEvent(AnalyticsNames::Recommended::EventEarnVirtualCurrency, std::move(currencyName),
                           value, balance, std::move(category), std::move(itemName), levelName, scene, extra)
{
}

SpendVirtualCurrencyEvent::SpendVirtualCurrencyEvent(std::string currencyName, int value, int balance,
                                                     std::string category, std::string itemName,
                                                     const std::string& levelName, const std::string& scene,
                                                     const EventData& extra)
    : VirtualCurrencyEvent(AnalyticsNames::Recommended::EventSpendVirtualCurrency, std::move(currencyName),
                           value, balance, std::move(category), std::move(itemName), levelName, scene, extra)
{
}
} // namespace Vorn
