/*
 * Signs the device in: it posts the device id with the event configuration, then spreads the
 * answer over ZEBConfig and Analytics. Later signed requests take their user id and token from
 * that store. Sending, retries and callbacks come from RequestBase, which treats a false return
 * from the response reader as a failed try.
 */
#include "Vorn.Runtime/Backend/AuthUserRequest.h"

#include "Engine/Debug.h"
#include "Engine/SecretText.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Analytics/EventConfig.h"
#include "Vorn.Runtime/Backend/BackendHeaders.h"
#include "Vorn.Runtime/Backend/ServerConst.h"
#include "Vorn.Runtime/Backend/TokenResponse.h"
#include "Vorn.Runtime/Identity/DeviceInfoData.h"
#include "Vorn.Runtime/Identity/IDHelper.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Utils/TimeUtil.h"

#include <nlohmann/json.hpp>

namespace Vorn
{
std::string AuthUserRequest::RequestURL() const
{
    return ServerConst::GetFullUrl(ServerConst::API_AUTH_SECRET);
}

std::optional<Engine::HttpRequest> AuthUserRequest::CreateRequest()
{
    nlohmann::ordered_json body;
    body["secret"] = ZEBConfig::ZEB_DEVICE_ID();
    body["eventConfig"] = EventConfig::Build();
    // The device id is the sign-in secret and the others are ids: the log shows them masked.
    nlohmann::ordered_json shown = body;
    // Masking works on the copy, so the body that is sent keeps the real values.
    shown["secret"] = Engine::SecretText::Mask(body["secret"].get<std::string>());
    for (auto& id : shown["eventConfig"])
        if (id.is_string())
            id = Engine::SecretText::Mask(id.get<std::string>());
    Engine::Debug::Log("[SDK] --- AuthUserRequest json: " + shown.dump());

    Engine::HttpRequest request;
    request.method = Engine::EHttpMethod::Post;
    request.url = RequestURL();
    request.body = body.dump();
    request.headers = BackendHeaders::App();
    // Only the App headers are used, since this request is what obtains the user id and the token
    // that SignedIn adds.
    request.headers.emplace_back(ServerConst::HEADER_PARAM_DEVICE_INFO, DeviceInfoData().ToString());
    return request;
}

bool AuthUserRequest::RequestSuccessCallBack(const std::string& response)
{
    auto read = ReadTokenResponse(response);
    // Checked before the first setter, so an answer without a user id or token leaves the stored
    // identity untouched. An empty firebaseToken does not fail the sign-in.
    if (!read || read->data.uid.empty() || read->data.token.empty())
        return false;
    const TokenResponse& d = read->data;
    Analytics::SetFirebaseUserId(d.uid);
    ZEBConfig::SetZEB_UID(d.uid);
    ZEBConfig::SetZEB_UID_INT(d.uidInt);
    ZEBConfig::SetZEB_AUTH_TOKEN(d.token);
    ZEBConfig::SetFIREBASE_AUTH_TOKEN(d.firebaseToken);
    ZEBConfig::SetUSER_CREATED_TIMESTAMP(std::to_string(d.createdAtTimestamp));
    ZEBConfig::SetZEB_NEW_USER(d.newUser);
    // One clock reading stamps both tokens, so their ages are counted from the same second.
    auto now = static_cast<int32_t>(TimeUtil::GetCurrentTimeStampSecond());
    ZEBConfig::SetZEB_AUTH_TOKEN_TIME(now);
    ZEBConfig::SetZEB_FIREBASE_TOKEN_TIME(now);
    ZEBConfig::SetZEB_UUID(IDHelper::GenUUID(d.uid));
    return true;
}
} // namespace Vorn
