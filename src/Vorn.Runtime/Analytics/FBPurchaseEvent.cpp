/*
 * Assembles the purchase event for the social-network kit: parameter map, routing and priority go
 * to the TrackingEvent base, while revenue, currency and content id are also kept for the typed
 * getters.
 */
#include "Vorn.Runtime/Analytics/FBPurchaseEvent.h"

#include "Vorn.Runtime/Analytics/AnalyticsNames.h"

#include <utility>

namespace Vorn
{
namespace
{
EventData PurchaseData(double revenue, const std::string& currency, const std::string& contentId,
                       const std::string& platform)
{
    EventData data = EventData::object();
    data[AnalyticsNames::Recommended::ParameterAdPlatform] = platform;
    data[AnalyticsNames::Recommended::ParameterValue] = revenue;
    data[AnalyticsNames::Recommended::ParameterCurrency] = currency;
    if (!contentId.empty())
        data["content_id"] = contentId;
    return data;
}

EventSetting SocialOnly()
{
    // A default EventSetting has the own agent switched on, so it must be switched off here.
    EventSetting setting;
    setting.EnableFacebookAnalytics = true;
    setting.EnableVornAnalytics = false;
    return setting;
}
} // namespace

// The base is built before the members, so PurchaseData reads currency and contentId before they
// are moved from.
FBPurchaseEvent::FBPurchaseEvent(double revenue, std::string currency, std::string contentId,
                                 const std::string& platform)
    : TrackingEvent("Purchase", PurchaseData(revenue, currency, contentId, platform), SocialOnly(),
                    EventPriority::Emergence),
      _revenue(revenue), _currency(std::move(currency)), _contentId(std::move(contentId))
{
}
} // namespace Vorn
