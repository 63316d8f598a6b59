#pragma once

#include "Vorn.Runtime/Analytics/TrackingCapabilities.h"
#include "Vorn.Runtime/Analytics/TrackingEvent.h"

#include <string>

namespace Vorn
{
// The analytics record of one completed purchase ("iap_purchase", "sub_purchase"), for cloud
// analytics, attribution and the own agent. The product token and the receipt travel only in the
// attribution record, never in the parameter map.
class IAPEvent : public TrackingEvent, public IAdjustIapEvent
{
public:
    IAPEvent(std::string eventName, double value, std::string productId, std::string orderId,
             std::string orderType, std::string orderDate, bool sandbox, std::string productToken,
             std::string receipt, std::string currency);

    AdjustIapEvent ToAdjustIapEvent() const override;
    static const char* GetPlatform() { return "google_play"; }

private:
    double _value;
    std::string _productId;
    std::string _orderId;
    std::string _orderType;
    std::string _orderDate;
    bool _sandbox;
    std::string _productToken;
    std::string _receipt;
    std::string _currency;
};
} // namespace Vorn
