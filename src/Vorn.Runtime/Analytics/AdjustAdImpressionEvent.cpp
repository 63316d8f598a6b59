/*
 * Holds the data of one ad impression and renders it in two ways: ToMap as a keyed object and
 * ToString as readable lines. The constructor settles the currency, so both forms show the same
 * one.
 */
#include "Vorn.Runtime/Analytics/AdjustAdImpressionEvent.h"

#include <fmt/format.h>
#include <utility>

namespace Vorn
{
// An empty currency becomes "USD"; any other text is kept unchecked. Each member is initialised
// from its own parameter alone, so moving one text cannot affect another member.
AdjustAdImpressionEvent::AdjustAdImpressionEvent(std::string eventName_, double value_,
                                                 std::string adPlatform_, std::string adSource_,
                                                 std::string adFormat_, std::string adUnitId_,
                                                 std::string adPlacement_, std::string adCreativeId_,
                                                 std::string currency_)
    : eventName(std::move(eventName_)), value(value_),
      currency(currency_.empty() ? std::string("USD") : std::move(currency_)),
      adPlatform(std::move(adPlatform_)), adSource(std::move(adSource_)), adFormat(std::move(adFormat_)),
      adUnitId(std::move(adUnitId_)), adPlacement(std::move(adPlacement_)),
      adCreativeId(std::move(adCreativeId_))
{
}

EventData AdjustAdImpressionEvent::ToMap() const
{
    // The event name is not in the map, so a reader must take it from the event itself. All eight
    // keys are written even when their text is empty.
    EventData map = EventData::object();
    // Stored as a number, not as text.
    map["value"] = value;
    map["currency"] = currency;
    map["adSource"] = adSource;
    map["adUnitId"] = adUnitId;
    map["adPlacement"] = adPlacement;
    map["adPlatform"] = adPlatform;
    map["adFormat"] = adFormat;
    map["adCreativeId"] = adCreativeId;
    return map;
}

std::string AdjustAdImpressionEvent::ToString() const
{
    // Values are inserted without escaping, so a text with a line break spreads over several
    // lines.
    return fmt::format("eventName:{}\nvalue: {}\ncurrency:{}\nadPlatform:{}\nadSource:{}\nadFormat:{}\n"
                       "adUnitId:{}\nadPlacement: {}\nadCreativeId:{}",
                       eventName, value, currency, adPlatform, adSource, adFormat, adUnitId, adPlacement,
                       adCreativeId);
}
} // namespace Vorn
