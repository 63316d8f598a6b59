/*
 * Starts the SDK, listens to its events and releases the game's launch exactly once per start.
 * InitService stores the launch continuation, subscribes, builds the config and starts the SDK;
 * from then on control arrives through callbacks. The continuation is released by a successful
 * cloud-ready event or by a timer, whichever comes first, and both go through one guarded method.
 * Work that belongs to the game is reached through optional hooks, so an unset hook skips that
 * step. Developer mode and the push-token mark live in the preference store and outlast the
 * process, while the subscriptions and start flags last until Reset.
 */
#include "GameServices/VornSDKService.h"

#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Engine/Storage/PreferenceStore.h"
#include "GameServices/GameServiceHooks.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "Vorn.Runtime/Utils/CoroutineHelper.h"
#include "Vorn.Runtime/Utils/WallClock.h"
#include "VornFramework/Coroutine/CoroutineUtil.h"
#include "VornFramework/Sound/SoundManager.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKAnalytics.h"

#include <utility>

namespace VornFramework
{
namespace
{
using Vorn::VornSDK;
using Callbacks = Vorn::VornSDK::Callbacks;

constexpr const char* TAG = "VornSDKService";

const char* Bool(bool value)
{
    return value ? "True" : "False";
}

// A key that was never written reads as 0 and so as false; a stored number other than 1 is false
// too.
bool ReadFlag(const char* key)
{
    return Engine::PreferenceStore::Default().GetInt(key, 0) == 1;
}

void WriteFlag(const char* key, bool value)
{
    Engine::PreferenceStore::Default().SetInt(key, value ? 1 : 0);
}

void SdkInfo(const std::string& text)
{
    Vorn::Log::I(TAG, text);
}

// Subscribes a handler and keeps how to take it off again.
template <class Event, class Handler>
void Hear(std::vector<std::function<void()>>& unsubscribe, Event& event, Handler handler)
{
    // The removal closure holds the event by reference, so the event must outlive the list. The id
    // returned by Add is the only handle for taking the handler off again.
    int id = event.Add(std::move(handler));
    unsubscribe.push_back([&event, id] { event.Remove(id); });
}

void LogAdEvent(std::vector<std::function<void()>>& unsubscribe, Vorn::HubEvent<>& event)
{
    Hear(unsubscribe, event, [&event] { SdkInfo(std::string("[VornCallback][") + event.Name() + "]"); });
}
} // namespace

// The clock starts when the singleton is constructed, not at InitService, and Reset leaves it
// alone. The duration reported at quit is measured from here.
VornSDKService::VornSDKService() : _appStartMs(Vorn::WallClock::NowMilliseconds()) {}

void VornSDKService::InitService(std::function<void()> onFirebaseReady)
{
    if (_started)
        return;
    // Set before anything else runs, so a nested call during start-up returns at the check above
    // and cannot subscribe the handlers twice.
    _started = true;
    // The continuation is stored and the handlers are attached before VornSDK::Init, so an event
    // raised while Init is still running already finds both in place.
    _launchContinuation = std::move(onFirebaseReady);
    Subscribe();

    // Without developer mode the engine log goes off whatever the switch says. With it, the log
    // goes off only when the stored switch is 1; a missing switch reads as 0 and leaves the log
    // on.
    const bool developer = SDKCheatFlag();
    // In developer mode the cheat menu's log switch, kept across the restart it asks for.
    if (!developer || Engine::PreferenceStore::Default().GetInt(CheatLogOffKey, 0) == 1)
        Engine::Debug::SetEnabled(false);

    // The builder below is given the address of this table, so it is a named local that lives
    // until the function returns rather than a temporary.
    Vorn::RemoteDefaults defaults = GetDefaultRemoteData();
    Vorn::VornSDKInitConfig config = Vorn::VornSDKInitConfig::Builder()
                                         .SetIAPEnabled(true)
                                         .SetAutoNotificationPermission(false)
                                         .SetDebugMode(developer)
                                         .SetDefaultRemoteData(&defaults)
                                         .SetAdjustDeferredReportAdRevenueEnabled(true)
                                         .Build();
    // The completion callback is empty because the launch does not wait on it: the cloud-ready
    // event and the timer below move the launch on.
    VornSDK::Init(config, [](bool) {});

    Vorn::VornSDKAnalytics::SetEventPriority(Vorn::EventPriority::Emergence,
                                             {"level_end_success_3", "level_end_success_4",
                                              "level_end_success_5", "level_end_success_10",
                                              "level_end_success_15", "level_end_success_20"});
    Engine::Debug::Log(std::string("[Game][SDK] --- Start SDK debug: ") + Bool(config.DebugMode));

    // A cloud platform that never answers, or keeps failing, must not hold the splash for ever:
    // after the wait the launch goes on with cached and default values.
    Vorn::CoroutineHelper::Instance()->StartDelayed(
        Engine::WaitForSecondsRealtime{VornSDK::kCloudWaitSeconds},
        [this]
        {
            // The timer is not cancelled when the cloud platform answers in time, so it fires
            // regardless and has to find out here that the launch has already gone on.
            if (_continuationRan)
                return;
            Engine::Debug::LogWarning("[Game] --- The cloud platform is not ready: the "
                                      "launch goes on without it");
            RunLaunchContinuation();
        });
}

// Leaves one removal closure in _unsubscribe for each handler it attaches, which is what lets
// Reset undo the whole set. A handler added without such a closure would survive Reset and run
// twice after the next start.
void VornSDKService::Subscribe()
{
    auto& off = _unsubscribe;
    Hear(off, Callbacks::App::OnAppPaused,
         [](bool paused)
         {
             Engine::Debug::Log(std::string("[Game][OnAppPaused] paused:") + Bool(paused));
             // Asks first whether the sound manager exists, so a pause that arrives before there
             // is one is only logged.
             if (SoundManager::InstanceExists())
                 SoundManager::Instance()->OnAppPaused(paused);
         });
    Hear(off, Callbacks::App::OnAppQuit,
         [this]
         {
             Engine::Debug::Log("[Game][OnAppQuit]");
             ReportQuit();
         });
    Hear(off, Callbacks::ConsentFlow::OnConsentResult,
         [](int code) { SdkInfo(Vorn::SafeFormat("[VornCallback][OnConsentResult] statusCode:{0}", code)); });
    Hear(off, Callbacks::ConsentFlow::OnAttResult,
         [](int status) {
             SdkInfo(Vorn::SafeFormat("[VornCallback][OnAttResult] authorizationTrackingStatus:{0}", status));
         });
    Hear(off, Callbacks::SDK::OnFirebaseReady, [this](bool success) { OnFirebaseReady(success); });
    Hear(
        off, Callbacks::SDK::OnVornServiceReady,
        []
        {
            Engine::Debug::Log("[Game] --- OnVornServiceReady -----------");
            Engine::Debug::Log("[VornCallback][OnVornServiceReady]");
            // The device id is the backend sign-in's secret and the others tie a person to their
            // play: a log shows them masked.
            Engine::Debug::Log("[Game] [SDK] --- DeviceId: " + Engine::SecretText::Mask(VornSDK::DeviceId()));
            Engine::Debug::Log("[Game] [SDK] --- gsAdId: " + Engine::SecretText::Mask(VornSDK::GSADID()));
            Engine::Debug::Log("[Game] [SDK] --- AdjustId: " + Engine::SecretText::Mask(VornSDK::AdjustId()));
            Engine::Debug::Log("[Game] [SDK] --- IDFA: " + Engine::SecretText::Mask(VornSDK::IDFA()));
            Engine::Debug::Log("[Game] [SDK] --- FirebaseId: " +
                               Engine::SecretText::Mask(VornSDK::FirebaseId()));
        });
    Hear(off, Callbacks::SDK::OnFirebaseUserAuthResult,
         [](bool success, const std::optional<Platform::CloudUser>& user)
         {
             // Returning the void call ends the handler, so a failed sign-in never reaches the
             // sync hook.
             if (!success)
                 return SdkInfo("[VornCallback][OnFirebaseLoginResult] failed");
             SdkInfo("[VornCallback][OnFirebaseLoginResult] success");
             // The user is passed on as it came, possibly as an empty optional, so the hook has to
             // cope with having no user.
             if (const auto& sync = GameServiceHooks::Get().syncPlayerData)
                 sync(user);
         });
    Hear(off, Callbacks::Ads::OnAdsInitComplete,
         [] { Engine::Debug::Log("[Game] --- OnAdsInitComplete -----------"); });
    // Only the first banner is worth a line.
    auto bannerId = std::make_shared<int>(0);
    *bannerId = Callbacks::Ads::OnBannerADLoaded.Add(
        [bannerId]
        {
            // The handler needs its own id to remove itself, but the id exists only once Add has
            // returned. The shared integer bridges that gap: it is filled after the subscription
            // and read here when the event fires.
            SdkInfo("[VornCallback][OnBannerADLoaded]");
            Callbacks::Ads::OnBannerADLoaded.Remove(*bannerId);
        });
    // Covers a Reset that comes before any banner has loaded; the closure shares the same id with
    // the handler.
    off.push_back([bannerId] { Callbacks::Ads::OnBannerADLoaded.Remove(*bannerId); });
    LogAdEvent(off, Callbacks::Ads::OnInterstitialADLoaded);
    LogAdEvent(off, Callbacks::Ads::OnInterstitialADFailed);
    LogAdEvent(off, Callbacks::Ads::OnRewardedADLoaded);
    LogAdEvent(off, Callbacks::Ads::OnRewardADFailed);
    Hear(off, Callbacks::Remote::OnRemoteFetchComplete,
         [this](bool success) { OnRemoteFetchComplete(success); });
    // Handlers given by address are static members, so they need no captured instance, unlike the
    // lambdas that hold this.
    Hear(off, Callbacks::IAP::OnIAPInitStart, &VornSDKService::OnIAPInitStart);
    Hear(off, Callbacks::IAP::OnIAPInitComplete,
         [](bool success)
         { SdkInfo(std::string("[VornCallback][OnIAPInitComplete] success:") + Bool(success)); });
    Hear(off, Callbacks::IAP::OnPurchaseStart, &VornSDKService::OnPurchaseStart);
    Hear(off, Callbacks::IAP::OnPurchaseEnd, &VornSDKService::OnPurchaseEnd);
    Hear(off, Callbacks::IAP::OnPurchaseFailed, &VornSDKService::OnPurchaseFailed);
    Hear(off, Callbacks::IAP::OnIAPRestored, &VornSDKService::OnIAPRestored);
}

// A failure is only logged. The continuation stays stored, so a later success or the timer can
// still release it.
void VornSDKService::OnFirebaseReady(bool success)
{
    Engine::Debug::Log(std::string("[Game] --- OnFirebaseReady: success:") + Bool(success));
    // Logged before the continuation runs, because running it moves the stored function out and
    // the line would no longer tell whether one had been set.
    SdkInfo(Vorn::SafeFormat("[VornCallback][OnFirebaseReady] success:{0}  _onFirebaseReady:{1}",
                             Bool(success), _launchContinuation ? "set" : "null"));
    if (success)
        RunLaunchContinuation();
}

// The flag goes up before the call, so a continuation that leads back here cannot run a second
// time. Moving the function into a local also frees whatever it captured once it returns. An empty
// continuation still counts as run.
void VornSDKService::RunLaunchContinuation()
{
    if (_continuationRan)
        return;
    _continuationRan = true;
    if (auto continuation = std::move(_launchContinuation))
        continuation();
}

// Each failure schedules one new fetch of all values after kRemoteRefetchSeconds. If that fetch
// reports failure through the same event, it schedules the next, so attempts go on a minute apart
// until one succeeds.
void VornSDKService::OnRemoteFetchComplete(bool success)
{
    SdkInfo(std::string("[VornCallback][OnRemoteFetchComplete] success:") + Bool(success));
    try
    {
        if (success)
        {
            if (const auto& hook = GameServiceHooks::Get().onRemoteFetchSuccess)
                hook();
            return;
        }
        CoroutineUtil::Instance()->StartDelayed(kRemoteRefetchSeconds, [] { VornSDK::FetchAllRemote(true); });
    }
    catch (const std::exception& e)
    {
        // A standard exception from the hook or the scheduling is logged and reported here instead
        // of travelling into the code that raised the event. Other thrown types still pass
        // through.
        Vorn::Log::E(TAG, std::string("OnRemoteFetchComplete: ") + e.what());
        Vorn::VornSDKAnalytics::CrashException(e);
    }
}

void VornSDKService::ReportQuit()
{
    // The difference becomes a double before the division, which keeps the fraction: 90500 ms
    // gives 90.5 seconds, where integer division would give 90.
    double duration = static_cast<double>(Vorn::WallClock::NowMilliseconds() - _appStartMs) / 1000.0;
    Engine::Debug::Log(Vorn::SafeFormat("[Game][SDK] --- AppQuit: {0}", duration));
    Vorn::EventData data;
    data["duration"] = duration;
    Vorn::VornSDKAnalytics::LogEvent("app_quit", data);
}

bool VornSDKService::SDKCheatFlag()
{
    return ReadFlag(kCheatFlagKey);
}

// InitService reads this flag while building the SDK config, so a change made after the start
// takes effect there only at the next start.
void VornSDKService::SetSDKCheatFlag(bool enabled)
{
    WriteFlag(kCheatFlagKey, enabled);
}

Vorn::RemoteDefaults VornSDKService::GetDefaultRemoteData()
{
    const auto& defaults = GameServiceHooks::Get().defaultRemoteData;
    return defaults ? defaults() : Vorn::RemoteDefaults();
}

bool VornSDKService::HasPushTokenReceived()
{
    return ReadFlag(kPushTokenReceivedKey);
}

void VornSDKService::SetHasPushTokenReceived(bool received)
{
    WriteFlag(kPushTokenReceivedKey, received);
}

// Only the exact status "granted" counts as a yes; every other text is handed on as false. The
// callback is moved into the closure because the answer may come after this call has returned.
void VornSDKService::RequestNotificationPermission(std::function<void(bool)> callback)
{
    VornSDK::RequestNotificationPermission(
        [callback = std::move(callback)](const std::string& status)
        {
            Engine::Debug::Log("[Game][SDK] --- GetNotificationStatus: " + status);
            if (callback)
                callback(status == "granted");
        });
}

// Asks only from level 2 on and only while no push token has been recorded. Level 1 stops at the
// threshold; -1 with a best level of 7 counts as 7 and asks; -1 without a bestLevel hook counts as
// 0 and stops.
void VornSDKService::CheckNotificationOnLevelEnd(int level)
{
    Engine::Debug::Log(Vorn::SafeFormat("[Game][SDK] --- RequestNotification by level: {0}", level));
    if (HasPushTokenReceived())
        return;
    int counted = level;
    if (counted < 0)
    {
        const auto& bestLevel = GameServiceHooks::Get().bestLevel;
        counted = bestLevel ? bestLevel() : 0;
    }
    if (counted < 2)
        return;
    RequestNotificationPermission(
        [](bool granted)
        {
            // The token, not the granted answer, decides whether the mark is set. While the token
            // stays empty, a later level end may ask again.
            std::string token = VornSDK::PushToken();
            // The flag in this line is read before the write below, so it shows the state from
            // before this answer.
            Engine::Debug::Log(Vorn::SafeFormat(
                "[Game][SDK] --- RequestNotification:: Result:{0}    Flag:{1}    "
                "PushToken: {2}",
                Bool(granted), Bool(HasPushTokenReceived()), Engine::SecretText::Mask(token)));
            if (!token.empty())
                SetHasPushTokenReceived(true);
        });
}

void VornSDKService::OpenPrivacyPage()
{
    VornSDK::OpenPrivacyPage();
}

void VornSDKService::OpenTermsPage()
{
    VornSDK::OpenTermsPage();
}

void VornSDKService::ShowDebugger()
{
    VornSDK::ShowDebugger();
}

// The removal closures must run before the list is cleared, since they hold the only ids.
// Preferences stay as they are; the flags go back to false so that InitService can start again.
void VornSDKService::Reset()
{
    for (auto& off : _unsubscribe)
        off();
    _unsubscribe.clear();
    _launchContinuation = nullptr;
    _started = false;
    _continuationRan = false;
}
} // namespace VornFramework
