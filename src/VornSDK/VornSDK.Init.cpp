/*
 * Runs the SDK's startup chain and holds its readiness flags, guarded execution and logging. Init
 * stores the config on the single VornSDK component, then RunInit sets up the main-thread queue,
 * analytics and the cloud platform check. The check's answer, or a timeout without one, leads
 * through ApplyChainOnce to remote configuration and then to the services, purchases and consent
 * that depend on it. Ids and sign-in results arrive through separate callbacks and may come at
 * other times. Reset takes it all down again.
 */
#include "VornSDK/VornSDK.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Vorn.Runtime/Analytics/AdjustService.h"
#include "Vorn.Runtime/Analytics/AnalyticRecordManager.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Analytics/CrashlyticsAgent.h"
#include "Vorn.Runtime/Analytics/FBService.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/RemoteConfig/ABTestManager.h"
#include "Vorn.Runtime/RemoteConfig/RemoteConfigManager.h"
#include "Vorn.Runtime/Settings/VornResources.h"
#include "Vorn.Runtime/Settings/VornServicesConfig.h"
#include "Vorn.Runtime/Settings/VornSettings.h"
#include "Vorn.Runtime/Utils/EngineExtensions.h"
#include "Vorn.Runtime/Utils/WallClock.h"
#include "VornSDK/Internal/CoreServices.h"
#include "VornSDK/ThreadHandler.h"
#include "VornSDK/VornSDKAnalytics.h"
#include "VornSDK/VornSDKModel.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <utility>

