/*
 * Takes a snapshot of app, device and user values and renders it as one compact JSON object. The
 * constructor does all the reading, through DeviceUtil, ZEBConfig and DevicePlatform; ToString
 * uses only the copied fields, so later changes in ZEBConfig do not show in an existing object.
 */
#include "Vorn.Runtime/Identity/DeviceData.h"

#include "Vorn.Runtime/Identity/DevicePlatform.h"
#include "Vorn.Runtime/Identity/DeviceUtil.h"
#include "Vorn.Runtime/Identity/IDHelper.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"

#include <nlohmann/json.hpp>

namespace Vorn
{
DeviceData::DeviceData(bool pushServiceEnabled)
{
    // Must come before the getters below, which return what this read stores. The result is
    // ignored: after a failed read the object is still built from whatever ZEBConfig holds.
    DeviceUtil::GetDeviceInfo();
    if (ZEBConfig::ZEB_UUID().empty())
        ZEBConfig::SetZEB_UUID(IDHelper::GenUUID(ZEBConfig::ZEB_UID()));
    pushNotificationEnable = pushServiceEnabled;
    // The saved id, kept from the first read. androidId below asks the platform now, so the two
    // can differ if the platform's answer changes.
    deviceId = ZEBConfig::ZEB_DEVICE_ID();
    uid = ZEBConfig::ZEB_UID();
    androidId = DevicePlatform::SystemInfo()->DeviceUniqueIdentifier();
    appCountry = ZEBConfig::ZEB_COUNTRY_CODE();
    deviceCountry = ZEBConfig::ZEB_COUNTRY_CODE();
    language = ZEBConfig::ZEB_LANGUAGE();
    locale = ZEBConfig::ZEB_LOCALE();
    deviceToken = ZEBConfig::FIREBASE_PUSH_TOKEN();
    deviceType = "android";
    pushType = "FCM";
    appIdentifier = ZEBConfig::ZEB_APP_PACKAGE_NAME();
    appVersion = ZEBConfig::ZEB_APP_VERSION();
    brand = ZEBConfig::ZEB_BRAND();
    model = ZEBConfig::ZEB_MODEL();
    timezone = ZEBConfig::ZEB_TIMEZONE();
    firebaseAppInstanceId = ZEBConfig::FIREBASE_ID();
    idfa = ZEBConfig::IDFA();
    idfv = ZEBConfig::IDFV();
    adid = ZEBConfig::ADJUST_DEVICE_ID();
    gpsAdid = ZEBConfig::GOOGLE_ADID();
    userUuid = ZEBConfig::ZEB_UUID();
}

std::string DeviceData::ToString() const
{
    // ordered_json keeps the keys in the order of insertion; plain nlohmann::json would sort them
    // by name.
    nlohmann::ordered_json j;
    j["pushNotificationEnable"] = pushNotificationEnable;
    j["deviceId"] = deviceId;
    j["uid"] = uid;
    j["androidId"] = androidId;
    j["appCountry"] = appCountry;
    j["deviceCountry"] = deviceCountry;
    j["language"] = language;
    j["locale"] = locale;
    j["deviceToken"] = deviceToken;
    j["deviceType"] = deviceType;
    j["pushType"] = pushType;
    j["appIdentifier"] = appIdentifier;
    j["appVersion"] = appVersion;
    j["brand"] = brand;
    j["model"] = model;
    j["timezone"] = timezone;
    j["firebaseAppInstanceId"] = firebaseAppInstanceId;
    j["idfa"] = idfa;
    j["idfv"] = idfv;
    j["adid"] = adid;
    j["gpsAdid"] = gpsAdid;
    j["userUuid"] = userUuid;
    // Device facts are not trusted to be valid UTF-8; a bad byte becomes U+FFFD, not a throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
} // namespace Vorn
