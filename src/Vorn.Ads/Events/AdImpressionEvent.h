#pragma once

#include "Vorn.Ads/Events/AdTrackingEvent.h"
#include "Vorn.Runtime/Analytics/TrackingCapabilities.h"

#include <string>

namespace Vorn::Ads
{
// "ad_impression": the revenue of one impression as every revenue-minded service reads it,
// copied from a paid record. Goes to the attribution service too, at top priority. An empty ad
// placement or creative id is "not_set". Its map may be replaced.
class AdImpressionEvent : public AdTrackingEvent, public IAdImpressionEvent, public IAdjustAdImpressionEvent
{
public:
    static constexpr const char* kEventName = "ad_impression";

    AdImpressionEvent(std::string unitId, std::string currency, double value, std::string adSource,
                      std::string adPlacement, std::string creativeId, std::string adFormat,
                      std::string adPlatform);

    void SetData(EventData data) { _data = std::move(data); }
    AdjustAdImpressionEvent ToAdjustAdImpressionEvent() const override;

    std::string unitId;
    std::string currency;
    double value = 0.0;
    std::string adSource;
    std::string adPlacement;
    std::string creativeId;
    std::string adFormat;
    std::string adPlatform;
};
} // namespace Vorn::Ads
