/*
 * Registers the configured catalogue with the billing store and takes a purchase from the buy
 * request through receipt check and grant to the confirmation the store waits for. A nested
 * listener receives the store's answers and posts them to the main thread, so the handlers can
 * share the catalogue, the product being bought and the purchase record without a lock. Initialize
 * has to run first: it loads the record and starts the store, and buying is refused until the
 * store has handed back its controller and extensions. A restore answer can mark the player as
 * paying, but a purchase is granted only from a purchase answer.
 */
#include "Vorn.Runtime/IAP/IAPServiceBase.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Platform/Billing/BillingPlatform.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/IAP/PurchaseLedger.h"
#include "Vorn.Runtime/IAP/ReceiptCheck.h"
#include "Vorn.Runtime/Identity/IDHelper.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Settings/VornSettings.h"

#include <fmt/format.h>
#include <utility>

namespace Vorn
{
namespace
{
// Does not own the service: IAPServiceBase holds it, sets this before OnCreatedInit and nulls it
// before dropping the instance, so static code has to test for null.
IAPServiceCore* gCurrent = nullptr;

// A function-local static is built on first use, so a hook can be set from another file's static
// initialiser without depending on initialisation order.
std::function<void()>& BeforeGrantCommit()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void(const char*)>& GrantStepProbe()
{
    static std::function<void(const char*)> probe;
    return probe;
}

void Probe(const char* step)
{
    // An empty std::function tests false, so without a probe set each step costs one check.
    if (const auto& probe = GrantStepProbe())
        probe(step);
}

const char* Bool(bool value)
{
    return value ? "True" : "False";
}

const std::string& ReceiptKey()
{
    // Read from the settings at each check instead of being kept here, so a grant and
    // HasVerifiedReceipt judge receipts by the same key.
    return VornSettings::Instance().ReceiptPublicKey;
}
} // namespace

// The store's answers, which may come on any thread, handed to the main thread; a service that
// is gone by then hears nothing.
class IAPServiceCore::Listener : public Platform::IStoreListener,
                                 public std::enable_shared_from_this<Listener>
{
public:
    explicit Listener(IAPServiceCore* core) : _core(core) {}
    // Answers already queued still run their lambda afterwards, find the null pointer and do
    // nothing.
    void Detach() { _core = nullptr; }

    void OnInitialized(std::shared_ptr<Platform::IStoreController> controller,
                       std::shared_ptr<Platform::IGooglePlayStoreExtensions> extensions) override
    {
        OnMain([controller, extensions](IAPServiceCore& core)
               { core.OnStoreInitialized(controller, extensions); });
    }
    void OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message) override
    {
        OnMain([reason, message](IAPServiceCore& core) { core.OnStoreInitializeFailed(reason, message); });
    }
    // Always pending: the purchase is confirmed from the main thread once its grant is on disk.
    ProcessingResult ProcessPurchase(const Platform::StoreProduct& purchased) override
    {
        // The product is captured by value because the handler runs after this call has returned,
        // when the store's reference may no longer be good.
        OnMain([purchased](IAPServiceCore& core) { core.OnStorePurchase(purchased); });
        return ProcessingResult::Pending;
    }
    void OnPurchaseFailed(const Platform::StoreProduct& product,
                          Platform::PurchaseFailureReason reason) override
    {
        OnMain([product, reason](IAPServiceCore& core) { core.OnStorePurchaseFailed(product, reason); });
    }

    template <class F> void OnMain(F action)
    {
        // Queues the action with a weak reference, so a waiting answer doesn't keep the listener
        // alive. Whether the service still exists is decided when the action runs, on the same
        // thread that detaches it. weak_from_this needs a shared_ptr owner, which is why
        // InitPurchasing creates the listener with make_shared.
        Engine::MainThreadQueue::Post(
            [weak = weak_from_this(), action = std::move(action)]
            {
                auto self = weak.lock();
                if (self && self->_core)
                    action(*self->_core);
            });
    }

private:
    // Read and cleared on the main thread only.
    IAPServiceCore* _core;
};

