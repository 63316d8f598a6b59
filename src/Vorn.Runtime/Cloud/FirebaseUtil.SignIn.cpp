#include "Vorn.Runtime/Cloud/FirebaseUtil.h"

#include "Engine/SecretText.h"
#include "Platform/Cloud/CloudServices.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Backend/AuthUserRequest.h"
#include "Vorn.Runtime/Backend/RefreshFirebaseTokenRequest.h"
#include "Vorn.Runtime/Backend/RefreshTokenRequest.h"
#include "Vorn.Runtime/Cloud/Internal/FirebaseState.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Services/VornDeviceInfoUploader.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"
#include "Vorn.Runtime/Utils/NetworkUtil.h"
#include "Vorn.Runtime/Utils/TimeUtil.h"

#include <algorithm>

namespace Vorn
{
namespace
{
using Detail::Generation;
using Detail::State;

// Backend answers of an earlier run (before a Reset) are dropped.
std::function<void()> ThisRun(std::function<void()> action)
{
    int generation = Generation();
    return [generation, action = std::move(action)]
    {
        if (generation == Generation())
            Detail::Guarded(action);
    };
}

// A new backend sign-in with the device secret: the way to fresh tokens once the backend has
// refused the ones stored. Callers that ask while one runs wait for the same one.
void Reauthenticate(std::function<void()> then)
{
    auto& state = State();
    state.afterReauthentication.push_back(std::move(then));
    if (state.reauthenticating)
        return;
    state.reauthenticating = true;
    Log::W(FirebaseUtil::TAG, "The backend refused the stored tokens; signing in again");
    auto request = std::make_shared<AuthUserRequest>();
    request->SetRetryTimes(-1).SetSuccessCallBack(ThisRun(
        []
        {
            State().reauthenticating = false;
            auto waiting = std::move(State().afterReauthentication);
            State().afterReauthentication.clear();
            for (const auto& action : waiting)
                Detail::Guarded(action);
        }));
    request->Send();
}

void RenewAccessToken()
{
    auto request = std::make_shared<RefreshTokenRequest>();
    request->SetRetryTimes(-1)
        .SetRetryWaitSeconds(FirebaseUtil::RetryWaitSeconds)
        .SetRejectedCallBack(ThisRun([] { Reauthenticate({}); }));
    request->Send();
}

// A new custom token, then `then`.
void RenewCustomToken(std::function<void()> then)
{
    auto request = std::make_shared<RefreshFirebaseTokenRequest>();
    request->SetRetryTimes(-1)
        .SetSuccessCallBack(ThisRun(then))
        .SetRejectedCallBack(ThisRun([then] { Reauthenticate(then); }));
    request->Send();
}

void ReportCloudSignIn(bool ok, const std::optional<Platform::CloudUser>& user)
{
    if (State().onFirebaseLoginResult)
        State().onFirebaseLoginResult(ok, user);
}

void OnOwnSignIn(bool success)
{
    VornDeviceInfoUploader::Instance().Upload();
    GuardedCall(State().onGetVornUIDResult, success);
    if (success)
        FirebaseUtil::StartLoginWithFirebase();
    else
        Log::W(FirebaseUtil::TAG, "Get UID failed...");
}

void OnSignInResult(const FirebaseUtil::LoginCallback& completion, const std::string& token, bool autoRetry,
                    const Platform::CloudSignInResult& result)
{
    if (!result.ok)
    {
        Log::E("[Auth] SignInWithCustomTokenAsync encountered an error: " + result.error);
        if (!autoRetry)
        {
            GuardedCall(completion, false, std::nullopt);
            return;
        }
        if (result.tokenRejected)
        {
            // The same token would be refused for ever: fetch a new one and sign in with it.
            RenewCustomToken([completion] { FirebaseUtil::LoginFirebaseWithToken(completion, {}, true); });
            return;
        }
        Detail::After(State().retryDelay,
                      [completion, token] { FirebaseUtil::LoginFirebaseWithToken(completion, token, true); });
        return;
    }
    std::optional<Platform::CloudUser> user = Platform::CloudServices::Auth()->CurrentUser();
    if (!user)
        user = result.user;
    GuardedCall(completion, user.has_value(), user);
    State().retryDelay = FirebaseUtil::RetryDelayStep;
    Analytics::SetSignUpMethod("google");
}
} // namespace

namespace Detail
{
void StartSignIns()
{
    std::string uid = ZEBConfig::ZEB_UID();
    if (uid.empty())
    {
        Log::I("No Saved UID，get uid form backend API...");
        auto request = std::make_shared<AuthUserRequest>();
        request->SetRetryTimes(-1).SetSuccessCallBack(ThisRun([] { OnOwnSignIn(true); }));
        request->Send();
        return;
    }
    GuardedCall(State().onGetVornUIDResult, true);
    Log::I("Saved UID: " + Engine::SecretText::Mask(uid) + " : Check token expired...");
    int64_t now = TimeUtil::GetCurrentTimeStampSecond();
    if (now - ZEBConfig::ZEB_AUTH_TOKEN_TIME() >= ZEBConfig::TOKEN_VALID_TIME())
    {
        Log::I("Vorn Token is expired, call backend API to refresh");
        RenewAccessToken();
    }
    if (now - ZEBConfig::ZEB_FIREBASE_TOKEN_TIME() >= ZEBConfig::FIREBASE_TOKEN_VALID_TIME)
    {
        Log::I("Firebase Token is expired, call backend API to refresh");
        RenewCustomToken([] { FirebaseUtil::StartLoginWithFirebase(); });
        return;
    }
    FirebaseUtil::StartLoginWithFirebase();
}
} // namespace Detail

void FirebaseUtil::StartLoginWithFirebase()
{
    LoginFirebaseWithToken(&ReportCloudSignIn, ZEBConfig::FIREBASE_AUTH_TOKEN(), true);
}

void FirebaseUtil::LoginFirebaseWithToken(LoginCallback completion, std::string token, bool autoRetry)
{
    auto auth = Platform::CloudServices::Auth();
    if (auto user = auth->CurrentUser())
    {
        Log::I("[Auth] user exists，UserId:" + Engine::SecretText::Mask(user->UserId));
        GuardedCall(completion, true, user);
        return;
    }
    if (token.empty())
        token = ZEBConfig::FIREBASE_AUTH_TOKEN();
    Log::I("[Auth] sign in with the stored custom token");
    if (!token.empty() && NetworkUtil::IsNetAvailable())
    {
        int generation = Generation();
        auth->SignInWithCustomToken(
            token,
            [completion, token, autoRetry, generation](const Platform::CloudSignInResult& result)
            {
                if (generation == Generation())
                    OnSignInResult(completion, token, autoRetry, result);
            });
        return;
    }
    if (!autoRetry)
    {
        GuardedCall(completion, false, std::nullopt);
        return;
    }
    float delay = std::min(State().retryDelay, MaxRetryDelay);
    State().retryDelay += RetryDelayStep;
    Detail::After(delay, [completion, token] { LoginFirebaseWithToken(completion, token, true); });
}
} // namespace Vorn
