/*
 * Builds the "ad_impression" record, keeping each value both as a member and in the event map, and
 * converts it to the form the attribution service takes.
 */
#include "Vorn.Ads/Events/AdImpressionEvent.h"

#include <utility>

namespace Vorn::Ads
{
namespace
{
EventSetting ImpressionRouting()
{
    EventSetting setting = EventSetting::FirebaseAndVorn();
    // Starts from the shared Firebase and Vorn routing and changes only this local copy, adding
    // Adjust for this one event.
    setting.EnableAdjustAnalytics = true;
    return setting;
}
} // namespace

AdImpressionEvent::AdImpressionEvent(std::string unitId_, std::string currency_, double value_,
                                     std::string adSource_, std::string adPlacement_, std::string creativeId_,
                                     std::string adFormat_, std::string adPlatform_)
    : AdTrackingEvent(kEventName, ImpressionRouting(), EventPriority::Emergence), unitId(std::move(unitId_)),
      currency(std::move(currency_)), value(value_), adSource(std::move(adSource_)),
      adPlacement(NotSetIfEmpty(std::move(adPlacement_))), creativeId(NotSetIfEmpty(std::move(creativeId_))),
      adFormat(std::move(adFormat_)), adPlatform(std::move(adPlatform_))
{
    // Filled from the members, since the string parameters have been moved from; an empty
    // placement or creative id therefore already reads "not_set" here.
    _data["value"] = value;
    _data["currency"] = currency;
    _data["ad_platform"] = adPlatform;
    _data["ad_source"] = adSource;
    _data["ad_format"] = adFormat;
    _data["ad_unit_name"] = unitId;
    _data["ad_placement"] = adPlacement;
    _data["ad_creative_id"] = creativeId;
}

// Reads the members, not the map, so replacing the map through SetData does not change what this
// returns.
AdjustAdImpressionEvent AdImpressionEvent::ToAdjustAdImpressionEvent() const
{
    return AdjustAdImpressionEvent(_eventName, value, adPlatform, adSource, adFormat, unitId, adPlacement,
                                   creativeId, currency);
}
} // namespace Vorn::Ads