IAPServiceCore::IAPServiceCore() = default;

IAPServiceCore::~IAPServiceCore()
{
    // The store may hold the listener longer than the service lives; cutting the back pointer
    // keeps later answers from reaching a destroyed object.
    if (_listener)
        _listener->Detach();
}

IAPServiceCore* IAPServiceCore::Current()
{
    return gCurrent;
}

void IAPServiceCore::SetCurrent(IAPServiceCore* service)
{
    gCurrent = service;
}

void IAPServiceCore::SetBeforeGrantCommit(std::function<void()> hook)
{
    BeforeGrantCommit() = std::move(hook);
}

void IAPServiceCore::SetGrantStepProbe(std::function<void(const char* step)> probe)
{
    GrantStepProbe() = std::move(probe);
}

void IAPServiceCore::LogI(const std::string& message)
{
    // The flag is static and starts off, so these three helpers are silent until Initialize turns
    // it on. Errors that must show regardless go to Engine::Debug directly.
    if (_showLog)
        Engine::Debug::Log(fmt::format("{} {}", Tag, message));
}

void IAPServiceCore::LogE(const std::string& message)
{
    if (_showLog)
        Engine::Debug::LogError(fmt::format("{} {}", Tag, message));
}

void IAPServiceCore::LogW(const std::string& message)
{
    if (_showLog)
        Engine::Debug::LogWarning(fmt::format("{} {}", Tag, message));
}

// Instance calls this while holding its non-recursive lock, so an override must not call Instance,
// InstanceExists or DestroyInstance. Current already points to the new service here.
void IAPServiceCore::OnCreatedInit()
{
    Engine::Debug::Log("--- IAPService Init");
}

void IAPServiceCore::Initialize(const std::string& uid, const std::string& bundleId, const std::string& idfv,
                                bool showLog)
{
    // Loaded before the store starts because IsInitialized requires the record, and without it
    // SetPurchaseCount would do nothing.
    _model = IAPModel::Load();
    _uid = uid.empty() ? ZEBConfig::ZEB_UID() : uid;
    _showLog = showLog;
    _appBundleId = bundleId;
    _idfv = idfv;
    InitPurchasing();
}

std::vector<ProductSetting> IAPServiceCore::GetProductSettings()
{
    return VornSettings::Instance().Products;
}

void IAPServiceCore::InitPurchasing()
{
    _builder = Platform::ConfigurationBuilder{};
    _builder->obfuscatedAccountId = _uid;
    // This is a copy of the settings, so filling in a category below changes the catalogue entry
    // and not the shared settings. With an empty list the previous catalogue is left as it was.
    std::vector<ProductSetting> settings = GetProductSettings();
    if (!settings.empty())
    {
        _products.clear();
        _productNameList.assign(settings.size(), std::string());
        for (size_t i = 0; i < settings.size(); ++i)
        {
            ProductSetting& setting = settings[i];
            std::map<std::string, std::string> ids;
            if (!setting.GooglePlayProductId.empty())
                ids[Platform::kGooglePlayStore] = setting.GooglePlayProductId;
            if (!setting.AppStoreProductId.empty())
                ids[Platform::kAppleAppStore] = setting.AppStoreProductId;
            _builder->AddProduct(setting.GooglePlayProductId,
                                 static_cast<Platform::StoreProductType>(setting.Type), std::move(ids));
            if (setting.Category.empty())
                setting.Category = DefaultCategory;
            // Keyed by the Google Play id, so of two settings with one id the later replaces the
            // earlier. The name list keeps both names in settings order, and the replaced name
            // then finds no product.
            _products.insert_or_assign(setting.GooglePlayProductId, ProductInfo(setting));
            _productNameList[i] = setting.ProductName;
        }
    }
    // On a repeated call, answers meant for the earlier listener are dropped, so one service never
    // handles two initialisations side by side.
    if (_listener)
        _listener->Detach();
    _listener = std::make_shared<Listener>(this);
    _store = Platform::BillingPlatform::Store();
    _store->Initialize(_listener, *_builder);
}

