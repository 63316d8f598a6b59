#pragma once

#include "Vorn.Runtime/Utils/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{
class PreferenceStore;
}

namespace Vorn
{
struct PurchasedProduct
{
    std::string productName;
    // The store's product id.
    std::string productId;
    std::string receipt;
    bool appleProductIsRestored = false;
};

// The SDK's own small record: the user id it signed in with, the best level and play count as
// last reported, the ad-free and debug-mode flags and the purchase records. Stored as JSON under
// "com.vorn.sdk.model.save"; changes reach disk at most every 3 s unless a save is forced
// (pause, focus loss, quit). Main thread only.
class VornSDKModel : public Singleton<VornSDKModel>
{
public:
    static constexpr const char* kPreferenceKey = "com.vorn.sdk.model.save";
    // Wall-clock milliseconds between two flushes of unforced saves.
    static constexpr int64_t kSaveIntervalMs = 3000;

    // A model over another store, loaded at once (tests).
    explicit VornSDKModel(Engine::PreferenceStore& store);

    int32_t BLevel() const { return _bLevel; }
    // Only raises: a lower level is refused with a warning.
    void SetBLevel(int32_t value);
    int32_t BPlay() const { return _bPlay; }
    void SetBPlay(int32_t value);
    const std::string& UserId() const { return _uid; }
    void SetUserId(const std::string& value);
    bool IsNoAds() const { return _noAds; }
    void SetIsNoAds(bool value);
    bool IsDebugMode() const { return _debugMode; }
    void SetIsDebugMode(bool value);

    bool IsIapUser() const { return !_purchased.empty(); }
    bool HasPurchasedProduct(const std::string& receipt) const;
    // Appends a record unless one with the same receipt exists, then saves.
    void AddReceipt(const std::string& receipt, const std::string& productName, const std::string& productId,
                    bool appleProductIsRestored);
    const std::vector<PurchasedProduct>& Purchased() const { return _purchased; }

    // Writes the record into the store; flushes the store when forced or when the last flush is
    // kSaveIntervalMs or more ago.
    void Save(bool forceSave);
    // Deletes the stored record; the fields in memory stay.
    void ClearData();
    // Replaces the fields with the stored record, or a new record when there is none or it
    // cannot be read (logged).
    void Load();
    // The stored form.
    std::string ToJson() const;

private:
    friend class Singleton<VornSDKModel>;
    VornSDKModel();
    void Init() override { Load(); }
    Engine::PreferenceStore& Store() const;

    Engine::PreferenceStore* _store = nullptr;
    // 1970: the first save always flushes.
    int64_t _lastSavedMs = 0;
    std::string _uid;
    int32_t _bLevel = 0;
    int32_t _bPlay = 0;
    bool _noAds = false;
    bool _debugMode = false;
    std::vector<PurchasedProduct> _purchased;
};
} // namespace Vorn
