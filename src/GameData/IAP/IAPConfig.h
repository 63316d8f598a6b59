#pragma once

#include "GameData/IAP/IAPProduct.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The game's product table: the packaged asset "IAPConfig" (Resources/IAPConfig.json), rows in
// store order. Bought flags are one preference per product, keyed by its name. Main thread.
class IAPConfig
{
public:
    std::vector<IAPProduct> Products;

    // The asset, loaded on first use and again whenever the held one is missing; null (logged)
    // when it cannot be read.
    static IAPConfig* Instance();
    // Drops the held table (tests).
    static void Unload();
    // Nothing (logged) for a text that is not the table; rows without a name are skipped.
    static std::optional<IAPConfig> Parse(std::string_view json);

    // The first row whose Android or iOS id is id; null when none.
    const IAPProduct* GetProduct(const std::string& id) const;
    bool HasBuyedProduct(const std::string& id) const { return HasBuyedProduct(GetProduct(id)); }
    static bool HasBuyedProduct(const IAPProduct* product);
    static void SetBuyedProduct(const IAPProduct* product);
    static void SetBuyedProduct(const std::string& productName);
    // Every row's flag cleared (developer menu).
    void CheatClearBuyedProduct() const;
};
