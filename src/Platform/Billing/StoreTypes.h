#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
enum class StoreProductType
{
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

// Why the store ended a purchase without it; the names are the store's own.
enum class PurchaseFailureReason
{
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
const char* ToString(PurchaseFailureReason reason);
std::optional<PurchaseFailureReason> PurchaseFailureReasonFromName(std::string_view name);

enum class InitializationFailureReason
{
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,
};
const char* ToString(InitializationFailureReason reason);

// The stores a product may carry its own id for.
inline constexpr const char* kGooglePlayStore = "GooglePlay";
inline constexpr const char* kAppleAppStore = "AppleAppStore";

struct ProductDefinition
{
    // The generic id the product is registered and looked up under.
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    // Store name -> the product's id in that store.
    std::map<std::string, std::string> storeIds;
};

// What the store is started with: the products and the account the purchases belong to.
struct ConfigurationBuilder
{
    std::vector<ProductDefinition> products;
    // The Google Play configuration's obfuscated account id.
    std::string obfuscatedAccountId;

    void AddProduct(std::string id, StoreProductType type, std::map<std::string, std::string> storeIds)
    {
        products.push_back({std::move(id), type, std::move(storeIds)});
    }
};

struct ProductMetadata
{
    double localizedPrice = 0.0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    std::string localizedTitle;
};

// The store's record of one product, as handed out (a copy: the store may change its own from
// another thread). A purchased product carries the purchase's receipt and transaction id.
struct StoreProduct
{
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::optional<ProductMetadata> metadata;
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionID;
    bool appleProductIsRestored = false;
};
} // namespace Platform
