#pragma once

namespace Vorn
{
class ProductInfo;
}

namespace VornFramework
{
// What a purchase changes in the game's own data, for the game service's purchase handlers:
// the money paid, the rewards of a consumable row or the ad-free pass, the payer and bought
// flags. Every change goes into the preference store before the purchase is committed, so that
// it reaches the disk in the same flush as the purchase's transaction mark. Main thread.
class GamePurchases
{
public:
    // Installs the game service's purchase hooks and the purchases base's pre-commit step.
    static void Install();

    static void TakeProductTable();
    static void CreditPurchase(const Vorn::ProductInfo& product);
    // The player's record without ads, the banner space freed and the SDK switched to ad-free.
    static void ApplyAdFree();
};
} // namespace VornFramework
