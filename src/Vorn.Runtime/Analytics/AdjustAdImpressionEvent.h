#pragma once

#include "Vorn.Runtime/Analytics/EventData.h"

#include <string>

namespace Vorn
{
// The attribution service's record of one ad impression's revenue.
class AdjustAdImpressionEvent
{
public:
    AdjustAdImpressionEvent(std::string eventName, double value, std::string adPlatform, std::string adSource,
                            std::string adFormat, std::string adUnitId, std::string adPlacement,
                            std::string adCreativeId, std::string currency);

    std::string eventName;
    double value = 0.0;
    // "USD" when built with an empty currency.
    std::string currency;
    std::string adPlatform;
    std::string adSource;
    std::string adFormat;
    std::string adUnitId;
    std::string adPlacement;
    std::string adCreativeId;

    // Keys "value", "currency", "adSource", "adUnitId", "adPlacement", "adPlatform", "adFormat",
    // "adCreativeId".
    EventData ToMap() const;
    std::string ToString() const;
};
} // namespace Vorn
