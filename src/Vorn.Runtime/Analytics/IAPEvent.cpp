/*
 * Holds one purchase in two shapes: the parameter map handed to the TrackingEvent base at
 * construction, and the AdjustIapEvent put together from the members on request.
 */
#include "Vorn.Runtime/Analytics/IAPEvent.h"

#include "Vorn.Runtime/Analytics/AnalyticsNames.h"

#include <utility>

namespace Vorn
{
namespace
{
EventData PurchaseData(double value, const std::string& currency, const std::string& productId,
                       const std::string& orderType, const std::string& orderId, const std::string& orderDate,
                       bool sandbox)
{
    EventData data = EventData::object();
    data[AnalyticsNames::SdkParam::Platform] = IAPEvent::GetPlatform();
    data[AnalyticsNames::Recommended::ParameterValue] = value;
    data[AnalyticsNames::Recommended::ParameterCurrency] = currency;
    data[AnalyticsNames::SdkParam::ProductId] = productId;
    data["order_type"] = orderType;
    data["order_id"] = orderId;
    data["trans_ts"] = orderDate;
    // Stored as text, so it prints as "true", whereas ValueText would print a JSON boolean as
    // "True".
    data["sandbox"] = sandbox ? "true" : "false";
    return data;
}

EventSetting PurchaseRouting()
{
    // All four switches are written out, though the last two repeat the defaults. The
    // social-network kit is left out because a purchase for it has its own event, FBPurchaseEvent.
    EventSetting setting;
    setting.EnableFirebaseAnalytics = true;
    setting.EnableAdjustAnalytics = true;
    setting.EnableFacebookAnalytics = false;
    setting.EnableVornAnalytics = true;
    return setting;
}
} // namespace

// The base is built first, so PurchaseData copies the strings into the map before the member
// initialisers move them away. Reading a parameter after that point would find a moved-from
// string.
IAPEvent::IAPEvent(std::string eventName, double value, std::string productId, std::string orderId,
                   std::string orderType, std::string orderDate, bool sandbox, std::string productToken,
                   std::string receipt, std::string currency)
    : TrackingEvent(std::move(eventName),
                    PurchaseData(value, currency, productId, orderType, orderId, orderDate, sandbox),
                    PurchaseRouting(), EventPriority::Emergence),
      _value(value), _productId(std::move(productId)), _orderId(std::move(orderId)),
      _orderType(std::move(orderType)), _orderDate(std::move(orderDate)), _sandbox(sandbox),
      _productToken(std::move(productToken)), _receipt(std::move(receipt)), _currency(std::move(currency))
{
}

AdjustIapEvent IAPEvent::ToAdjustIapEvent() const
{
    // The arguments are matched by position, and their order differs from this class's
    // constructor: the date comes before the order id and type. Most are strings, so the compiler
    // would not notice a swap.
    return AdjustIapEvent(EventName(), _value, _productId, _orderDate, _orderId, _orderType, GetPlatform(),
                          _productToken, _receipt, _currency);
}
} // namespace Vorn