namespace Vorn
{
namespace
{
constexpr int kRecordsPerSender = 500;
constexpr const char* kAdRevDelayKey = "adjust_adrev_delay_minutes";
constexpr float kAdRevDelayDefault = 30.0f;
// A failed dependency check is asked again after 2, 4, 8 ... seconds, never more than a minute
// apart: a phone that comes online later still gets its cloud services.
constexpr float kFirstCloudRetrySeconds = 2.0f;
constexpr float kMaxCloudRetrySeconds = 60.0f;

// Atomic, so the readiness getters can be read from any thread without a lock.
std::atomic<bool> g_isInitialSuccess = false;
std::atomic<bool> g_isFirebaseReady = false;
std::atomic<bool> g_isServiceReady = false;
// Empty until Instance() creates the component and again after Reset; the static getters below
// then fall back to default values.
Engine::Handle<VornSDK> g_instance;

const char* Bool(bool value)
{
    return value ? "True" : "False";
}

// Lives for the whole run, so InitConfig() can return a reference even when there is no instance.
const VornSDKInitConfig& DefaultConfig()
{
    static const VornSDKInitConfig config;
    return config;
}

// The services config text to use: the custom key's when it has one, else "vorn_services".
std::string ChooseServicesText(const std::string& customKey)
{
    // The default text is read first because it decides the fallback. With a custom key that has
    // no text and a default of "X", the warning is logged and "X" is returned; if both are empty,
    // the result is empty and no warning appears.
    std::string defaultText = VornSDK::GetRemoteString(VornSDK::kServicesConfigKey, "");
    const std::string key = customKey.empty() ? VornSDK::kServicesConfigKey : customKey;
    std::string text = VornSDK::GetRemoteString(key, "");
    if (!customKey.empty() && text.empty() && !defaultText.empty())
    {
        VornSDK::LogW("--- No remote data found with: " + key +
                      "  -> Using default key vorn_services and local data!!!");
        text = defaultText;
    }
    return text;
}

// Guards one step of the chain: a failure is logged with the step's prefix and the chain goes on.
void TryStep(const std::function<void()>& step, const std::string& errorPrefix)
{
    VornSDK::Try(step, [&](const std::exception& e) { VornSDK::LogE(errorPrefix + e.what()); });
}

DelayMinutesSource DelaySourceOf(ValueSource source)
{
    switch (source)
    {
    case ValueSource::Local:
        return DelayMinutesSource::Local;
    case ValueSource::Remote:
        return DelayMinutesSource::RemoteConfig;
    // Sources other than Local and Remote, None included, count as Default.
    default:
        return DelayMinutesSource::Default;
    }
}
} // namespace

VornSDK::VornSDK() = default;

VornSDK::~VornSDK()
{
    // Withdraws the queue, so RunOnMainThread drops later actions instead of adding them to a
    // handler nobody updates. An instance that never ran RunInit has no queue of its own to
    // withdraw.
    if (_threadHandler)
        PublishQueue(nullptr);
}

// Creates the component on first use, so a mere call has a side effect; check InstanceExists()
// where that is not wanted.
VornSDK* VornSDK::Instance()
{
    if (!g_instance)
    {
        Engine::GameObject* object = Engine::GameObject::Create("VornSDK");
        Engine::GameObject::DontDestroyOnLoad(object);
        g_instance = Engine::Handle<VornSDK>(object->AddComponent<VornSDK>());
    }
    return g_instance.Get();
}

bool VornSDK::InstanceExists()
{
    return static_cast<bool>(g_instance);
}

void VornSDK::Init(std::function<void(bool)> onComplete)
{
    Init(VornSDKInitConfig::Builder().Build(), std::move(onComplete));
}

void VornSDK::Init(VornSDKInitConfig config, std::function<void(bool)> onComplete)
{
    Engine::Debug::Log(fmt::format("---- Vorn SDK [{}] ----\n{}", kVersion, config.ToString()));
    VornSDK* sdk = Instance();
    // Stored before RunInit, which reads its switches from _initConfig, as do the later callbacks.
    sdk->_initConfig = std::move(config);
    sdk->RunInit(std::move(onComplete));
}

// Performs the immediate part of startup; the rest continues from callbacks. onComplete(true)
// therefore means the steps were started, not that the cloud platform answered or the services are
// ready. Use OnFirebaseReady and OnVornServiceReady for those.
void VornSDK::RunInit(std::function<void(bool)> onComplete)
{
    SetIsInitialSuccess(false);
    _session.startTimeMs = WallClock::NowMilliseconds();
    if (_initConfig.LogEnabledInDebugMode)
        Analytics::SetEnableDebugAnalytics(true);
    // Has to be turned off before the cloud platform starts below, or the token could be fetched
    // without the app's consent to it.
    if (!_initConfig.AutoNotificationPermission)
        Detail::CoreServices::SetAutoFetchFcmToken(false);
    // Set this early because the remote config manager and InitIAP take the debug mode as an
    // argument later in the chain.
    if (_initConfig.DebugMode)
    {
        SetDebugModeEnabled(true);
        AnalyticRecordManager::Instance().InitRecorder(kRecordsPerSender);
    }

    _updaters.reserve(20);
    _removeList.reserve(20);
    // _updaters holds raw pointers, so on a repeated Init the old handler must leave the list
    // before the assignment below lets it go.
    if (_threadHandler)
        RemoveUpdater(_threadHandler.get());
    _threadHandler = std::make_shared<ThreadHandler>();
    RegisterUpdater(_threadHandler.get());
    // Published only once the handler is in the update list, so actions posted by other threads
    // have something that will run them.
    PublishQueue(_threadHandler);

    Detail::CoreServices::StartNetworkMonitor(
        [](const std::string& status) { Analytics::SetNetworkStatus(status); },
        [](const std::string& from)
        {
            EventData data;
            data["from"] = from;
            VornSDKAnalytics::LogEvent("vorn_offline", data, EventSetting::FirebaseAndVorn(),
                                       EventPriority::Unknown);
        });

    LogI("#1.1 ---- Init Analytics ----");
    CrashlyticsAgent::Init();
    Analytics::Init();
    VornSDKAnalytics::ReportBasicUserProperties();

    LogI("#1.2 --- InitFirebase ---");
    // The answers come through the callbacks, possibly much later; the delayed check below covers
    // the case where none comes.
    Detail::CoreServices::StartCloudPlatform(CloudCallbacks());

    // A check that never answers must not keep remote configuration and the services away.
    EngineExtensions::StartDelayed(
        this, Engine::WaitForSecondsRealtime{kCloudWaitSeconds},
        [self = GetHandle<VornSDK>()]
        {
            // The handle is resolved only when the wait ends: the component may be gone by then,
            // or an answer may already have started the chain.
            VornSDK* sdk = self.Get();
            if (sdk == nullptr || sdk->_chainApplied)
                return;
            LogW("#3 --- No answer from the cloud platform, going on without it ---");
            sdk->ApplyChainOnce();
        });

    LogI("#1.3 --- InitFacebook ---");
    FBService::Instance().StartService(&Analytics::OnFBInitComplete);

    // Set before the callback, so code run from onComplete sees IsInitialSuccess() as true.
    SetIsInitialSuccess(true);
    if (onComplete)
        Try([&] { onComplete(true); });
}

// Can run several times, since each failure asks for another check. The flag and the event follow
// every answer, while ApplyChainOnce lets only the first one through. After a failed first answer
// the services start anyway and a later success just informs analytics.
void VornSDK::OnFirebaseDeps(bool success)
{
    LogI(fmt::format("#3 --- On FirebaseDeps: {} ---", Bool(success)));
    SetIsFirebaseReady(success);
    Callbacks::SDK::OnFirebaseReady.Raise(success);
    if (success)
        Analytics::OnFirebaseInitCompleted();
    ApplyChainOnce();
    if (!success)
        RetryCloudCheckLater();
}

// Remote configuration and the services config start with the first answer only (or after the
// wait without one); a later successful check brings the cloud services alone.
void VornSDK::ApplyChainOnce()
{
    if (_chainApplied)
        return;
    // Marked before the work, so an answer arriving while the steps run cannot start them a second
    // time.
    _chainApplied = true;
    LogI("#3.5 --- Call InitRemoteConfig ---");
    // Must come before the services, because InitAllVornServices reads its config text through the
    // remote values and their defaults.
    InitRemoteConfig();
    LogI("#4 --- Apply remote services config ---");
    InitAllVornServices();
}

void VornSDK::RetryCloudCheckLater()
{
    // With _cloudRetries at 0 this gives 2 * 1 = 2 s, at 4 it gives 2 * 16 = 32 s, and from 5 on 2
    // * 32 = 64 s is cut to 60 s. Holding the exponent at 5 also keeps the shift in range however
    // long the phone stays offline.
    float seconds = std::min(kMaxCloudRetrySeconds,
                             kFirstCloudRetrySeconds * static_cast<float>(1 << std::min(_cloudRetries, 5)));
    ++_cloudRetries;
    LogW(fmt::format("--- The cloud platform is not available, checking again in {} s", seconds));
    EngineExtensions::StartDelayed(this, Engine::WaitForSecondsRealtime{seconds},
                                   [] { Detail::CoreServices::RecheckCloudPlatform(); });
}

// Each callback holds a handle instead of this, so an answer that arrives after the component is
// destroyed is ignored.
Detail::CloudStartCallbacks VornSDK::CloudCallbacks()
{
    auto self = GetHandle<VornSDK>();
    return Detail::CloudStartCallbacks{[self](bool success)
                                       {
                                           if (VornSDK* sdk = self.Get())
                                               sdk->OnFirebaseDeps(success);
                                       },
                                       [self](const std::string& fid)
                                       {
                                           if (VornSDK* sdk = self.Get())
                                               sdk->OnFirebaseId(fid);
                                       },
                                       [self](bool success)
                                       {
                                           if (VornSDK* sdk = self.Get())
                                               sdk->OnVornUserAuth(success);
                                       },
                                       [self](bool success, const std::optional<Platform::CloudUser>& user)
                                       {
                                           if (VornSDK* sdk = self.Get())
                                               sdk->OnFirebaseLogin(success, user);
                                       }};
}

void VornSDK::InitRemoteConfig()
{
    RemoteDefaults defaults = _initConfig.DefaultRemoteData;
    // The packaged services text is added last, under its own key, so ChooseServicesText can find
    // a config before any fetch succeeds. A missing or empty file leaves the app's defaults
    // untouched.
    std::optional<std::string> packaged = VornResources::LoadText(kServicesConfigKey);
    if (packaged && !packaged->empty())
        defaults.Set(kServicesConfigKey, *packaged);
    SetRemoteConfigManager(std::make_unique<RemoteConfigManager>(
        std::move(defaults), &VornSDK::OnRemoteFetched, DebugModeEnabled()));
}

// Picks and parses the services config, then runs settings, purchases and consent as separately
// guarded steps, so a std::exception in one does not keep the next from starting. Without any
// config text the settings step is left out and the rest still runs.
void VornSDK::InitAllVornServices()
{
    VornSDKAnalytics::SetSDKEventPriority();
    Detail::CoreServices::InitNotification();
    Analytics::SetNotiPerm(Detail::CoreServices::NotificationStatus());

    std::string text = ChooseServicesText(_initConfig.CustomServiceKey);
    std::optional<VornServicesConfig> config;
    if (!text.empty())
        config = VornServicesConfig::Parse(text);
    // Without a services config the app's own switch decides alone. With one, both must agree:
    // IAPEnabled true and IsIAPEnabled() false means no InitIAP.
    bool useIAP = _initConfig.IAPEnabled;
    if (config)
    {
        useIAP = _initConfig.IAPEnabled && config->IsIAPEnabled();
        SetAppBundleId(config->AppBundleId());
        // Stored first, so ApplyServices and InitIAP below work from the same shared copy that
        // ServicesConfig() hands out.
        SetServicesConfig(config);
        TryStep([&] { ApplyServices(*ServicesConfig()); }, "--- ERROR on apply services: ");
    }
    if (useIAP)
        TryStep(
            []
            {
                LogI("#4.3 --- Start IAP ---");
                // Runs after ApplyServices so the store starts with the settings just applied. The
                // bundle id comes from the services config, or from the last one set when there is
                // no config.
                InitIAP(UID(), ServicesConfig() ? ServicesConfig()->AppBundleId() : AppBundleId(), IDFV());
            },
            "--- ERROR on useIAP: ");
    // With custom consent the app has to start the flow itself.
    if (!_initConfig.UseCustomConsent)
    {
        LogI("#4.6 --- Start Consent Flow ---");
        TryStep([this] { StartConsentFlow(); }, "--- ERROR on StartConsentFlow: ");
    }
    AndroidApplySystemProps();
    // Raised to true before the event so handlers can rely on IsServiceReady(). It says the steps
    // were gone through, even if a guarded one failed and was only logged.
    SetIsServiceReady(true);
    Callbacks::SDK::OnVornServiceReady.Raise();
}

// Copies the parts the config contains into VornSettings. A missing adjust_settings leaves the
// tokens and events as they are, and a missing app_settings ends the method before the Facebook
// mode and the app settings are touched.
void VornSDK::ApplyServices(const VornServicesConfig& config)
{
    LogI("#4.1 --- Start apply services ---");
    VornSettings& settings = VornSettings::Instance();
    if (config.adjust_settings)
    {
        settings.UpdateAdjustTokens(config.adjust_settings->AndroidToken(),
                                    config.adjust_settings->iOSToken());
        // A config that has Adjust settings but no event list passes an empty list on.
        settings.UpdateAdjustEvents(config.adjust_settings->events.value_or(std::vector<std::string>{}));
    }
    LogI("#4.2 --- Start VornSettings ---");
    if (!config.app_settings)
        return;
    Analytics::SetTchFbMode(config.GetTchFacebookMode());
    LogI(std::string("#4.2.1 --- Set TchFbMode: ") + ToString(config.GetTchFacebookMode()));
    const VornAppSettings& app = *config.app_settings;
    // Missing optional blocks become neutral values: no fb_settings gives an empty app id, no
    // parameters gives using_uuid false and an empty CDN host.
    settings.UpdateAppSettings(app.bundle_id, config.fb_settings ? config.fb_settings->fb_app_id : "",
                               app.support_email, app.privacy_url, app.terms_url, app.android_store,
                               app.ios_store, config.parameters ? config.parameters->using_uuid : false,
                               config.parameters ? config.parameters->cdn_host : "");
    SetAppBundleId(config.AppBundleId());
}

// Starts attribution and the Vorn analytics service here because both are given the Firebase id,
// which is known only from this point on.
void VornSDK::OnFirebaseId(const std::string& fid)
{
    LogI("#5 --- InitAdjustService ---");
    VornSettings& settings = VornSettings::Instance();
    // Attribution and the advertising id may answer on another thread: everything they change
    // is done on the main thread, where the hubs and the identifier store are used.
    AdjustService::Instance().Start(
        settings.AdjustSetting.GetAppToken(), settings.ZEBSetting.FacebookAppId(), fid,
        ZEBConfig::ZEB_DEVICE_ID(), _initConfig.AdjustDeferredReportAdRevenueEnabled,
        _initConfig.AdjustIOSAttWaitingTime,
        [](const std::string& adjustDeviceId)
        {
            // An empty id is replaced by "not_set", and that text is also what analytics and
            // ZEBConfig receive.
            std::string id = adjustDeviceId.empty() ? "not_set" : adjustDeviceId;
            Engine::Debug::Log("[Vorn] --- OnAdjustInitComplete:  adjustId:" + Engine::SecretText::Mask(id));
            // The id is captured by value, since the action runs later, when the callback's own
            // argument may be gone.
            RunOnMainThread(
                [id]
                {
                    Analytics::SetAdjustDeviceId(id);
                    Analytics::OnAdjustInitComplete();
                    ZEBConfig::SetADJUST_DEVICE_ID(id);
                });
        },
        _initConfig.OnAdjustDeeplinkCallback,
        [](const std::string& googleAdId)
        {
            Engine::Debug::Log("[Vorn] --- OnGetGoogleAdId: " + googleAdId);
            RunOnMainThread(
                [googleAdId]
                {
                    Analytics::SetGoogleAdId(googleAdId);
                    ZEBConfig::SetGOOGLE_ADID(googleAdId);
                });
        },
        false);
    Analytics::InitVornAnalyticService(fid, kVersion);
    LogI("#7 --- SDK is ready, report Info ---");
    // Milliseconds to seconds, measured from the start of RunInit until the Firebase id was
    // handled: a start at 1000 and an end at 3500 give 2.5.
    _session.boostDuration =
        static_cast<double>(WallClock::NowMilliseconds() - _session.startTimeMs) / 1000.0;
}

void VornSDK::OnVornUserAuth(bool success)
{
    if (success)
    {
        const std::string uid = ZEBConfig::ZEB_UID();
        // The model gets the id before UID() is read below, because UID() prefers the model's
        // value.
        Model().SetUserId(uid);
        Analytics::SetUid(UID());
        Analytics::SetIDFA(IDFA());
        Analytics::SetIDFV(IDFV());
        CrashlyticsAgent::SetUserId(uid);
        // Called after the ids are set, so events that were held back can go out with them.
        Analytics::ShouldFlushVornEvents();
    }
    Callbacks::SDK::OnUserAuthResult.Raise(success);
}

void VornSDK::OnFirebaseLogin(bool success, const std::optional<Platform::CloudUser>& user)
{
    // Overwritten by every answer, a failed one included, and stored before the event so handlers
    // can read FirebaseUser().
    _firebaseUser = user;
    Callbacks::SDK::OnFirebaseUserAuthResult.Raise(success, user);
}

void VornSDK::OnRemoteFetched(bool success)
{
    LogI(fmt::format("#6 --- Remote fetch complete: {} ---", Bool(success)));
    ABTestManager::Init();
    Callbacks::Remote::OnRemoteFetchComplete.Raise(success);
    // Looked up first to learn where the value comes from. With no source at all the service keeps
    // the delay it has, so the 30 minute default is not pushed over it.
    VornConfigValue value = GetConfigValue(kAdRevDelayKey);
    if (value.Source == ValueSource::None)
        return;
    AdjustService::Instance().SetAdRevDelayMinutes(GetRemoteFloat(kAdRevDelayKey, kAdRevDelayDefault),
                                                   DelaySourceOf(value.Source));
}

const VornSDKInitConfig& VornSDK::InitConfig()
{
    return g_instance ? g_instance->_initConfig : DefaultConfig();
}

bool VornSDK::IsInitialSuccess()
{
    return g_isInitialSuccess;
}

void VornSDK::SetIsInitialSuccess(bool value)
{
    g_isInitialSuccess = value;
}

bool VornSDK::IsFirebaseReady()
{
    return g_isFirebaseReady;
}

void VornSDK::SetIsFirebaseReady(bool value)
{
    g_isFirebaseReady = value;
}

bool VornSDK::IsServiceReady()
{
    return g_isServiceReady;
}

void VornSDK::SetIsServiceReady(bool value)
{
    g_isServiceReady = value;
}

std::optional<Platform::CloudUser> VornSDK::FirebaseUser()
{
    return g_instance ? g_instance->_firebaseUser : std::nullopt;
}

double VornSDK::BoostDuration()
{
    return g_instance ? g_instance->_session.boostDuration : 0.0;
}

bool VornSDK::DebugModeEnabled()
{
    return Model().IsDebugMode();
}

void VornSDK::SetDebugModeEnabled(bool enabled)
{
    Model().SetIsDebugMode(enabled);
}

// Runs the action and keeps its exceptions from reaching the caller. onException is called for
// std::exception only; anything else thrown is just logged. An empty action returns at once, and
// then onFinal does not run either.
void VornSDK::Try(const std::function<void()>& action,
                  const std::function<void(const std::exception&)>& onException,
                  const std::function<void()>& onFinal)
{
    if (!action)
        return;
    // The destructor runs onFinal on every way out, also when onException itself throws. onFinal
    // must not throw, because an exception leaving a destructor ends the program.
    struct Final
    {
        const std::function<void()>& run;
        ~Final()
        {
            if (run)
                run();
        }
    } final{onFinal};
    try
    {
        action();
    }
    catch (const std::exception& e)
    {
        LogEx(e);
        if (onException)
            onException(e);
    }
    catch (...)
    {
        LogEx(std::string("unknown exception"));
    }
}

void VornSDK::LogI(const std::string& message)
{
    Engine::Debug::Log(std::string(TAG) + " " + message);
}

void VornSDK::LogW(const std::string& message)
{
    Engine::Debug::LogWarning(std::string(TAG) + " " + message);
}

void VornSDK::LogE(const std::string& message)
{
    Engine::Debug::LogError(std::string(TAG) + " " + message);
}

void VornSDK::LogEx(const std::exception& exception)
{
    Engine::Debug::LogException(exception.what());
}

void VornSDK::LogEx(const std::string& message)
{
    Engine::Debug::LogException(std::string(TAG) + " " + message);
}

// Brings the static state back to the point before Init. Config, remote manager, purchases and ads
// are released while the component still exists; the handle is cleared last, since Destroy needs
// the object it leads to, and the next Instance() call builds a new one.
void VornSDK::Reset()
{
    SetIsInitialSuccess(false);
    SetIsFirebaseReady(false);
    SetIsServiceReady(false);
    SetServicesConfig(std::nullopt);
    SetRemoteConfigManager(nullptr);
    ResetPurchases();
    Detail::CoreServices::Reset();
    ResetAds();
    if (g_instance)
        Engine::GameObject::Destroy(g_instance->GetGameObject());
    g_instance.Reset();
}
} // namespace Vorn
