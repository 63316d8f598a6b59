#pragma once

#include "Platform/Billing/StoreTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
// What an initialised store offers: its products and the start of a purchase. Safe from any
// thread.
class IStoreController
{
public:
    virtual ~IStoreController() = default;

    virtual std::optional<StoreProduct> WithID(const std::string& id) const = 0;
    virtual std::vector<StoreProduct> All() const = 0;
    // The answer comes later through the listener: ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // The buyer's side has processed the purchase: the store finishes its transaction and will
    // not deliver it again.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

// The Google Play side: restoring earlier purchases and the account they belong to.
class IGooglePlayStoreExtensions
{
public:
    virtual ~IGooglePlayStoreExtensions() = default;

    // Refreshes the products' receipts from the purchases the account owns, then calls back
    // (success, message), on any thread.
    virtual void RestoreTransactions(std::function<void(bool success, std::string message)> callback) = 0;
    virtual void SetObfuscatedAccountId(const std::string& accountId) = 0;
};

// The buyer's side of the store. Every callback may come on any thread. A purchase handed to
// ProcessPurchase and answered Pending stays the store's to deliver again (at the next start)
// until it is confirmed.
class IStoreListener
{
public:
    enum class ProcessingResult
    {
        Complete,
        Pending,
    };

    virtual ~IStoreListener() = default;

    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IGooglePlayStoreExtensions> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual ProcessingResult ProcessPurchase(const StoreProduct& purchased) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

// The store billing service.
class IStoreBilling
{
public:
    virtual ~IStoreBilling() = default;

    // The listener is held weakly: a listener that is gone hears nothing.
    virtual void Initialize(std::weak_ptr<IStoreListener> listener, ConfigurationBuilder builder) = 0;
    // kGooglePlayStore, kAppleAppStore, or another store's name.
    virtual std::string SelectedStore() const = 0;
};
} // namespace Platform
