/*
 * Provides the constructors shared by the ad records: each stores its arguments as members and
 * then fills the event map that analytics reads. Some values stay members only and never reach the
 * map, so adding a member does not by itself send it. The unit id travels as "item_name" in the
 * common, loaded and failed records, but as "ad_unit_name" in the impression, detail and paid
 * ones. A paid record can also produce the separate impression record that carries its revenue.
 */
#include "Vorn.Ads/Events/AdRecordBases.h"

#include "Vorn.Ads/Events/AdImpressionEvent.h"

#include <string>
#include <utility>

namespace Vorn::Ads
{
namespace
{
// The keys the detail and paid records share, in their order.
void PutRevenueKeys(EventData& data, double value, const std::string& currency, const std::string& adPlatform,
                    const std::string& adSource, const std::string& unitId, const std::string& adPlacement,
                    const std::string& creativeId, const std::string& placement)
{
    data["value"] = value;
    data["currency"] = currency;
    data["ad_platform"] = adPlatform;
    data["ad_source"] = adSource;
    data["ad_unit_name"] = unitId;
    data["ad_placement"] = adPlacement;
    data["ad_creative_id"] = creativeId;
    // Two placements travel side by side: this key holds the record's placement, while
    // "ad_placement" holds the separate ad placement value.
    data["item_category"] = placement;
}
} // namespace

AbstractAdCommonEvent::AbstractAdCommonEvent(std::string eventName, std::string unitId_,
                                             std::string placement_)
    : AdTrackingEvent(std::move(eventName)), unitId(std::move(unitId_)), placement(std::move(placement_))
{
    // The body reads the members, not the parameters with a trailing underscore, because those
    // have been moved from by now.
    _data["item_name"] = unitId;
    _data["item_category"] = placement;
}

AbstractAdLoadedEvent::AbstractAdLoadedEvent(std::string eventName, std::string unitId_,
                                             std::string placement_, int32_t duration_, std::string adSource_,
                                             std::string networkPlacement_, std::string waterfallName_)
    : AdTrackingEvent(std::move(eventName)), unitId(std::move(unitId_)), placement(std::move(placement_)),
      duration(duration_), adSource(std::move(adSource_)), networkPlacement(std::move(networkPlacement_)),
      waterfallName(std::move(waterfallName_))
{
    // Only unit, placement and duration enter the map; ad source, network placement and waterfall
    // name are readable from the object alone.
    _data["item_name"] = unitId;
    _data["item_category"] = placement;
    _data["duration"] = duration;
}

AbstractAdFailedEvent::AbstractAdFailedEvent(std::string eventName, std::string unitId_,
                                             std::string placement_, int32_t errorCode_, int32_t duration_,
                                             std::string waterfallName_)
    : AdTrackingEvent(std::move(eventName)), unitId(std::move(unitId_)), placement(std::move(placement_)),
      errorCode(errorCode_), duration(duration_), waterfallName(std::move(waterfallName_))
{
    _data["item_name"] = unitId;
    _data["item_category"] = placement;
    // Sent as text, so -5 becomes "-5", while the duration below stays a number. The waterfall
    // name is kept as a member only.
    _data["error_code"] = std::to_string(errorCode);
    _data["duration"] = duration;
}

AbstractAdImpEvent::AbstractAdImpEvent(std::string eventName, std::string unitId_, std::string adSource_,
                                       std::string adPlacement_, std::string creativeId_,
                                       std::string placement_, std::string adPlatform_)
    : AdTrackingEvent(std::move(eventName)), unitId(std::move(unitId_)), adSource(std::move(adSource_)),
      adPlacement(std::move(adPlacement_)), creativeId(std::move(creativeId_)),
      placement(std::move(placement_)), adPlatform(std::move(adPlatform_))
{
    // Carries neither value nor currency, and empty placements or creative ids are kept as empty
    // strings.
    _data["ad_platform"] = adPlatform;
    _data["ad_source"] = adSource;
    _data["ad_unit_name"] = unitId;
    _data["ad_placement"] = adPlacement;
    _data["ad_creative_id"] = creativeId;
    _data["item_category"] = placement;
}

AbstractAdDetailEvent::AbstractAdDetailEvent(std::string eventName, std::string unitId_,
                                             std::string currency_, double value_, std::string adSource_,
                                             std::string adPlacement_, std::string creativeId_,
                                             std::string placement_, std::string adPlatform_)
    : AdTrackingEvent(std::move(eventName)), unitId(std::move(unitId_)), currency(std::move(currency_)),
      value(value_), adSource(std::move(adSource_)), adPlacement(NotSetIfEmpty(std::move(adPlacement_))),
      creativeId(NotSetIfEmpty(std::move(creativeId_))), placement(NotSetIfEmpty(std::move(placement_))),
      adPlatform(std::move(adPlatform_))
{
    // Runs after the initialiser list has turned an empty ad placement, creative id or placement
    // into "not_set", so members and map agree.
    PutRevenueKeys(_data, value, currency, adPlatform, adSource, unitId, adPlacement, creativeId, placement);
}

AbstractAdCloseEvent::AbstractAdCloseEvent(std::string eventName, std::string unitId_, std::string placement_,
                                           int32_t duration_)
    : AdTrackingEvent(std::move(eventName)), unitId(std::move(unitId_)), placement(std::move(placement_)),
      duration(duration_)
{
    // The unit id is stored as a member but not sent: the map of a close record holds only
    // placement and duration.
    _data["item_category"] = placement;
    _data["duration"] = duration;
}

AbstractAdPaidEvent::AbstractAdPaidEvent(std::string eventName, std::string unitId_, std::string currency_,
                                         double value_, std::string adSource_, std::string adPlacement_,
                                         std::string creativeId_, std::string adFormat_,
                                         std::string placement_, std::string adPlatform_)
    : AdTrackingEvent(std::move(eventName)), unitId(std::move(unitId_)), currency(std::move(currency_)),
      value(value_), adSource(std::move(adSource_)), adPlacement(std::move(adPlacement_)),
      creativeId(std::move(creativeId_)), adFormat(std::move(adFormat_)), placement(std::move(placement_)),
      adPlatform(std::move(adPlatform_))
{
    // Same keys as the detail record, but empty texts stay empty here. The ad format is left out
    // of the map and kept for the impression copy.
    PutRevenueKeys(_data, value, currency, adPlatform, adSource, unitId, adPlacement, creativeId, placement);
}

// Creates a new record on each call and leaves this one unchanged. The placement sent as
// "item_category" is not passed on, whereas the ad format is. An empty ad placement stays "" in
// the paid record but becomes "not_set" in the copy, because the copy's constructor substitutes
// it.
std::shared_ptr<AdImpressionEvent> AbstractAdPaidEvent::ToAdImpressionEvent() const
{
    return std::make_shared<AdImpressionEvent>(unitId, currency, value, adSource, adPlacement, creativeId,
                                               adFormat, adPlatform);
}
} // namespace Vorn::Ads