// Takes effect only once InitPurchasing has made a builder; an empty id leaves the current one in
// place. If the extensions have not arrived yet, OnStoreInitialized passes the stored id on to
// them.
void IAPServiceCore::SetUID(const std::string& uid)
{
    if (!_builder || uid.empty())
        return;
    _uid = uid;
    _builder->obfuscatedAccountId = uid;
    if (_googlePlayExtensions)
        _googlePlayExtensions->SetObfuscatedAccountId(uid);
    Engine::Debug::Log("[IAP] --- Set UID: " + Engine::SecretText::Mask(uid));
}

// The Apple extension is never taken on this platform, so there is nothing to set.
void IAPServiceCore::SetUUID(const std::string&) {}

void IAPServiceCore::OnStoreInitialized(std::shared_ptr<Platform::IStoreController> controller,
                                        std::shared_ptr<Platform::IGooglePlayStoreExtensions> extensions)
{
    _storeController = std::move(controller);
    _googlePlayExtensions = std::move(extensions);
    std::string uuid = ZEBConfig::ZEB_UUID();
    if (_uid.empty())
        _uid = ZEBConfig::ZEB_UID();
    if (!_uid.empty() && uuid.empty())
        uuid = IDHelper::GenUUID(_uid);
    // Ids tie a person to their play: a log shows them masked.
    LogI("--- IAP Initialized Success. With UID: " + Engine::SecretText::Mask(_uid) +
         " UUID: " + Engine::SecretText::Mask(uuid) +
         " DeviceId: " + Engine::SecretText::Mask(ZEBConfig::ZEB_DEVICE_ID()));
    if (_googlePlayExtensions)
    {
        _googlePlayExtensions->SetObfuscatedAccountId(_uid);
        RestoreWithHandle();
    }
    // Joins the store's records to the catalogue by id. A product the store reports as unavailable
    // gets no record, so its ProductInfo goes on answering with the configured price.
    for (const Platform::StoreProduct& product : _storeController->All())
    {
        auto it = _products.find(product.definition.id);
        if (product.availableToPurchase && it != _products.end())
            it->second.SetProduct(product);
    }
    // Raised last, so subscribers already see the store's prices and the controller.
    OnInitResult.Raise(true);
}

void IAPServiceCore::OnStoreInitializeFailed(Platform::InitializationFailureReason reason,
                                             const std::string& message)
{
    LogE(fmt::format("--- IAP Initialized Fail: {}   msg: {}", Platform::ToString(reason), message));
    OnInitResult.Raise(false);
}

void IAPServiceCore::OnInitializeFailed(Platform::InitializationFailureReason reason)
{
    LogE(fmt::format("--- IAP Initialized Fail: {}", Platform::ToString(reason)));
    OnInitResult.Raise(false);
}

bool IAPServiceCore::IsInitialized() const
{
    return _storeController && _googlePlayExtensions && _model;
}

std::string IAPServiceCore::CurrentBuyingProductId() const
{
    return _curProductInfo ? _curProductInfo->Id() : std::string();
}

int32_t IAPServiceCore::PurchaseCount() const
{
    return _model ? _model->PurchaseCount() : 0;
}

void IAPServiceCore::SetPurchaseCount(int32_t value)
{
    if (_model)
        _model->SetPurchaseCount(value);
}

void IAPServiceCore::ClearCurPurchasingProduct()
{
    _curProductInfo.reset();
    _curProductCategory.clear();
}

void IAPServiceCore::SetIsIAPUser(bool value)
{
    // Static, so it reaches the record through the current service. Passing false changes only
    // what analytics is told; the stored flag is never cleared here.
    IAPServiceCore* service = Current();
    if (value && service && service->_model)
        service->_model->SetIsIapUser(true);
    Analytics::SetIsIapUser(value);
}

