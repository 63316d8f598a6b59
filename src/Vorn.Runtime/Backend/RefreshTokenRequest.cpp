/*
 * Renews the access token by posting the current one in the headers, then replaces it in ZEBConfig
 * together with its time.
 */
#include "Vorn.Runtime/Backend/RefreshTokenRequest.h"

#include "Vorn.Runtime/Backend/BackendHeaders.h"
#include "Vorn.Runtime/Backend/ServerConst.h"
#include "Vorn.Runtime/Backend/TokenResponse.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Utils/TimeUtil.h"

namespace Vorn
{
std::string RefreshTokenRequest::RequestURL() const
{
    return ServerConst::GetFullUrl(ServerConst::API_AUTH_RENEW_TOKEN);
}

std::optional<Engine::HttpRequest> RefreshTokenRequest::CreateRequest()
{
    Engine::HttpRequest request;
    request.method = Engine::EHttpMethod::Post;
    request.url = RequestURL();
    // Built anew for each try, so a retry sends whatever token is stored by then.
    request.headers = BackendHeaders::SignedIn();
    return request;
}

bool RefreshTokenRequest::RequestSuccessCallBack(const std::string& response)
{
    auto read = ReadTokenResponse(response);
    // An empty token is refused before the store is touched, so the current token is not
    // overwritten by nothing.
    if (!read || read->data.token.empty())
        return false;
    ZEBConfig::SetZEB_AUTH_TOKEN(read->data.token);
    // Whole seconds, the same unit that AuthUserRequest stores for this field.
    ZEBConfig::SetZEB_AUTH_TOKEN_TIME(static_cast<int32_t>(TimeUtil::GetCurrentTimeStampSecond()));
    LogExtension::Log(*this, "[SDK] --- RefreshTokenRequest Success: ");
    return true;
}
} // namespace Vorn
