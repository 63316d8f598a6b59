#include "Vorn.Runtime/Backend/DeviceInfoUploadRequest.h"

#include "Engine/SecretText.h"
#include "Vorn.Runtime/Backend/BackendJson.h"
#include "Vorn.Runtime/Backend/ServerConst.h"
#include "Vorn.Runtime/Identity/DeviceData.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"

#include <nlohmann/json.hpp>

namespace Vorn
{
DeviceInfoUploadRequest::DeviceInfoUploadRequest(bool pushEnabled) : _pushEnabled(pushEnabled)
{
    DeviceData data(pushEnabled);
    _body = data.ToString();
    // The device id is the sign-in secret (the settings id is the same value here), the push
    // token addresses this device and the other ids tie a person to their play: all masked.
    DeviceData shown = data;
    for (std::string* id : {&shown.deviceId, &shown.uid, &shown.androidId, &shown.deviceToken,
                            &shown.firebaseAppInstanceId, &shown.adid, &shown.gpsAdid, &shown.userUuid})
        *id = Engine::SecretText::Mask(*id);
    Log::I("", "[SDK] --- Send DeviceData:{0}", shown.ToString());
}

std::string DeviceInfoUploadRequest::RequestURL() const
{
    return ServerConst::GetFullUrl(ServerConst::API_DEVICE_UPLOAD);
}

std::optional<Engine::HttpRequest> DeviceInfoUploadRequest::CreateRequest()
{
    Engine::HttpRequest request;
    request.method = Engine::EHttpMethod::Post;
    request.url = RequestURL();
    request.body = _body;
    request.headers = {{ServerConst::HEADER_PARAM_CONTENT_TYPE, ServerConst::HEADER_CONTENT_TYPE_VALUE},
                       {ServerConst::HEADER_PARAM_APPID, ZEBConfig::ZEB_X_APP_ID()},
                       {ServerConst::HEADER_PARAM_ACCESS_TOKEN, ZEBConfig::ZEB_AUTH_TOKEN()}};
    return request;
}

bool DeviceInfoUploadRequest::RequestSuccessCallBack(const std::string& response)
{
    if (!BackendJson::ReadData(response))
        return false;
    Log::I("[SDK] --- Send DeviceData Success");
    ZEBConfig::SetIS_UPLOAD_DEVICE_SUCCESS(true);
    return true;
}
} // namespace Vorn