void IAPServiceCore::BuyProduct(const std::string& productName, const std::string& category)
{
    if (!IsInitialized())
    {
        LogE("Buy FAIL. Not initialized.");
        OnBuyEnd.Raise(productName, false);
        return;
    }
    const ProductInfo* info = GetInfo(productName);
    if (info == nullptr)
    {
        LogE("Buy FAIL. No product with name: " + productName);
        OnBuyEnd.Raise(productName, false);
        return;
    }
    // Asks the controller afresh instead of using the catalogue's joined copy, which was taken at
    // initialisation.
    auto product = _storeController->WithID(info->Id());
    if (!product || !product->availableToPurchase)
    {
        LogE("Can't find product by name: " + productName + ", pay canceled.");
        OnPurchaseOver(false, productName);
        OnBuyEnd.Raise(productName, false);
        return;
    }
    // Kept as a copy, so the purchase still has its product if the catalogue is rebuilt meanwhile.
    // Both fields are set before the store is asked, because the failure handler reads them. An
    // empty category falls back to the product's own, which is "Store" when the setting left it
    // blank.
    _curProductInfo = *info;
    _curProductCategory = category.empty() ? info->Category() : category;
    _storeController->InitiatePurchase(product->definition.id);
    OnBuyStart.Raise(productName);
}

void IAPServiceCore::Restore()
{
    if (IsInitialized() && _googlePlayExtensions)
        RestoreWithHandle();
}

void IAPServiceCore::RestoreWithHandle()
{
    // The callback holds the listener weakly and not this service, and goes through OnMain, so a
    // restore that ends after the service is gone is dropped.
    std::weak_ptr<Listener> listener = _listener;
    _googlePlayExtensions->RestoreTransactions(
        [listener](bool success, std::string message)
        {
            if (auto held = listener.lock())
                held->OnMain([success, message](IAPServiceCore& core)
                             { core.OnRestoreHandle(success, message); });
        });
}

void IAPServiceCore::OnRestoreHandle(bool success, const std::string& message)
{
    LogI(fmt::format("--- Restore complete: {}: msg:{}", Bool(success), message));
    // One verified receipt is enough to mark the player as paying, so the loop stops there. The
    // purchase count is not touched, and OnRestored is raised for a failed restore too.
    if (success && _storeController)
        for (const auto& [id, info] : _products)
            if (HasVerifiedReceipt(info.Name()))
            {
                SetIsIAPUser(true);
                break;
            }
    OnRestored.Raise(success, message);
}

// Searches by name, since the map is keyed by id; if two products share a name, the one with the
// lower id wins. The pointer leads into the catalogue and is good only until InitPurchasing
// rebuilds it.
const ProductInfo* IAPServiceCore::GetInfo(const std::string& productName) const
{
    for (const auto& [id, info] : _products)
        if (info.Name() == productName)
            return &info;
    return nullptr;
}

const ProductInfo* IAPServiceCore::GetInfoById(const std::string& productId) const
{
    for (const auto& [id, info] : _products)
        if (info.Id() == productId)
            return &info;
    return nullptr;
}

// Follows the order of the settings, not the map's id order. An entry is null when its name has no
// product, so callers must check each one.
std::vector<const ProductInfo*> IAPServiceCore::GetAllProductInfos() const
{
    std::vector<const ProductInfo*> infos;
    for (const std::string& name : _productNameList)
        infos.push_back(GetInfo(name));
    return infos;
}

std::string IAPServiceCore::GetLocalizedPriceString(const std::string& productName) const
{
    const ProductInfo* info = GetInfo(productName);
    // "Loading" appears only for a name not in the catalogue; a known product without store data
    // gives its configured price text.
    return info ? info->LocalizedPriceString() : "Loading";
}

double IAPServiceCore::GetProductPrice(const std::string& name) const
{
    const ProductInfo* info = GetInfo(name);
    // Reads the controller's current metadata, so a price can be found even for a product that was
    // unavailable at initialisation and so was never joined to its store record.
    if (info && _storeController)
        if (auto product = _storeController->WithID(info->Id()); product && product->metadata)
            return product->metadata->localizedPrice;
    return info ? info->Price() : 0.0;
}

