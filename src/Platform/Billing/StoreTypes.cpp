/*
 * Turns the store's failure reasons into names and, for purchases, names back into reasons.
 */
#include "Platform/Billing/StoreTypes.h"

#include <array>

namespace Platform
{
namespace
{
// Indexed by the enum's numeric value, so the order must match PurchaseFailureReason:
// UserCancelled is 4, and its name sits at index 4.
constexpr std::array<const char*, 8> kFailureNames = {
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
} // namespace

const char* ToString(PurchaseFailureReason reason)
{
    auto index = static_cast<size_t>(reason);
    return index < kFailureNames.size() ? kFailureNames[index] : "Unknown";
}

// The match is exact and case-sensitive: "Unknown" gives the Unknown reason, while "usercancelled"
// gives nullopt.
std::optional<PurchaseFailureReason> PurchaseFailureReasonFromName(std::string_view name)
{
    for (size_t i = 0; i < kFailureNames.size(); ++i)
        if (name == kFailureNames[i])
            return static_cast<PurchaseFailureReason>(i);
    return std::nullopt;
}

const char* ToString(InitializationFailureReason reason)
{
    switch (reason)
    {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    return "Unknown";
}
} // namespace Platform
