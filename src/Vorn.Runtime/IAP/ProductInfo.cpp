/*
 * Answers for a product's id, price and currency from the store's record when one is held and
 * filled in, and otherwise falls back to the configured setting or a dollar sign.
 */
#include "Vorn.Runtime/IAP/ProductInfo.h"

#include <fmt/format.h>

namespace Vorn
{
std::string ProductInfo::Id() const
{
    if (_product && !_product->definition.id.empty())
        return _product->definition.id;
    return _setting.GooglePlayProductId;
}

double ProductInfo::Price() const
{
    return _product && _product->metadata ? _product->metadata->localizedPrice : _setting.Price;
}

std::string ProductInfo::CurrencyCode() const
{
    if (_product && _product->metadata && !_product->metadata->isoCurrencyCode.empty())
        return _product->metadata->isoCurrencyCode;
    return "$";
}

std::string ProductInfo::LocalizedPriceString() const
{
    if (_product && _product->metadata && !_product->metadata->localizedPriceString.empty())
        return _product->metadata->localizedPriceString;
    // The currency code may still come from the store: with code "USD", no price text and a
    // configured 4.99, this gives "USD4.99".
    return CurrencyCode() + PriceText(_setting.Price);
}

std::string ProductInfo::Type() const
{
    return _setting.Type == 2 ? "subscription" : "product";
}

std::string ProductInfo::PriceText(double price)
{
    // The shortest text that reads back as the same number.
    return fmt::format("{}", price);
}
} // namespace Vorn
