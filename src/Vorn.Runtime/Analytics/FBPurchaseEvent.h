#pragma once

#include "Vorn.Runtime/Analytics/TrackingCapabilities.h"
#include "Vorn.Runtime/Analytics/TrackingEvent.h"

#include <string>

namespace Vorn
{
// "Purchase" for the social-network kit only, which reports it as a purchase.
class FBPurchaseEvent : public TrackingEvent, public IFBPurchaseEvent
{
public:
    FBPurchaseEvent(double revenue, std::string currency, std::string contentId, const std::string& platform);

    float Value() const override { return static_cast<float>(_revenue); }
    std::string Currency() const override { return _currency; }
    const std::string& ContentId() const { return _contentId; }

private:
    double _revenue;
    std::string _currency;
    std::string _contentId;
};
} // namespace Vorn
