#pragma once

#include <cstdint>
#include <string>

namespace Vorn
{
// One product of the settings' catalogue.
struct ProductSetting
{
    std::string ProductName;
    // Store product type: 0 consumable, 1 non-consumable, 2 subscription.
    int32_t Type = 0;
    // Also the generic id the product is registered under and the catalogue's key.
    std::string GooglePlayProductId;
    std::string AppStoreProductId;
    std::string Category = "Store";
    bool IsFree = false;
    // Used while the store's price is not known.
    double Price = 0.0;

    const std::string& ProductId() const { return GooglePlayProductId; }
};
} // namespace Vorn
