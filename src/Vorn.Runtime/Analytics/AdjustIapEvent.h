#pragma once

#include "Vorn.Runtime/Analytics/EventData.h"

#include <string>

namespace Vorn
{
// The attribution service's record of one completed purchase.
class AdjustIapEvent
{
public:
    AdjustIapEvent(std::string eventName, double value, std::string productId, std::string transTs,
                   std::string orderId, std::string orderType, std::string platform,
                   std::string purchaseToken, std::string receipt, std::string currency);

    std::string eventName;
    double value = 0.0;
    std::string currency; // "USD" when empty
    std::string platform; // "google_play" when empty
    std::string productId;
    std::string orderId;
    std::string orderType; // "IAP" when empty
    std::string transTs;
    std::string purchaseToken;
    std::string receipt;

    // Keys "platform", "value", "currency", "product_id", "order_type", "order_id", "trans_ts",
    // "receipt", "purchase_token".
    EventData ToMap() const;
    // One field per line. The purchase token and the receipt are proof of purchase: they are
    // shown as present or absent, never in the clear.
    std::string ToString() const;
};
} // namespace Vorn
