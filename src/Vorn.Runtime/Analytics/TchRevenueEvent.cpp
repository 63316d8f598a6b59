/*
 * Builds the revenue event in one step: the arguments become an event data map, which goes to the
 * TrackingEvent base with a fixed routing and the Emergence priority. Nothing is stored beyond
 * what the base keeps, so the map is the only place these values can be read back.
 */
#include "Vorn.Runtime/Analytics/TchRevenueEvent.h"

#include "Vorn.Runtime/Analytics/AnalyticsNames.h"

#include <utility>

namespace Vorn
{
namespace
{
// An empty string counts as not given, so its key is left out of the map instead of being sent
// blank.
void PutWhenSet(EventData& data, const char* key, const std::string& value)
{
    if (!value.empty())
        data[key] = value;
}

EventData RevenueData(const std::string& platform, double value, const std::string& productId,
                      const std::string& orderId, const std::string& orderType, const std::string& timestamp,
                      const std::string& sandbox, const std::string& currency)
{
    EventData data = EventData::object();
    // Platform, value and currency are written unconditionally, so an empty currency still appears
    // as an empty string, while an empty order id leaves no "order_id" key.
    data[AnalyticsNames::Recommended::ParameterAdPlatform] = platform;
    data[AnalyticsNames::Recommended::ParameterValue] = value;
    data[AnalyticsNames::Recommended::ParameterCurrency] = currency;
    PutWhenSet(data, "order_type", orderType);
    PutWhenSet(data, AnalyticsNames::SdkParam::ProductId, productId);
    PutWhenSet(data, "order_id", orderId);
    PutWhenSet(data, "trans_ts", timestamp);
    PutWhenSet(data, "sandbox", sandbox);
    return data;
}
} // namespace

TchRevenueEvent::TchRevenueEvent(std::string eventName, const std::string& platform, double value,
                                 const std::string& productId, const std::string& orderId,
                                 const std::string& orderType, const std::string& timestamp,
                                 const std::string& sandbox, const std::string& currency)
    : TrackingEvent(std::move(eventName),
                    RevenueData(platform, value, productId, orderId, orderType, timestamp, sandbox, currency),
                    EventSetting::FirebaseAndVorn(), EventPriority::Emergence)
{
}
} // namespace Vorn
