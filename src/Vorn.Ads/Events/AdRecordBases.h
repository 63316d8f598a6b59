#pragma once

#include "Vorn.Ads/Events/AdTrackingEvent.h"
#include "Vorn.Runtime/Analytics/TrackingCapabilities.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vorn::Ads
{
class AdImpressionEvent;

// The shapes of the ad records. Each keeps its constructor inputs as public fields for the
// subscribers (the ad monitor shows some that are never sent); the parameter keys are put into
// the map in the order the services expect.

// "item_name" = unit id, "item_category" = placement.
class AbstractAdCommonEvent : public AdTrackingEvent
{
public:
    std::string unitId;
    std::string placement;

protected:
    AbstractAdCommonEvent(std::string eventName, std::string unitId, std::string placement);
};

// "item_name", "item_category", "duration"; source, network placement and waterfall are kept only.
class AbstractAdLoadedEvent : public AdTrackingEvent
{
public:
    std::string unitId;
    std::string placement;
    int32_t duration = 0;
    std::string adSource;
    std::string networkPlacement;
    std::string waterfallName;

protected:
    AbstractAdLoadedEvent(std::string eventName, std::string unitId, std::string placement, int32_t duration,
                          std::string adSource, std::string networkPlacement, std::string waterfallName);
};

// "item_name", "item_category", "error_code" (decimal text), "duration"; waterfall kept only.
class AbstractAdFailedEvent : public AdTrackingEvent
{
public:
    std::string unitId;
    std::string placement;
    int32_t errorCode = 0;
    int32_t duration = 0;
    std::string waterfallName;

protected:
    AbstractAdFailedEvent(std::string eventName, std::string unitId, std::string placement, int32_t errorCode,
                          int32_t duration, std::string waterfallName);
};

// "ad_platform", "ad_source", "ad_unit_name", "ad_placement", "ad_creative_id", "item_category",
// each as given.
class AbstractAdImpEvent : public AdTrackingEvent
{
public:
    std::string unitId;
    std::string adSource;
    std::string adPlacement;
    std::string creativeId;
    std::string placement;
    std::string adPlatform;

protected:
    AbstractAdImpEvent(std::string eventName, std::string unitId, std::string adSource,
                       std::string adPlacement, std::string creativeId, std::string placement,
                       std::string adPlatform);
};

// "value", "currency", "ad_platform", "ad_source", "ad_unit_name", "ad_placement",
// "ad_creative_id", "item_category"; an empty ad placement, creative id or placement is
// "not_set".
class AbstractAdDetailEvent : public AdTrackingEvent
{
public:
    std::string unitId;
    std::string currency;
    double value = 0.0;
    std::string adSource;
    std::string adPlacement;
    std::string creativeId;
    std::string placement;
    std::string adPlatform;

protected:
    AbstractAdDetailEvent(std::string eventName, std::string unitId, std::string currency, double value,
                          std::string adSource, std::string adPlacement, std::string creativeId,
                          std::string placement, std::string adPlatform);
};

// "item_category", "duration"; the unit id is kept only.
class AbstractAdCloseEvent : public AdTrackingEvent
{
public:
    std::string unitId;
    std::string placement;
    int32_t duration = 0;

protected:
    AbstractAdCloseEvent(std::string eventName, std::string unitId, std::string placement, int32_t duration);
};

// The revenue of one impression: the keys of the detail records, each as given; the ad format is
// kept only. Its map may be replaced.
class AbstractAdPaidEvent : public AdTrackingEvent, public IAdPaidEvent
{
public:
    std::string unitId;
    std::string currency;
    double value = 0.0;
    std::string adSource;
    std::string adPlacement;
    std::string creativeId;
    std::string adFormat;
    std::string placement;
    std::string adPlatform;

    void SetData(EventData data) { _data = std::move(data); }
    // The revenue record every paid record is copied into; the game's placement is not carried.
    std::shared_ptr<AdImpressionEvent> ToAdImpressionEvent() const;

protected:
    AbstractAdPaidEvent(std::string eventName, std::string unitId, std::string currency, double value,
                        std::string adSource, std::string adPlacement, std::string creativeId,
                        std::string adFormat, std::string placement, std::string adPlatform);
};
} // namespace Vorn::Ads
