/*
 * Holds the two sets of game hooks, each in a static created on first use, so reading before
 * installation gives empty functions that callers must test before calling.
 */
#include "GameServices/GameServiceHooks.h"

#include <utility>

namespace VornFramework
{
namespace
{
GameServiceHooks::Hooks& Current()
{
    static GameServiceHooks::Hooks hooks;
    return hooks;
}
} // namespace

void GameServiceHooks::Install(Hooks hooks)
{
    // Replaces the whole set; references from an earlier Get see the new hooks.
    Current() = std::move(hooks);
}

const GameServiceHooks::Hooks& GameServiceHooks::Get()
{
    return Current();
}

namespace
{
GameServiceHooks::PurchaseHooks& CurrentPurchases()
{
    static GameServiceHooks::PurchaseHooks hooks;
    return hooks;
}
} // namespace

void GameServiceHooks::InstallPurchases(PurchaseHooks hooks)
{
    CurrentPurchases() = std::move(hooks);
}

const GameServiceHooks::PurchaseHooks& GameServiceHooks::Purchases()
{
    return CurrentPurchases();
}
} // namespace VornFramework
