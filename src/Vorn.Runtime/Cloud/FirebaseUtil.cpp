#include "Vorn.Runtime/Cloud/FirebaseUtil.h"

#include "Engine/Core/MainThreadQueue.h"
#include "Engine/SecretText.h"
#include "Platform/Cloud/CloudServices.h"
#include "Platform/CloudStore/CloudAuthSession.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Analytics/CloudPlatformState.h"
#include "Vorn.Runtime/Analytics/CrashlyticsAgent.h"
#include "Vorn.Runtime/Cloud/Internal/FirebaseState.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Services/VornDeviceInfoUploader.h"
#include "Vorn.Runtime/Utils/CoroutineHelper.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"
#include "Vorn.Runtime/Utils/NetworkUtil.h"
#include "Vorn.Runtime/Utils/TypeName.h"

#include <atomic>
#include <exception>
#include <typeinfo>

namespace Vorn
{
namespace Detail
{
FirebaseState& State()
{
    static FirebaseState state;
    return state;
}

namespace
{
std::atomic<int>& GenerationCounter()
{
    static std::atomic<int> generation{0};
    return generation;
}
} // namespace

int Generation()
{
    return GenerationCounter().load();
}

void PostToMain(std::function<void()> action)
{
    int generation = Generation();
    Engine::MainThreadQueue::Post(
        [generation, action = std::move(action)]
        {
            if (generation == Generation())
                Guarded(action);
        });
}

void After(float seconds, std::function<void()> action)
{
    int generation = Generation();
    CoroutineHelper::Instance()->StartDelayed(seconds,
                                              [generation, action = std::move(action)]
                                              {
                                                  if (generation == Generation())
                                                      Guarded(action);
                                              });
}

void AfterRealtime(float seconds, std::function<void()> action)
{
    int generation = Generation();
    CoroutineHelper::Instance()->StartDelayed(Engine::WaitForSecondsRealtime{seconds},
                                              [generation, action = std::move(action)]
                                              {
                                                  if (generation == Generation())
                                                      Guarded(action);
                                              });
}

void Guarded(const std::function<void()>& call)
{
    GuardedCall(call);
}
} // namespace Detail

namespace
{
using Detail::State;

void FetchToken();

void RequestInstanceId()
{
    Platform::CloudServices::Installations()->GetAnalyticsInstanceId(
        [](bool ok, const std::string& id)
        {
            Detail::PostToMain(
                [ok, id]
                {
                    std::string answer;
                    if (ok && !id.empty())
                    {
                        answer = id;
                        ZEBConfig::SetFIREBASE_ID(id);
                        Log::I("[SDK] --- Get FirebaseID: " + Engine::SecretText::Mask(id));
                    }
                    else
                    {
                        Log::E("[SDK] --- Fetch FirebaseID failed on start!");
                    }
                    GuardedCall(State().onGetFirebaseId, answer);
                });
        });
}

void RunStartup()
{
    if (State().startupRan)
        return;
    State().startupRan = true;
    Log::I(FirebaseUtil::TAG, "Firebase deps check Success");
    if (std::string uid = ZEBConfig::ZEB_UID(); !uid.empty())
        FirebaseUtil::SetUserID(uid);
    Detail::Guarded([] { AnalyticsPlatform::CrashReporting()->SetCrashlyticsCollectionEnabled(true); });
    Detail::StartRemoteConfig();
    if (State().autoFetchToken)
        FirebaseUtil::StartFetchFcmToken();
    if (!ZEBConfig::ZEB_UID().empty())
        VornDeviceInfoUploader::Instance().Upload();
    RequestInstanceId();
    Detail::StartSignIns();
}

void OnDependencies(Platform::EDependencyStatus status)
{
    auto& state = State();
    state.checking = false;
    state.status = status;
    if (status == Platform::EDependencyStatus::Available)
    {
        state.ready = true;
        CloudPlatformState::SetFirebaseInitialized(true);
        CloudPlatformState::SetReady(true);
        RunStartup();
    }
    else
    {
        Log::E(FirebaseUtil::TAG, "Could not resolve all Firebase dependencies: {0}",
               Platform::ToString(status));
    }
    bool ready = state.ready;
    GuardedCall(State().onDepsCheckResult, ready);
}

void CheckDependencies()
{
    State().checking = true;
    Platform::CloudServices::App()->CheckAndFixDependencies(
        [](Platform::EDependencyStatus status) { Detail::PostToMain([status] { OnDependencies(status); }); });
}

void OnTokenAnswer(bool ok, const std::string& token, const std::string& error)
{
    if (!ok)
    {
        Log::E("--- FCMToken get failed -> EX:" + (error.empty() ? std::string("NULL") : error));
        CrashlyticsAgent::LogException("FCMToken get failed: " + error);
        Detail::AfterRealtime(FirebaseUtil::RetryWaitSeconds, FetchToken);
        return;
    }
    if (token.empty())
    {
        Detail::AfterRealtime(FirebaseUtil::RetryWaitSeconds, FetchToken);
        if (!ZEBConfig::FIREBASE_PUSH_TOKEN().empty())
            VornDeviceInfoUploader::Instance().Upload();
        return;
    }
    ZEBConfig::SetFIREBASE_PUSH_TOKEN(token);
    VornDeviceInfoUploader::Instance().Upload([] { Log::I("--- FCMToken Upload Success!"); });
}

void FetchToken()
{
    if (!NetworkUtil::IsNetAvailable())
    {
        Detail::AfterRealtime(FirebaseUtil::RetryWaitSeconds, FetchToken);
        return;
    }
    Log::I("[Firebase][SDK]--- Start Get FCMToken ---");
    Platform::CloudServices::Messaging()->GetToken(
        [](bool ok, const std::string& token, const std::string& error)
        { Detail::PostToMain([ok, token, error] { OnTokenAnswer(ok, token, error); }); });
}
} // namespace

void FirebaseUtil::Init(BoolCallback onDepsCheckResult, TextCallback onGetFirebaseId,
                        BoolCallback onGetVornUIDResult, LoginCallback onFirebaseLoginResult)
{
    auto& state = State();
    if (state.initCalled)
    {
        Log::W(TAG, "Init was called again; ignored");
        return;
    }
    state.initCalled = true;
    state.onDepsCheckResult = std::move(onDepsCheckResult);
    state.onGetFirebaseId = std::move(onGetFirebaseId);
    state.onGetVornUIDResult = std::move(onGetVornUIDResult);
    state.onFirebaseLoginResult = std::move(onFirebaseLoginResult);
    state.ready = false;
    CheckDependencies();
}

void FirebaseUtil::RecheckDependencies()
{
    auto& state = State();
    if (!state.initCalled || state.ready || state.checking)
        return;
    CheckDependencies();
}

bool FirebaseUtil::IsFirebaseInitialized()
{
    return State().status == Platform::EDependencyStatus::Available;
}

bool FirebaseUtil::IsReady()
{
    return State().ready && IsFirebaseInitialized();
}

void FirebaseUtil::SetAutoFetchFcmToken(bool enabled)
{
    State().autoFetchToken = enabled;
}

void FirebaseUtil::StartFetchFcmToken()
{
    auto& state = State();
    if (state.tokenFetchStarted)
        return;
    state.tokenFetchStarted = true;
    auto messaging = Platform::CloudServices::Messaging();
    // Platform threads: these only log. The token addresses this device: it is shown masked.
    messaging->SetTokenReceivedListener(
        [](const std::string& token)
        { Log::I("--- On FCMToken Received: " + Engine::SecretText::Mask(token)); });
    messaging->SetMessageReceivedListener([](const std::string& message)
                                          { Log::I("--- OnMessageReceived: " + message); });
    FetchToken();
}

void FirebaseUtil::SetUserID(const std::string& id)
{
    if (IsFirebaseInitialized())
        Detail::Guarded([&] { AnalyticsPlatform::CrashReporting()->SetUserId(id); });
}

void FirebaseUtil::SetCustomData(const std::string& key, const std::string& value)
{
    if (IsFirebaseInitialized())
        Detail::Guarded([&] { AnalyticsPlatform::CrashReporting()->SetCustomKey(key, value); });
}

void FirebaseUtil::LogMessage(const std::string& text)
{
    if (IsFirebaseInitialized())
        Detail::Guarded([&] { AnalyticsPlatform::CrashReporting()->Log(text); });
}

void FirebaseUtil::LogException(const std::exception& exception)
{
    if (IsFirebaseInitialized())
        Detail::Guarded(
            [&] {
                AnalyticsPlatform::CrashReporting()->RecordException(TypeName::Of(typeid(exception)),
                                                                     exception.what());
            });
}

float FirebaseUtil::SignInRetryDelay()
{
    return State().retryDelay;
}

void FirebaseUtil::Reset()
{
    Detail::GenerationCounter().fetch_add(1);
    State() = Detail::FirebaseState{};
    CloudPlatformState::SetFirebaseInitialized(false);
    CloudPlatformState::SetReady(false);
}
} // namespace Vorn
