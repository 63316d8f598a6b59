#pragma once

#include <string>

namespace Vorn
{
// What the purchase revenue report reads from a confirmed store order.
struct IAPOrderInfo
{
    std::string productId;
    std::string orderId;
    // 1 marks a subscription.
    int orderType = 0;
    std::string payDate;
    double payPrice = 0.0;
    std::string userCurrency;
    std::string scene;
    bool isFree = false;
    std::string offerId;
    // The store's purchase token (Android) or receipt (iOS); "" when the order has none.
    std::string purchaseToken;
    std::string receipt;

    bool IsSubscription() const { return orderType == 1; }
};
} // namespace Vorn
