/*
 * Builds a ";"-separated line of device facts for a request header and logs a second version with
 * the device id masked. The constructor copies the facts out of ZEBConfig; ToString then walks one
 * table of names and fields, adding to both strings in the same pass so that they keep the same
 * order.
 */
#include "Vorn.Runtime/Identity/DeviceInfoData.h"

#include "Engine/SecretText.h"
#include "Vorn.Runtime/Identity/DeviceUtil.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/LogExtension.h"

#include <string_view>
#include <utility>

namespace Vorn
{
namespace
{
// Drops bytes below 0x20 and the byte 0x7f, so "a\r\nb" becomes "ab". The cast is needed where
// char is signed: a UTF-8 byte such as 0xC3 would be negative there and be dropped as a control
// character.
std::string HeaderValue(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (char c : value)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            out += c;
    return out;
}
} // namespace

DeviceInfoData::DeviceInfoData()
{
    DeviceUtil::GetDeviceInfo();
    appIdentifier = ZEBConfig::ZEB_APP_PACKAGE_NAME();
    appVersion = ZEBConfig::ZEB_APP_VERSION();
    deviceType = "android";
    deviceCountry = ZEBConfig::ZEB_COUNTRY_CODE();
    appCountry = ZEBConfig::ZEB_COUNTRY_CODE();
    locale = ZEBConfig::ZEB_LOCALE();
    language = ZEBConfig::ZEB_LANGUAGE();
    timezone = ZEBConfig::ZEB_TIMEZONE();
    brand = ZEBConfig::ZEB_BRAND();
    model = ZEBConfig::ZEB_MODEL();
    // The settings id, or "not_set" when it cannot be read. DeviceData fills its field of the same
    // name from DeviceUniqueIdentifier() instead.
    androidId = ZEBConfig::ANDROID_ID();
}

std::string DeviceInfoData::ToString() const
{
    const std::pair<const char*, const std::string*> fields[] = {{"appIdentifier", &appIdentifier},
                                                                 {"appVersion", &appVersion},
                                                                 {"deviceType", &deviceType},
                                                                 {"deviceCountry", &deviceCountry},
                                                                 {"appCountry", &appCountry},
                                                                 {"locale", &locale},
                                                                 {"language", &language},
                                                                 {"timezone", &timezone},
                                                                 {"brand", &brand},
                                                                 {"model", &model},
                                                                 {"androidId", &androidId}};
    std::string header;
    // The log shows the device's id masked.
    std::string shown;
    for (const auto& [name, value] : fields)
    {
        // header is empty only before the first field, so that one alone gets no leading ";".
        const std::string part = std::string(header.empty() ? "" : ";") + name + "=";
        header += part + HeaderValue(*value);
        // Compares addresses, not contents, so another field that happens to hold the same text is
        // not masked.
        shown += part +
                 (value == &androidId ? Engine::SecretText::Mask(HeaderValue(*value)) : HeaderValue(*value));
    }
    LogExtension::Log(*this, "ZEB.Auth.User DeviceInfo Header:[" + shown + "]");
    return header;
}
} // namespace Vorn
