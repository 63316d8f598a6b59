#pragma once

#include "Platform/CloudStore/CloudUser.h"
#include "Vorn.Runtime/RemoteConfig/RemoteDefaults.h"

#include <functional>
#include <optional>

namespace Vorn
{
class ProductInfo;
}

namespace VornFramework
{
// What the game service needs of the game data above it, installed by App at start-up: the
// game's remote defaults, the remote-config hook, the player-record sync after a cloud sign-in
// and the player's best level. A hook that is not installed answers with nothing.
class GameServiceHooks
{
public:
    struct Hooks
    {
        std::function<Vorn::RemoteDefaults()> defaultRemoteData;
        std::function<void()> onRemoteFetchSuccess;
        std::function<void(const std::optional<Platform::CloudUser>&)> syncPlayerData;
        std::function<int()> bestLevel;
    };

    static void Install(Hooks hooks);
    static const Hooks& Get();

    // What a purchase changes in the game: the product table taken when purchases start, a
    // completed purchase credited (money paid, rewards or the ad-free pass, payer and bought
    // flags), the ad-free pass given back by a restore, and the failure toast.
    struct PurchaseHooks
    {
        std::function<void()> takeProductTable;
        std::function<void(const Vorn::ProductInfo&)> creditPurchase;
        std::function<void()> applyAdFree;
        std::function<void()> showBuyFailTip;
    };
    static void InstallPurchases(PurchaseHooks hooks);
    static const PurchaseHooks& Purchases();
};
} // namespace VornFramework
