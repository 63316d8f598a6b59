#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Routine.h"
#include "Platform/CloudStore/CloudUser.h"
#include "Vorn.Ads/AdMediationProfile.h"
#include "Vorn.Runtime/IAP/ProductInfo.h"
#include "Vorn.Runtime/IAP/ProductSetting.h"
#include "Vorn.Runtime/RemoteConfig/VornConfigValue.h"
#include "Vorn.Runtime/Settings/AdsInitSpec.h"
#include "Vorn.Runtime/Settings/VornAppVersion.h"
#include "VornSDK/IUpdater.h"
#include "VornSDK/VornSDKCallbacks.h"
#include "VornSDK/VornSDKInitConfig.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vorn
{
namespace Detail
{
struct CloudStartCallbacks;
}
namespace Ads
{
class IAdEventObserver;
class IAdManager;
} // namespace Ads
class RemoteConfigManager;
class ThreadHandler;
class VornSDKModel;
class VornServicesConfig;

enum class VibrateType
{
    Light = 0,
    Medium = 1,
    Heavy = 2,
    Double = 3,
    Selection = 4,
};

// The SDK's one static interface for the game. The per-run state sits on a component of the kept
// object "VornSDK", which is also the SDK's foothold in the frame loop. Each area of the facade
// lives in its own source file, VornSDK.<Area>.cpp, and its declarations stay together below
// under the area's heading. Main thread only, unless a member says otherwise.
class VornSDK : public Engine::Behaviour
{
public:
    static constexpr const char* kVersion = "1.3.0";
    static constexpr const char* TAG = "[Vorn]";
    static constexpr const char* kServicesConfigKey = "vorn_services";
    // Unscaled seconds the start-up waits for the cloud platform's first answer; after that
    // remote configuration and the services start without it.
    static constexpr float kCloudWaitSeconds = 10.0f;

    using Callbacks = VornSDKCallbacks;

    VornSDK();
    ~VornSDK() override;

    // The facade component; made on first use on a new kept object "VornSDK".
    static VornSDK* Instance();
    static bool InstanceExists();

    // ---- Start-up chain (VornSDK.Init.cpp) ----

    static void Init(std::function<void(bool)> onComplete);
    static void Init(VornSDKInitConfig config, std::function<void(bool)> onComplete);
    static const VornSDKInitConfig& InitConfig();
    static std::string Version() { return kVersion; }
    // The synchronous phase has finished.
    static bool IsInitialSuccess();
    static void SetIsInitialSuccess(bool value);
    // The cloud dependency check found the platform available.
    static bool IsFirebaseReady();
    static void SetIsFirebaseReady(bool value);
    // The services config has been applied.
    static bool IsServiceReady();
    static void SetIsServiceReady(bool value);
    // The signed-in cloud user; nullopt before the cloud sign-in has answered.
    static std::optional<Platform::CloudUser> FirebaseUser();
    // Seconds from Init to the arrival of the cloud installation id; 0 until then.
    static double BoostDuration();
    static bool DebugModeEnabled();
    static void SetDebugModeEnabled(bool enabled);

    static void RequestNotificationPermission(std::function<void(const std::string&)> callback);
    static std::string GetNotificationStatus();
    static bool IsNotificationPermissionGranted();
    // Run when the consent flow has ended.
    static void CheckNotificationPermissionAfterConsent();

    // Runs action; what it throws goes to the exception log and to onException; onFinal runs in
    // every case. Only what onException itself throws goes on, after onFinal.
    static void Try(const std::function<void()>& action,
                    const std::function<void(const std::exception&)>& onException = nullptr,
                    const std::function<void()>& onFinal = nullptr);

    static void LogI(const std::string& message);
    static void LogW(const std::string& message);
    static void LogE(const std::string& message);
    static void LogEx(const std::exception& exception);
    static void LogEx(const std::string& message);

    // Back to a process that never started the SDK: flags, config, instance (a new run in the
    // same process, tests).
    static void Reset();

    // ---- Frame loop, main-thread queue, delays and lifecycle (VornSDK.Loop.cpp) ----

    static void RegisterUpdater(IUpdater* updater);
    void AddUpdater(IUpdater* updater);
    void RemoveUpdater(IUpdater* updater);
    // Safe from any thread. Before Init there is no queue and the action is dropped.
    static void RunOnMainThread(std::function<void()> action);
    void AddActionToMainThread(std::function<void()> action);
    // Calls action after seconds of scaled game time, or on the next frame for 0 or less.
    static Engine::RoutineHandle Delay(float seconds, std::function<void()> action);
    static Engine::RoutineHandle DoCoroutine(Engine::Routine routine);
    static void KillCoroutine(const Engine::RoutineHandle& handle);

    // ---- Vibration (VornSDK.Vibration.cpp) ----

    static bool HasVibrationCapability();
    static bool SupportsCustomVibration();
    static bool SupportsVibrationEffect();
    static bool SupportsAmplitudeControl();
    static bool Vibrate(VibrateType type);
    static bool CustomVibrate(const std::vector<int>* pattern, const std::vector<int>* intensities);
    static bool ValidateVibrationParams(const std::vector<int>* pattern, const std::vector<int>* intensities);

    // ---- Debugger (VornSDK.Debugger.cpp; the panel and its pages sit above the facade and fill
    // these hooks at start-up) ----

    struct DebuggerHooks
    {
        std::function<bool()> showDebugger;
        std::function<bool()> showAdStatus;
        std::function<void()> applySystemProps;
    };
    static void SetDebuggerHooks(DebuggerHooks hooks);
    // False while the services are not ready or no debugger is installed; else its first tab.
    static bool ShowDebugger();
    // The options hidden so that the ad status monitor shows; false as ShowDebugger.
    static bool ShowAdStatus();
    // The developer switches of the services start.
    static void AndroidApplySystemProps();

    // ---- Network, pages, rating and push switch (VornSDK.Services.cpp) ----

    std::string GetNetworkStatus() const;
    // The page in the in-app web view with its toolbar, shown once ready, fading in.
    static void OpenURL(const std::string& url);
    static void OpenPrivacyPage();
    static void OpenTermsPage();
    static void ShowRating();
    static void SetEmailFeedback(const std::string& email, const std::string& subject,
                                 const std::string& body);
    static void SetPushServiceEnabled(bool enabled);

    // ---- Persisted model, identifiers, settings and app version (VornSDK.Getters.cpp) ----

    static VornSDKModel& Model();
    // The model's user id when set, else the identifier store's; may be empty.
    static std::string UID();
    static std::string UUID();
    static std::string DeviceId();
    static std::string FirebaseId();
    static std::string IDFA();
    static std::string IDFV();
    static std::string AdjustId();
    static std::string GSADID();
    // Secrets: never to be logged.
    static std::string PushToken();
    static std::string AuthToken();
    static bool IsNewUser();

    // From the settings asset; "" when unset.
    static std::string SupportEmail();
    static std::string PrivacyUrl();
    static std::string TermsUrl();
    static std::string StoreUrl();

    // Loaded on first use and kept.
    static const ::Vorn::VornAppVersion& VornAppVersion();
    static std::string AppVersion();
    static std::string AppVersionCode();
    static std::string AppVersionString();
    // The build code of a freshly loaded record; "1" when it has none.
    static std::string GetVersionCodeStr();
    static std::string GetOSVersionStr();
    // The OS API level; 0 (logged) when it cannot be read.
    static int GetAndroidSystemVersion();

    // The services config chosen at start-up; null until then or when there is none.
    static const VornServicesConfig* ServicesConfig();
    static void SetServicesConfig(std::optional<VornServicesConfig> config);
    // The services config's content host; "" without a services config.
    static std::string CdnHost();
    // The bundle id taken from the services config at start-up.
    static const std::string& AppBundleId();
    static void SetAppBundleId(std::string bundleId);

    // Wipes the model's key and every other key of the preference store, then flushes it.
    static void ClearData();

    // ---- Remote configuration (VornSDK.Remote.cpp) ----
    // Before the manager exists (start-up step 3.5) the getters give their defaults.

    static std::string GetRemoteString(const std::string& key, const std::string& defaultValue = "");
    static int32_t GetRemoteInt(const std::string& key, int32_t defaultValue = 0);
    static int64_t GetRemoteLong(const std::string& key, int64_t defaultValue = 0);
    static double GetRemoteDouble(const std::string& key, double defaultValue = 0.0);
    static float GetRemoteFloat(const std::string& key, float defaultValue = 0.0f);
    static bool GetRemoteBool(const std::string& key, bool defaultValue = false);
    // Source None when no layer has the key.
    static VornConfigValue GetConfigValue(const std::string& key);
    static std::map<std::string, VornConfigValue> GetUpdatedConfigValues();
    // A fetch of every value with no completion; the argument changes nothing.
    static void FetchAllRemote(bool immediately = false);

    // The manager start-up creates; null before.
    static RemoteConfigManager* GetRemoteConfigManager();
    static void SetRemoteConfigManager(std::unique_ptr<RemoteConfigManager> manager);

    // ---- Consent flow and ad service start (VornSDK.Consent.cpp) ----

    // Unscaled seconds the ad service waits for the consent flow; under ads compliance
    // CONSENT_FLOW_TIMEOUT.
    static constexpr float kConsentTimeoutSeconds = 1.0f;
    static constexpr float CONSENT_FLOW_TIMEOUT = 10.0f;
    // Never sent to analytics.
    static const std::set<std::string>& BlockedAdEvents();

    // Builds the mediation adapter for a profile; it reports to the observer and calls
    // onInitComplete once its mediation service has started.
    using AdManagerFactory = std::function<std::unique_ptr<Ads::IAdManager>(
        Ads::IAdEventObserver& observer, const Ads::AdMediationProfile& profile,
        std::function<void()> onInitComplete)>;
    // The adapter the ad service start builds (an empty one goes back to the build's own);
    // without one the start fails and ads never get ready.
    static void SetAdManagerFactory(AdManagerFactory factory);

    // Starts the consent flow once; the ad service starts when it ends or at the time-out,
    // whichever comes first.
    void StartConsentFlow();
    static void StartAds(bool buyNoAds);
    static void StartAdsWithCustomConsent(bool userAllow, const std::string& consentName,
                                          const AdsInitSpec& spec);
    static void StartAdsWithCustomConsent(bool userAllow, const std::string& consentName, bool buyNoAds);
    static void StartAdService(const AdsInitSpec& spec);
    // nullopt (with the reason) without a services config holding ad settings.
    static std::optional<Ads::AdMediationProfile> GetAdsMediationProfile(std::string* reason = nullptr);
    static AdsInitSpec GetDefaultAdsSpec();

    // ---- Ads (VornSDK.Ads.cpp) ----
    // Until the adapter has started the guarded calls log the not-ready warning: a banner request
    // is kept (the last one) and replayed at readiness, full-screen shows return without calling
    // back.

    static bool IsAdsReady();
    static bool CheckAdsReady();
    // The adapter's start callback: ads are ready from now on.
    static void OnAdsInitComplete();
    static void ShowBanner(const std::string& placement);
    static void HideBanner();
    // (0, 0, 0, 0) before readiness.
    static Engine::Rect GetBannerLayout();
    static bool IsBannerVisible();
    static void LoadInterstitialAd();
    static bool IsInterstitialAdReady();
    static void ShowInterstitialAd(const std::string& placement, std::function<void()> onDismissed);
    static void LoadRewardAd();
    static bool IsRewardAdReady();
    static void ShowRewardAd(const std::string& placement, std::function<void()> onRewarded,
                             std::function<void()> onClose);
    // True also makes the user a payer and switches the ad service to ad-free; false changes only
    // the SDK model.
    static void SetBuyNoAds(bool value);
    static void ShowMaxMediationDebugger();
    static void ShowMaxCreativeDebugger();
    // Back to a process whose ad service never started: not ready, no pending banner request,
    // the ad service without adapter and subscribers (a new run, tests).
    static void ResetAds();

    // ---- Purchases (VornSDK.IAP.cpp) ----
    // Reports and the result callback come on the main thread.

    using PurchaseCallback = std::function<void(const std::string& productName, bool success)>;
    static constexpr const char* BuyFail_PurchasingUnavailable = "PurchasingUnavailable";
    static constexpr const char* BuyFail_Pending = "ExistingPurchasePending";
    static constexpr const char* BuyFail_ProductUnavailable = "ProductUnavailable";
    static constexpr const char* BuyFail_SignatureInvalid = "SignatureInvalid";
    static constexpr const char* BuyFail_UserCancelled = "UserCancelled";
    static constexpr const char* BuyFail_PaymentDeclined = "PaymentDeclined";
    static constexpr const char* BuyFail_DuplicateTransaction = "DuplicateTransaction";
    static constexpr const char* BuyFail_Unknown = "Unknown";

    static bool IsIAPReady();
    static void InitIAP(const std::string& uid, const std::string& bundleId, const std::string& idfv);
    static bool CheckIAPReady();
    // The callback hears this purchase's end once (false at once when purchases are not ready).
    static void Purchase(const std::string& productName, PurchaseCallback purchaseCallback);
    static void Purchase(const std::string& productName, const std::string& category,
                         PurchaseCallback purchaseCallback);
    // False, with nothing asked, for an id no product has or before purchases are ready.
    static bool PurchaseById(const std::string& productId, const std::string& category,
                             PurchaseCallback purchaseCallback);
    // A given callback stays subscribed to every later restore result.
    static void Restore(std::function<void(bool, const std::string&)> restoreCallback);
    static const ProductInfo* GetProductInfo(const std::string& productName);
    static const ProductInfo* GetProductInfoById(const std::string& productId);
    static std::vector<const ProductInfo*> GetAllProductInfos();
    static std::string GetProductLocalizedPriceString(const std::string& productName);
    // The store holds a receipt for the product that checks out (an owned ad-free pass).
    static bool HasVerifiedReceipt(const std::string& productName);
    static std::optional<ProductSetting> GetProductSetting(const std::string& productName);
    static std::optional<ProductSetting> GetProductSettingById(const std::string& productId);
    static std::string TryGetFirstProductId();
    static std::string TryGetCurrentProductId();
    // Purchases back to their start: not ready, no callback, no service (Reset, tests).
    static void ResetPurchases();

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    struct SessionInfo
    {
        int64_t startTimeMs = 0;
        double boostDuration = 0.0;
    };

    void RunInit(std::function<void(bool)> onComplete);
    void OnFirebaseDeps(bool success);
    void ApplyChainOnce();
    void InitRemoteConfig();
    void InitAllVornServices();
    void ApplyServices(const VornServicesConfig& config);
    void OnFirebaseId(const std::string& fid);
    void OnVornUserAuth(bool success);
    void OnFirebaseLogin(bool success, const std::optional<Platform::CloudUser>& user);
    static void OnRemoteFetched(bool success);
    void RetryCloudCheckLater();
    Detail::CloudStartCallbacks CloudCallbacks();
    void HandlePause(bool paused);
    void OnVornConsentOver(int code);
    void AdServiceHandler();
    static void SubscribeAdRelays();
    // The queue other threads post to; set while the instance's queue stands.
    static void PublishQueue(std::shared_ptr<ThreadHandler> queue);

    VornSDKInitConfig _initConfig;
    SessionInfo _session;
    std::vector<IUpdater*> _updaters;
    std::vector<IUpdater*> _removeList;
    std::shared_ptr<ThreadHandler> _threadHandler;
    std::optional<Platform::CloudUser> _firebaseUser;
    bool _chainApplied = false;
    bool _hasConsentCalled = false;
    bool _adServiceHasStarted = false;
    int _cloudRetries = 0;
};
} // namespace Vorn
