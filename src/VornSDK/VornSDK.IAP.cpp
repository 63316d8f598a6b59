/*
 * Connects the facade to VornIAP: it starts the store, passes purchase requests on and turns the
 * store's reports into the public IAP events. One shared state holds the ready flag, the callback
 * of the current purchase and a mark that the store's events are already wired. InitIAP must run
 * and report success before Purchase or Restore reach the store. A purchase end answers the
 * waiting callback first and then raises the public event for everyone else.
 */
#include "VornSDK/VornSDK.h"

#include "Vorn.Runtime/Settings/VornSettings.h"
#include "VornSDK/VornIAP.h"
#include "VornSDK/VornSDKModel.h"

#include <utility>

namespace Vorn
{
namespace
{
// Main thread, as every purchase call and report.
struct PurchaseState
{
    bool isIAPReady = false;
    VornSDK::PurchaseCallback purchaseCallback;
    bool subscribed = false;
};

PurchaseState& State()
{
    static PurchaseState state;
    return state;
}

const char* Bool(bool value)
{
    return value ? "True" : "False";
}

void OnIAPInitResult(bool success)
{
    VornSDK::LogI(std::string("IAP init result: ") + Bool(success));
    // The flag is set before the event is raised, so a handler that buys at once already finds the
    // store ready.
    State().isIAPReady = success;
    VornSDK::Callbacks::IAP::OnIAPInitComplete.Raise(success);
}

// The slot answers one purchase: it is emptied before its callback runs, so a later purchase end
// without a new request of its own never reaches an old caller.
void OnBuyEnd(const std::string& productName, bool success)
{
    // VornSDK::Try keeps a callback that throws from stopping the public event below.
    if (auto callback = std::exchange(State().purchaseCallback, nullptr))
        VornSDK::Try([&] { callback(productName, success); });
    VornSDK::Callbacks::IAP::OnPurchaseEnd.Raise(productName, success);
}

// A receipt is recorded under its product name, so one whose product is unknown or has no name is
// not added to the model.
void OnGetReceipt(const std::string& productId, const std::string& receipt, bool appleProductIsRestored)
{
    const ProductInfo* info = VornSDK::GetProductInfoById(productId);
    if (info == nullptr || info->Name().empty())
        return;
    VornSDKModel::Instance().AddReceipt(receipt, info->Name(), productId, appleProductIsRestored);
}
} // namespace

bool VornSDK::IsIAPReady()
{
    return State().isIAPReady;
}

void VornSDK::InitIAP(const std::string& uid, const std::string& bundleId, const std::string& idfv)
{
    VornIAP& iap = VornIAP::Instance();
    // Handlers are added once per VornIAP instance. Without the mark, a second InitIAP would add
    // them again and each report would be raised twice.
    if (!State().subscribed)
    {
        State().subscribed = true;
        iap.OnInitResult.Add(&OnIAPInitResult);
        iap.OnRestored.Add([](bool success, const std::string& message)
                           { Callbacks::IAP::OnIAPRestored.Raise(success, message); });
        iap.OnBuyStart.Add([](const std::string& name) { Callbacks::IAP::OnPurchaseStart.Raise(name); });
        iap.OnBuyEnd.Add(&OnBuyEnd);
        iap.OnBuyFailed.Add([](const std::string& name, const std::string& reason)
                            { Callbacks::IAP::OnPurchaseFailed.Raise(name, reason); });
        iap.OnGetProductReceipt.Add(&OnGetReceipt);
    }
    // Start is announced, and the handlers above are in place, before Initialize runs, so even a
    // result reported during that call arrives in the right order.
    Callbacks::IAP::OnIAPInitStart.Raise();
    iap.Initialize(uid, bundleId, idfv, Model().IsDebugMode());
}

bool VornSDK::CheckIAPReady()
{
    if (!IsIAPReady())
        LogE("IAP is not ready, call <VornSDK.InitIAP> first.");
    return IsIAPReady();
}

void VornSDK::Purchase(const std::string& productName, PurchaseCallback purchaseCallback)
{
    Purchase(productName, "", std::move(purchaseCallback));
}

void VornSDK::Purchase(const std::string& productName, const std::string& category,
                       PurchaseCallback purchaseCallback)
{
    // Stored before Buy, because the purchase may end inside that call and OnBuyEnd looks for the
    // callback here.
    State().purchaseCallback = purchaseCallback;
    if (CheckIAPReady())
    {
        VornIAP::Instance().Buy(productName, category);
        return;
    }
    // The caller still gets its answer, with false, although the store was never asked. The slot
    // is emptied first, so a callback that calls Purchase again can store a new one without it
    // being lost.
    if (auto callback = std::exchange(State().purchaseCallback, nullptr))
        Try([&] { callback(productName, false); });
    LogW("[Vorn] --- Iap is not ready, can not purchase anything...");
}

// False means nothing was started and the callback will not run: the store is not ready, or the id
// has no named product. True only means the request was passed to Purchase; the outcome comes
// through the callback.
bool VornSDK::PurchaseById(const std::string& productId, const std::string& category,
                           PurchaseCallback purchaseCallback)
{
    const ProductInfo* info = GetProductInfoById(productId);
    const std::string name = info ? info->Name() : std::string();
    if (!CheckIAPReady() || name.empty())
        return false;
    Purchase(name, category, std::move(purchaseCallback));
    return true;
}

void VornSDK::Restore(std::function<void(bool, const std::string&)> restoreCallback)
{
    if (restoreCallback)
        Callbacks::IAP::OnIAPRestored.Add(std::move(restoreCallback));
    if (CheckIAPReady())
        VornIAP::Instance().Restore();
}

const ProductInfo* VornSDK::GetProductInfo(const std::string& productName)
{
    // With no store instance the answer is null, and asking does not call Instance(). The other
    // lookups guarded by InstanceExists work the same way and give an empty or false result.
    return VornIAP::InstanceExists() ? VornIAP::Instance().GetInfo(productName) : nullptr;
}

const ProductInfo* VornSDK::GetProductInfoById(const std::string& productId)
{
    return VornIAP::InstanceExists() ? VornIAP::Instance().GetInfoById(productId) : nullptr;
}

std::vector<const ProductInfo*> VornSDK::GetAllProductInfos()
{
    return VornIAP::InstanceExists() ? VornIAP::Instance().GetAllProductInfos()
                                     : std::vector<const ProductInfo*>{};
}

std::string VornSDK::GetProductLocalizedPriceString(const std::string& productName)
{
    return VornIAP::Instance().GetLocalizedPriceString(productName);
}

bool VornSDK::HasVerifiedReceipt(const std::string& productName)
{
    return VornIAP::InstanceExists() && VornIAP::Instance().HasVerifiedReceipt(productName);
}

// Returns a copy of the first setting with this name, so later duplicates are ignored; no match
// gives nullopt.
std::optional<ProductSetting> VornSDK::GetProductSetting(const std::string& productName)
{
    for (const ProductSetting& setting : VornSettings::Instance().Products)
        if (setting.ProductName == productName)
            return setting;
    return std::nullopt;
}

std::optional<ProductSetting> VornSDK::GetProductSettingById(const std::string& productId)
{
    // Only the Google Play id is compared.
    for (const ProductSetting& setting : VornSettings::Instance().Products)
        if (setting.GooglePlayProductId == productId)
            return setting;
    return std::nullopt;
}

std::string VornSDK::TryGetFirstProductId()
{
    const auto& products = VornSettings::Instance().Products;
    return products.empty() ? std::string() : products.front().GooglePlayProductId;
}

std::string VornSDK::TryGetCurrentProductId()
{
    return VornIAP::InstanceExists() && IsIAPReady() ? VornIAP::Instance().CurrentBuyingProductId()
                                                     : std::string();
}

// Clearing the subscribed mark goes together with destroying the instance: the next InitIAP then
// wires its handlers to the new VornIAP. A purchase still waiting is forgotten without an answer.
void VornSDK::ResetPurchases()
{
    State().isIAPReady = false;
    State().purchaseCallback = nullptr;
    State().subscribed = false;
    VornIAP::DestroyInstance();
}
} // namespace Vorn
