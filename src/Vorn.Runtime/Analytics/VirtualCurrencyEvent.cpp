#include "Vorn.Runtime/Analytics/VirtualCurrencyEvent.h"

#include <fmt/format.h>
#include <utility>

namespace Vorn
{
namespace
{
EventData CurrencyData(const std::string& currencyName, int value, int balance, const std::string& category,
                       const std::string& itemName, const std::string& levelName, const std::string& scene,
                       const EventData& extra)
{
    EventData data = EventData::object();
    data["virtual_currency_name"] = currencyName;
    data["value"] = value;
    data["balance"] = balance;
    data["level_name"] = levelName;
    data["item_name"] = itemName;
    data["item_category"] = category;
    if (!scene.empty())
        data["scene"] = scene;
    EventDataUtil::MergeInto(data, extra);
    return data;
}

EventSetting CurrencyRouting()
{
    EventSetting setting = EventSetting::GetFullSetting();
    setting.EnableAdjustAnalytics = false;
    return setting;
}
} // namespace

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

std::string VirtualCurrencyEvent::ToString() const
{
    return fmt::format("{} --- currencyName:{}  value:{}  category:{}  itemName:{}", EventName(),
                       _currencyName, _value, _category, _itemName);
}

EarnVirtualCurrencyEvent::EarnVirtualCurrencyEvent(std::string currencyName, int value, int balance,
                                                   std::string category, std::string itemName,
                                                   const std::string& levelName, const std::string& scene,
                                                   const EventData& extra)
    : VirtualCurrencyEvent("earn_virtual_currency", std::move(currencyName), value, balance,
                           std::move(category), std::move(itemName), levelName, scene, extra)
{
}

SpendVirtualCurrencyEvent::SpendVirtualCurrencyEvent(std::string currencyName, int value, int balance,
                                                     std::string category, std::string itemName,
                                                     const std::string& levelName, const std::string& scene,
                                                     const EventData& extra)
    : VirtualCurrencyEvent("spend_virtual_currency", std::move(currencyName), value, balance,
                           std::move(category), std::move(itemName), levelName, scene, extra)
{
}
} // namespace Vorn
