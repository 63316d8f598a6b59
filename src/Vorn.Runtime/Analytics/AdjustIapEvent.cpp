/*
 * Builds a purchase record whose empty currency, platform and order type are replaced once, in the
 * constructor, and offers it as a map for delivery and as text for logs. The two differ in what
 * they reveal: the map holds the purchase token and receipt in full, the text just their presence.
 */
#include "Vorn.Runtime/Analytics/AdjustIapEvent.h"

#include <fmt/format.h>
#include <utility>

namespace Vorn
{
namespace
{
// Takes the value by copy so that a non-empty one can be moved on.
std::string OrDefault(std::string value, const char* fallback)
{
    return value.empty() ? std::string(fallback) : std::move(value);
}

const char* Presence(const std::string& secret)
{
    return secret.empty() ? "" : "<set>";
}
} // namespace

// Defaults apply to empty text alone: currency "" becomes "USD", while "EUR" is kept. The
// remaining fields are stored as given, even when empty, and nothing is validated here.
AdjustIapEvent::AdjustIapEvent(std::string eventName_, double value_, std::string productId_,
                               std::string transTs_, std::string orderId_, std::string orderType_,
                               std::string platform_, std::string purchaseToken_, std::string receipt_,
                               std::string currency_)
    : eventName(std::move(eventName_)), value(value_), currency(OrDefault(std::move(currency_), "USD")),
      platform(OrDefault(std::move(platform_), "google_play")), productId(std::move(productId_)),
      orderId(std::move(orderId_)), orderType(OrDefault(std::move(orderType_), "IAP")),
      transTs(std::move(transTs_)), purchaseToken(std::move(purchaseToken_)), receipt(std::move(receipt_))
{
}

// Anything that shows or logs this map has to mask "receipt" and "purchase_token" first, as the
// record manager does.
EventData AdjustIapEvent::ToMap() const
{
    EventData map = EventData::object();
    map["platform"] = platform;
    map["value"] = value;
    map["currency"] = currency;
    map["product_id"] = productId;
    map["order_type"] = orderType;
    map["order_id"] = orderId;
    map["trans_ts"] = transTs;
    map["receipt"] = receipt;
    map["purchase_token"] = purchaseToken;
    return map;
}

std::string AdjustIapEvent::ToString() const
{
    return fmt::format("eventName:{}\nvalue: {}\ncurrency:{}\nplatform:{}\nproductId:{}\norderId:{}\n"
                       "orderType:{}\ntransTs: {}\npurchaseToken:{}\nreceipt:{}",
                       eventName, value, currency, platform, productId, orderId, orderType, transTs,
                       Presence(purchaseToken), Presence(receipt));
}
} // namespace Vorn
