#pragma once

#include "GameServices/TransactionMethod.h"
#include "Vorn.Runtime/Analytics/EventData.h"
#include "Vorn.Runtime/IAP/ProductInfo.h"
#include "Vorn.Runtime/RemoteConfig/RemoteDefaults.h"
#include "Vorn.Runtime/Utils/HubEvent.h"
#include "Vorn.Runtime/Utils/Singleton.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VornFramework
{
// The game's one entry to the SDK: start-up, the SDK's callbacks, purchases and the currency
// reports of the game's bookkeeping. Each area lives in its own source file,
// VornSDKService.<Area>.cpp, with its declarations together below under the area's heading.
// Main thread only.
class VornSDKService : public Vorn::Singleton<VornSDKService>
{
public:
    using TransactionMethod = ::VornFramework::TransactionMethod;

    // ---- Start-up, developer mode, notification prompt and the SDK's callbacks (VornSDKService.Init.cpp)
    // ----

    static constexpr const char* kCheatFlagKey = "sdk_cheat_flag";
    static constexpr const char* kPushTokenReceivedKey = "HasPushTokenReceived";
    // Seconds after a failed first remote fetch before all values are fetched again.
    static constexpr float kRemoteRefetchSeconds = 60.0f;

    // Starts the SDK once; later calls do nothing. onFirebaseReady runs once, on the main thread:
    // when the cloud platform is ready, or after VornSDK::kCloudWaitSeconds without it.
    void InitService(std::function<void()> onFirebaseReady);
    bool IsStarted() const { return _started; }

    static bool SDKCheatFlag();
    static void SetSDKCheatFlag(bool enabled);
    static bool IsCheatEnabled() { return SDKCheatFlag(); }
    // 1 while the cheat menu has switched the engine log off (developer mode only).
    static constexpr const char* CheatLogOffKey = "cheat_log_off";
    static void SetCheatFlag(bool enabled) { SetSDKCheatFlag(enabled); }

    // The game's remote-config defaults.
    Vorn::RemoteDefaults GetDefaultRemoteData();

    static bool HasPushTokenReceived();
    static void SetHasPushTokenReceived(bool received);
    // callback (may be empty) hears whether the permission is granted.
    static void RequestNotificationPermission(std::function<void(bool)> callback);
    // A level of -1 stands for the player's best level.
    static void CheckNotificationOnLevelEnd(int level);
    static void OpenPrivacyPage();
    static void OpenTermsPage();
    static void ShowDebugger();

    // Unsubscribes and forgets the start (a new run in the same process, tests).
    void Reset();

    // ---- Currency, star and collection-item reports; coin user values (VornSDKService.Reports.cpp) ----

    // The currency name is reported lower-cased; the method picks the facade's earn report.
    static void EarnCurrency(const std::string& currencyName, int value, int balance,
                             const std::string& scene, const std::string& itemName, TransactionMethod method);
    static void SpendCurrency(const std::string& currencyName, int value, int balance,
                              const std::string& scene, const std::string& itemName,
                              TransactionMethod method);
    static void EarnStar(int value, int balance, const std::string& scene, TransactionMethod method);
    static void CostStar(int value, int balance, const std::string& scene, TransactionMethod method);
    // A missing level name is the player's level, a missing scene "level_end".
    static void EarnDiaHunt(const std::string& currencyName, int value, int balance,
                            const std::optional<std::string>& levelName,
                            const std::optional<std::string>& scene, const std::vector<std::string>& props,
                            const Vorn::EventData& extra = Vorn::EventData());
    static void SpendDiaHunt(const std::string& currencyName, const std::string& bundle, int value,
                             int balance, const std::optional<std::string>& levelName,
                             const std::optional<std::string>& scene,
                             const Vorn::EventData& extra = Vorn::EventData());
    // The player's level as decimal text; "not_set" before the record is loaded.
    static std::string GetCurrentLevelName();

    static void SetFreeCoins(int value);
    static void SetIapCoins(int value);
    static void SetTotalCoins(int value);
    static void SetBuyNoAds(bool value);

    // ---- Purchases, prices and the store's reports (VornSDKService.Purchases.cpp) ----

    static constexpr const char* kAdFreeProductName = "iap_noads_699";
    // Each purchase after the game has credited it; the store screen listens.
    static inline Vorn::HubEvent<const Vorn::ProductInfo&> OnIAPSuccessEvent{"OnIAPSuccessEvent", "Game"};

    static bool IsNeedRestoreButton();
    // "$0" / "USD" / 0 when the name is empty or the SDK knows no such product.
    static std::string GetProductPriceString(const std::string& productName);
    static std::string GetProductCurrencyCode(const std::string& productName);
    static double GetProductPrice(const std::string& productName);
    static void OnStoreViewOpen();
    static void OnStoreViewClose(const std::string& productId);
    static void IAPBuyFailTip();

    // The SDK's purchase events as InitService subscribes them: the loading view, the crediting
    // of a completed purchase (through the game's purchase hooks), the failure toast and the
    // ad-free pass given back by a restore.
    static void OnIAPInitStart();
    static void OnPurchaseStart(const std::string& productName);
    static void OnPurchaseEnd(const std::string& productName, bool success);
    static void OnPurchaseFailed(const std::string& productName, const std::string& reason);
    static void OnIAPRestored(bool success, const std::string& msg);

private:
    friend class Vorn::Singleton<VornSDKService>;
    VornSDKService();

    void Subscribe();
    void OnFirebaseReady(bool success);
    void RunLaunchContinuation();
    void OnRemoteFetchComplete(bool success);
    void ReportQuit();

    std::function<void()> _launchContinuation;
    bool _started = false;
    bool _continuationRan = false;
    int64_t _appStartMs = 0;
    std::vector<std::function<void()>> _unsubscribe;
};
} // namespace VornFramework
