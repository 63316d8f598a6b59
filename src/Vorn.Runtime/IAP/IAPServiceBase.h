#pragma once

#include "Platform/Billing/IStoreBilling.h"
#include "Vorn.Runtime/IAP/IAPModel.h"
#include "Vorn.Runtime/IAP/ProductInfo.h"
#include "Vorn.Runtime/IAP/ProductSetting.h"
#include "Vorn.Runtime/Utils/HubEvent.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vorn
{
// The SDK core's store purchases: the catalogue from the SDK settings registered with the store,
// buying and restoring, the purchase record, and six events. The store may answer on any thread;
// its answers are handled on the main thread, where everything here runs.
//
// A completed purchase is granted only when its receipt verifies (signed by the store, naming the
// product and the transaction) and only once per transaction: the grant, the purchase record and
// the transaction's mark reach the disk in one flush, and only then is the store told, so a
// kill at any step leaves either neither (the store delivers it again and it is granted then) or
// both (delivered again, it is confirmed and grants nothing).
class IAPServiceCore
{
public:
    static constexpr const char* Tag = "[IAP]";
    static constexpr const char* DefaultCategory = "Store";

    HubEvent<bool> OnInitResult{"OnInitResult", "IAP"};
    HubEvent<bool, const std::string&> OnRestored{"OnRestored", "IAP"};
    HubEvent<const std::string&> OnBuyStart{"OnBuyStart", "IAP"};
    HubEvent<const std::string&, bool> OnBuyEnd{"OnBuyEnd", "IAP"};
    HubEvent<const std::string&, const std::string&> OnBuyFailed{"OnBuyFailed", "IAP"};
    // (product id, receipt, Apple restored flag): the receipt is a secret, never to be logged.
    HubEvent<const std::string&, const std::string&, bool> OnGetProductReceipt{"OnGetProductReceipt", "IAP"};

    virtual ~IAPServiceCore();

    virtual void Initialize(const std::string& uid, const std::string& bundleId, const std::string& idfv,
                            bool showLog);
    void SetUID(const std::string& uid);
    void SetUUID(const std::string& uuid);
    virtual std::vector<ProductSetting> GetProductSettings();

    virtual void Restore();
    void ClearCurPurchasingProduct();
    static void SetIsIAPUser(bool value);

    bool IsInitialized() const;
    std::string CurrentBuyingProductId() const;
    int32_t PurchaseCount() const;
    void SetPurchaseCount(int32_t value);
    bool IsFirstIAP() const { return PurchaseCount() == 0; }

    const std::map<std::string, ProductInfo>& Products() const { return _products; }
    const ProductInfo* GetInfo(const std::string& productName) const;
    const ProductInfo* GetInfoById(const std::string& productId) const;
    std::vector<const ProductInfo*> GetAllProductInfos() const;
    std::string GetLocalizedPriceString(const std::string& productName) const;
    double GetProductPrice(const std::string& name) const;
    std::string GetProductPriceString(const std::string& name) const;
    std::optional<Platform::StoreProduct> GetProduct(const std::string& productName) const;
    bool IsGooglePlayStoreSelected() const;
    bool IsAppleAppStoreSelected() const;
    // The store holds a receipt for the product that verifies (an owned non-consumable after a
    // restore).
    bool HasVerifiedReceipt(const std::string& productName) const;

    // Run after the purchase events and before the one flush that commits a grant: the game
    // hands its pending writes (the player record) to the preference store here.
    static void SetBeforeGrantCommit(std::function<void()> hook);
    // Called at each step of a grant with its name (tests that kill the process between steps).
    static void SetGrantStepProbe(std::function<void(const char* step)> probe);

    static void LogI(const std::string& message);
    static void LogE(const std::string& message);
    static void LogW(const std::string& message);

protected:
    IAPServiceCore();

    // The process's one service (set by IAPServiceBase::Instance).
    static IAPServiceCore* Current();
    static void SetCurrent(IAPServiceCore* service);

    virtual void OnCreatedInit();
    virtual void InitPurchasing();
    virtual void OnInitializeFailed(Platform::InitializationFailureReason reason);
    virtual void OnRestoreHandle(bool success, const std::string& message);
    virtual void BuyProduct(const std::string& productName, const std::string& category);
    virtual int GetBLevel() = 0;
    virtual void OnPurchaseOver(bool success, const std::string& productName) = 0;

    IAPModel* PurchaseModel() { return _model ? &*_model : nullptr; }

private:
    class Listener;
    friend class Listener;

    // The store's four answers, on the main thread.
    void OnStoreInitialized(std::shared_ptr<Platform::IStoreController> controller,
                            std::shared_ptr<Platform::IGooglePlayStoreExtensions> extensions);
    void OnStoreInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message);
    void OnStorePurchase(const Platform::StoreProduct& purchased);
    void OnStorePurchaseFailed(const Platform::StoreProduct& product, Platform::PurchaseFailureReason reason);

    void EndPurchase(const std::string& name, bool success);
    void RejectPurchase(const Platform::StoreProduct& purchased, const ProductInfo& info,
                        const std::string& why);
    void GrantPurchase(const Platform::StoreProduct& purchased, const ProductInfo& info);
    void Confirm(const Platform::StoreProduct& purchased);
    void RestoreWithHandle();

    std::shared_ptr<Listener> _listener;
    std::shared_ptr<Platform::IStoreBilling> _store;
    std::optional<Platform::ConfigurationBuilder> _builder;
    std::shared_ptr<Platform::IStoreController> _storeController;
    std::shared_ptr<Platform::IGooglePlayStoreExtensions> _googlePlayExtensions;
    std::map<std::string, ProductInfo> _products;
    std::vector<std::string> _productNameList;
    std::optional<ProductInfo> _curProductInfo;
    std::string _curProductCategory;
    std::optional<IAPModel> _model;
    std::string _appBundleId;
    std::string _idfv;
    std::string _uid;
    std::string _uuid;
    static inline bool _showLog = false;
};

// The service generic over its concrete subclass T, of which the process holds one.
template <class T> class IAPServiceBase : public IAPServiceCore
{
public:
    // Created on first use, once, whichever thread asks first.
    static T& Instance()
    {
        std::lock_guard lock(_locker);
        if (!_instance)
        {
            _instance.reset(new T());
            SetCurrent(_instance.get());
            _instance->OnCreatedInit();
        }
        return *_instance;
    }
    static bool InstanceExists()
    {
        std::lock_guard lock(_locker);
        return _instance != nullptr;
    }
    // Drops the instance and its subscribers (a new run in the same process, tests).
    static void DestroyInstance()
    {
        std::lock_guard lock(_locker);
        SetCurrent(nullptr);
        _instance.reset();
    }

    T& Buy(const std::string& productName, const std::string& category)
    {
        BuyProduct(productName, category);
        return static_cast<T&>(*this);
    }

private:
    static inline std::mutex _locker;
    static inline std::unique_ptr<T> _instance;
};
} // namespace Vorn