std::string IAPServiceCore::GetProductPriceString(const std::string& name) const
{
    const ProductInfo* info = GetInfo(name);
    if (info && _storeController)
        if (auto product = _storeController->WithID(info->Id()); product && product->metadata)
            return product->metadata->localizedPriceString;
    // The fallback always uses a dollar sign: a configured 4.99 gives "$4.99", and an unknown name
    // gives "$0".
    return "$" + ProductInfo::PriceText(info ? info->Price() : 0.0);
}

std::optional<Platform::StoreProduct> IAPServiceCore::GetProduct(const std::string& productName) const
{
    if (!_storeController || _storeController->All().empty())
    {
        Engine::Debug::LogError(
            "[IAP] --- _storeController is null or products is null or products.all.Length == 0");
        return std::nullopt;
    }
    const ProductInfo* info = GetInfo(productName);
    if (info == nullptr)
    {
        Engine::Debug::LogError("[IAP] --- can't find <ProductInfo> with name " + productName);
        return std::nullopt;
    }
    return _storeController->WithID(info->Id());
}

bool IAPServiceCore::IsGooglePlayStoreSelected() const
{
    // False until InitPurchasing has fetched a store.
    return _store && _store->SelectedStore() == Platform::kGooglePlayStore;
}

bool IAPServiceCore::IsAppleAppStoreSelected() const
{
    return _store &&
           (_store->SelectedStore() == Platform::kAppleAppStore || _store->SelectedStore() == "MacAppStore");
}

bool IAPServiceCore::HasVerifiedReceipt(const std::string& productName) const
{
    const ProductInfo* info = GetInfo(productName);
    if (info == nullptr || !_storeController)
        return false;
    auto product = _storeController->WithID(info->Id());
    // Verifies the receipt held now against product id and transaction, as a new purchase is
    // verified, but does not ask the ledger whether it was granted.
    return product && product->hasReceipt &&
           ReceiptCheck::Check(product->receipt, info->Id(), product->transactionID, ReceiptKey()) ==
               EReceiptCheck::Valid;
}

void IAPServiceCore::OnStorePurchase(const Platform::StoreProduct& purchased)
{
    const std::string& id = purchased.definition.id;
    const ProductInfo* info = GetInfoById(id);
    if (info == nullptr)
    {
        const std::string text = "[IAP] ---  Purchased end, but can't find ProductInfo with ID: " + id;
        Engine::Debug::LogError(text);
        Analytics::LogCrashlytics(text, true);
        // Ends the purchase with an empty name because no product matches, then confirms it so
        // that the store does not keep it pending.
        EndPurchase("", false);
        Confirm(purchased);
        return;
    }
    // Comes before the ledger lookup, so the transaction id is looked up only once the receipt has
    // been found to name it.
    const EReceiptCheck check =
        ReceiptCheck::Check(purchased.receipt, id, purchased.transactionID, ReceiptKey());
    if (check != EReceiptCheck::Valid)
        return RejectPurchase(purchased, *info, ToString(check));
    if (PurchaseLedger::IsGranted(purchased.transactionID))
    {
        // Delivered again (the store was not told before the game stopped): granted already.
        Engine::Debug::Log("[IAP] --- The purchase of " + info->Name() +
                           " was granted before; confirmed again, nothing granted");
        Confirm(purchased);
        return;
    }
    GrantPurchase(purchased, *info);
}

void IAPServiceCore::RejectPurchase(const Platform::StoreProduct& purchased, const ProductInfo& info,
                                    const std::string& why)
{
    const std::string text = "[IAP] --- The purchase of " + info.Name() + " is not granted: " + why;
    Engine::Debug::LogError(text);
    Analytics::LogCrashlytics(text, true);
    // Takes the ordinary failure route, so subscribers get OnBuyEnd with false and then
    // OnBuyFailed with the reason.
    OnStorePurchaseFailed(purchased, Platform::PurchaseFailureReason::SignatureInvalid);
    // The store keeps no failed transaction open.
    Confirm(purchased);
}

