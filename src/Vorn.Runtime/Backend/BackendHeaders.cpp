/*
 * Builds the header lists shared by backend requests, with SignedIn extending App.
 */
#include "Vorn.Runtime/Backend/BackendHeaders.h"

#include "Vorn.Runtime/Backend/ServerConst.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"

namespace Vorn
{
HttpHeaders BackendHeaders::App()
{
    return {{ServerConst::HEADER_PARAM_CONTENT_TYPE, ServerConst::HEADER_CONTENT_TYPE_VALUE},
            {ServerConst::HEADER_PARAM_APPID, ZEBConfig::ZEB_X_APP_ID()}};
}

HttpHeaders BackendHeaders::SignedIn()
{
    HttpHeaders headers = App();
    // Both values are read from ZEBConfig at call time, so a request built after a token renewal
    // carries the new token.
    headers.emplace_back(ServerConst::HEADER_PARAM_UID, ZEBConfig::ZEB_UID());
    headers.emplace_back(ServerConst::HEADER_PARAM_ACCESS_TOKEN, ZEBConfig::ZEB_AUTH_TOKEN());
    return headers;
}
} // namespace Vorn
