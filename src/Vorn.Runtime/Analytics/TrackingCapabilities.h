#pragma once

#include "Vorn.Runtime/Analytics/AdjustAdImpressionEvent.h"
#include "Vorn.Runtime/Analytics/AdjustIapEvent.h"

#include <string>

namespace Vorn
{
// Capabilities an event may add to ITrackingEvent; the social-network and attribution drivers
// test for them when they deliver. Virtual bases, so that one event can be both a spent-credits
// and a purchase event with a single value.

class IFBEvent
{
public:
    virtual ~IFBEvent() = default;
    virtual float Value() const = 0;
};

class IFBSpentCreditsEvent : public virtual IFBEvent
{
public:
    virtual std::string ContentID() const = 0;
    virtual std::string ContentType() const = 0;
};

class IFBPurchaseEvent : public virtual IFBEvent
{
public:
    virtual std::string Currency() const = 0;
};

class IAdjustAdImpressionEvent
{
public:
    virtual ~IAdjustAdImpressionEvent() = default;
    virtual AdjustAdImpressionEvent ToAdjustAdImpressionEvent() const = 0;
};

class IAdjustIapEvent
{
public:
    virtual ~IAdjustIapEvent() = default;
    virtual AdjustIapEvent ToAdjustIapEvent() const = 0;
};

// Markers carried by the ad layer's impression and paid records.
class IAdImpressionEvent
{
public:
    virtual ~IAdImpressionEvent() = default;
};

class IAdPaidEvent
{
public:
    virtual ~IAdPaidEvent() = default;
};
} // namespace Vorn
