/*
 * Renews the Firebase token with a signed POST that has no body, and stores the new token with the
 * time it arrived. RequestBase drives the sending and calls RequestSuccessCallBack with the
 * answer.
 */
#include "Vorn.Runtime/Backend/RefreshFirebaseTokenRequest.h"

#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Vorn.Runtime/Backend/BackendHeaders.h"
#include "Vorn.Runtime/Backend/ServerConst.h"
#include "Vorn.Runtime/Backend/TokenResponse.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Utils/TimeUtil.h"

namespace Vorn
{
std::string RefreshFirebaseTokenRequest::RequestURL() const
{
    return ServerConst::GetFullUrl(ServerConst::API_AUTH_RENEW_FIREBASE);
}

std::optional<Engine::HttpRequest> RefreshFirebaseTokenRequest::CreateRequest()
{
    Engine::Debug::Log("[SDK] --- RefreshFirebaseTokenRequest ::  AppID: " +
                       Engine::SecretText::Mask(ZEBConfig::ZEB_X_APP_ID()) +
                       "    UID: " + Engine::SecretText::Mask(ZEBConfig::ZEB_UID()));
    Engine::HttpRequest request;
    request.method = Engine::EHttpMethod::Post;
    request.url = RequestURL();
    // Needs a stored user id and access token, so sign-in has to come first.
    request.headers = BackendHeaders::SignedIn();
    return request;
}

bool RefreshFirebaseTokenRequest::RequestSuccessCallBack(const std::string& response)
{
    auto read = ReadTokenResponse(response);
    // An answer without a Firebase token counts as a failed try, and the old token and its time
    // stay in place.
    if (!read || read->data.firebaseToken.empty())
        return false;
    ZEBConfig::SetFIREBASE_AUTH_TOKEN(read->data.firebaseToken);
    // The time is written along with the token, so the stored age belongs to the stored token. The
    // access token and its own time are not touched here.
    ZEBConfig::SetZEB_FIREBASE_TOKEN_TIME(static_cast<int32_t>(TimeUtil::GetCurrentTimeStampSecond()));
    LogExtension::Log(*this, "@@@ Send OK!");
    return true;
}
} // namespace Vorn
