#pragma once

#include "Platform/Billing/StoreTypes.h"
#include "Vorn.Runtime/IAP/ProductSetting.h"

#include <optional>
#include <string>

namespace Vorn
{
// One configured product joined with the store's record of it, once the store has reported the
// product available.
class ProductInfo
{
public:
    explicit ProductInfo(ProductSetting setting) : _setting(std::move(setting)) {}

    const ProductSetting& Setting() const { return _setting; }
    const std::optional<Platform::StoreProduct>& Product() const { return _product; }
    void SetProduct(std::optional<Platform::StoreProduct> product) { _product = std::move(product); }

    const std::string& Name() const { return _setting.ProductName; }
    // The store product's id when one is held, else the configured Google Play id.
    std::string Id() const;
    // The store's local price when known, else the configured one.
    double Price() const;
    // The store's currency code, else "$".
    std::string CurrencyCode() const;
    // The store's price text, else the currency code and the configured price ("$4.99").
    std::string LocalizedPriceString() const;
    const std::string& Category() const { return _setting.Category; }
    // "subscription" or "product".
    std::string Type() const;
    bool IsFree() const { return _setting.IsFree; }

    // A price as the store's default number text shows it: 4.99, 5, 0.5.
    static std::string PriceText(double price);

private:
    ProductSetting _setting;
    std::optional<Platform::StoreProduct> _product;
};
} // namespace Vorn