void IAPServiceCore::GrantPurchase(const Platform::StoreProduct& purchased, const ProductInfo& record)
{
    Probe("verified");
    // Everything the grant writes (the purchase record, the transaction's mark, the player's
    // record) reaches the disk together, in the flush at the end.
    auto commit = Engine::PreferenceStore::Default().DeferFlushes();
    // Copied because the reference leads into the catalogue, and a subscriber that starts
    // InitPurchasing during the events below would destroy the entry.
    const ProductInfo info = record;
    const std::string name = info.Name();
    SetIsIAPUser(true);
    LogI(fmt::format("--- OnPurchaseSuccess :: purchase count: {}  productName: {}", PurchaseCount(), name));
    // Must come before the count is raised. On a first purchase the count is 0 here and the
    // first-purchase event goes out; it then becomes 1, so the next purchase skips it.
    if (IsFirstIAP())
        Analytics::FirstIAP(info.Id(), info.Price(), info.CurrencyCode());
    Analytics::ProductIAP(info.Id(), info.Id(), info.Price(), info.CurrencyCode());
    OnGetProductReceipt.Raise(purchased.definition.id, purchased.receipt, purchased.appleProductIsRestored);
    SetPurchaseCount(PurchaseCount() + 1);
    // Marked inside the deferred flush along with the count; written separately, a kill between
    // the two could leave a counted purchase that would be granted again.
    PurchaseLedger::MarkGranted(purchased.transactionID);
    EndPurchase(name, true);
    Probe("granted");
    // Runs after the purchase events, so whatever their subscribers changed in the player's record
    // can still join this commit.
    if (const auto& hook = BeforeGrantCommit())
        hook();
    if (!commit.Commit())
    {
        // Not confirmed: the store delivers it again, and the mark decides then.
        Engine::Debug::LogError("[IAP] --- The grant of " + name +
                                " is not on disk yet; the store keeps the purchase open");
        return;
    }
    Probe("committed");
    Confirm(purchased);
    Probe("confirmed");
}

void IAPServiceCore::EndPurchase(const std::string& name, bool success)
{
    LogI(fmt::format("--- Call OnBuyEnd [{}] :: {} subscribers", name, OnBuyEnd.Count()));
    // Both notifications run before the clearing, so their handlers can still read
    // CurrentBuyingProductId. On success OnBuyEnd comes before OnPurchaseOver;
    // OnStorePurchaseFailed calls them the other way round.
    OnBuyEnd.Raise(name, success);
    OnPurchaseOver(success, name);
    ClearCurPurchasingProduct();
}

void IAPServiceCore::Confirm(const Platform::StoreProduct& purchased)
{
    if (_storeController)
        _storeController->ConfirmPendingPurchase(purchased);
}

void IAPServiceCore::OnStorePurchaseFailed(const Platform::StoreProduct& product,
                                           Platform::PurchaseFailureReason reason)
{
    const std::string reasonName = Platform::ToString(reason);
    const ProductInfo* info = GetInfoById(product.definition.id);
    std::string name;
    if (info != nullptr)
        name = info->Name();
    else
    {
        // Not one of ours: whatever was being bought has ended all the same.
        name = _curProductInfo ? _curProductInfo->Name() : std::string();
        const std::string text = "[IAP] --- A purchase failed for a product the catalogue does not know: " +
                                 product.definition.id + " (" + reasonName + ")";
        Engine::Debug::LogError(text);
        Analytics::LogCrashlytics(text, true);
    }
    // Uses the category remembered by BuyProduct, so it has to run before
    // ClearCurPurchasingProduct empties it.
    Analytics::IAPRetFalse(_curProductCategory, product.definition.id, reasonName);
    LogI("--- OnPurchaseFailed :: failureReason = " + reasonName);
    OnPurchaseOver(false, name);
    OnBuyEnd.Raise(name, false);
    OnBuyFailed.Raise(name, reasonName);
    ClearCurPurchasingProduct();
}
} // namespace Vorn
