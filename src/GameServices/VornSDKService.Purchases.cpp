/*
 * Carries a purchase from the SDK's events to the game and answers the store's price questions. A
 * purchase start puts up a loading view; its end takes the view down and, on success, has the game
 * credit the product and then tells the listeners. A restore can only bring back the ad-free pass.
 * Crediting, the pass and the failure tip go through optional hooks, and the loading view depends
 * on one flag shared by the start and end handlers.
 */
#include "GameServices/VornSDKService.h"

#include "GameServices/GameServiceHooks.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKAnalytics.h"

namespace VornFramework
{
namespace
{
using Vorn::VornSDK;

constexpr const char* TAG = "VornSDKService";
constexpr const char* kLoadingView = "IAPLoadingView";
constexpr const char* kStoreScene = "Store";

const char* Bool(bool value)
{
    return value ? "True" : "False";
}

// Whether the spinner is still wanted: a store that answers before the view has loaded must not
// leave it up once it arrives.
bool gLoadingWanted = false;

// Gives the price getters one common test: an empty name is answered with null without asking the
// SDK, and null makes each getter return its fallback.
const Vorn::ProductInfo* Known(const std::string& productName)
{
    return productName.empty() ? nullptr : VornSDK::GetProductInfo(productName);
}
} // namespace

void VornSDKService::OnIAPInitStart()
{
    Vorn::Log::I(TAG, "[VornCallback][OnIAPInitStart]");
    if (const auto& take = GameServiceHooks::Purchases().takeProductTable)
        take();
}

void VornSDKService::OnPurchaseStart(const std::string& productName)
{
    Vorn::Log::I(TAG, "[VornCallback][OnPurchaseStart] productName:" + productName);
    // Must be set before the view is requested, because the callback below reads it. If the store
    // answers first, OnPurchaseEnd clears the flag and finds no view to close; when the view then
    // arrives, the callback sees false and closes it.
    gLoadingWanted = true;
    if (auto* mgr = UIModule::GameViewMgr::Instance())
        mgr->ShowViewByName(kLoadingView, {}, std::nullopt,
                            [](UIModule::ViewBase* view)
                            {
                                if (!gLoadingWanted && view != nullptr)
                                    view->Close();
                            });
}

void VornSDKService::OnPurchaseEnd(const std::string& productName, bool success)
{
    Vorn::Log::I(TAG, Vorn::SafeFormat("[VornCallback][OnPurchaseEnd] productName:{0}, success:{1}",
                                       productName, Bool(success)));
    // The view is taken down before the result is looked at, so a failed purchase or an unknown
    // product cannot leave it on screen.
    gLoadingWanted = false;
    if (auto* mgr = UIModule::GameViewMgr::Instance())
        mgr->CloseViewByName(kLoadingView);
    if (!success)
        return;
    const Vorn::ProductInfo* product = VornSDK::GetProductInfo(productName);
    if (product == nullptr)
        return;
    // Works on a copy, so the listeners still get intact data if the credit hook causes the SDK's
    // product entry to change.
    const Vorn::ProductInfo info = *product;
    if (const auto& credit = GameServiceHooks::Purchases().creditPurchase)
        credit(info);
    OnIAPSuccessEvent.Raise(info);
}

// Shows the tip and leaves the loading view alone; taking that down is the job of OnPurchaseEnd.
void VornSDKService::OnPurchaseFailed(const std::string& productName, const std::string& reason)
{
    Vorn::Log::I(TAG, "[VornCallback][OnPurchaseFailed] productName:" + productName + ", reason:" + reason);
    IAPBuyFailTip();
}

void VornSDKService::OnIAPRestored(bool success, const std::string& msg)
{
    Vorn::Log::I(TAG,
                 Vorn::SafeFormat("[VornCallback][OnIAPRestored] success:{0}, msg:{1}", Bool(success), msg));
    // Only a receipt that checks out gives the pass back: a restore grants nothing else.
    if (!success || !VornSDK::HasVerifiedReceipt(kAdFreeProductName))
        return;
    if (const auto& apply = GameServiceHooks::Purchases().applyAdFree)
        apply();
}

bool VornSDKService::IsNeedRestoreButton()
{
    return false;
}

std::string VornSDKService::GetProductPriceString(const std::string& productName)
{
    return Known(productName) ? VornSDK::GetProductLocalizedPriceString(productName) : "$0";
}

std::string VornSDKService::GetProductCurrencyCode(const std::string& productName)
{
    const Vorn::ProductInfo* info = Known(productName);
    return info ? info->CurrencyCode() : "USD";
}

double VornSDKService::GetProductPrice(const std::string& productName)
{
    const Vorn::ProductInfo* info = Known(productName);
    return info ? info->Price() : 0.0;
}

void VornSDKService::OnStoreViewOpen()
{
    Vorn::VornSDKAnalytics::LogIAPImp(kStoreScene);
}

// The product id is left unnamed because the close report carries only the scene.
void VornSDKService::OnStoreViewClose(const std::string&)
{
    Vorn::VornSDKAnalytics::LogIAPClose(kStoreScene);
}

void VornSDKService::IAPBuyFailTip()
{
    if (const auto& tip = GameServiceHooks::Purchases().showBuyFailTip)
        tip();
}
} // namespace VornFramework
