/*
 * Asks the device plugin for one "$"-separated reply and spreads its fields by position into
 * ZEBConfig. GetDeviceInfo repeats this until a read succeeds, after which a flag makes it return
 * at once. StoreDeviceFields does the splitting and storing and can also be given a reply
 * directly.
 */
#include "Vorn.Runtime/Identity/DeviceUtil.h"

#include "Engine/Debug.h"
#include "Vorn.Runtime/Identity/DevicePlatform.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Log/Log.h"

#include <atomic>
#include <string_view>
#include <vector>

namespace Vorn
{
namespace
{
constexpr size_t kDeviceInfoParts = 7;

std::atomic<bool> gDeviceInfoRead{false};

// Empty parts are kept so that later fields stay in position: "a$$b" gives "a", "" and "b". Empty
// text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}
} // namespace

bool DeviceUtil::GetDeviceInfo()
{
    if (gDeviceInfoRead)
        return true;
    try
    {
        Log::I("[DeviceUtil] --- call getDeviceInfo");
        std::optional<std::string> answer = DevicePlatform::DeviceInfoPlugin()->GetDeviceInfo();
        if (!answer)
        {
            Engine::Debug::LogError("[DeviceUtil] getDeviceInfo failed");
            return false;
        }
        Log::I("GetDeviceInfo:" + *answer);
        if (answer->empty())
            return false;
        // With requireAll false, a short reply still stores the fields it has, though the call
        // then returns false and the next one asks again.
        size_t parts = StoreDeviceFields(*answer, false);
        if (parts < kDeviceInfoParts)
        {
            Engine::Debug::LogError("[DeviceUtil] getDeviceInfo answered " + std::to_string(parts) +
                                    " fields, 7 expected");
            return false;
        }
        gDeviceInfoRead = true;
        return true;
    }
    catch (const std::exception& e)
    {
        // Keeps a plugin's exception out of the DeviceData and DeviceInfoData constructors, which
        // call this.
        Engine::Debug::LogError(std::string("[DeviceUtil] getDeviceInfo failed: ") + e.what());
        return false;
    }
}

size_t DeviceUtil::StoreDeviceFields(const std::string& reply, bool requireAll)
{
    std::vector<std::string> parts = Split(reply, '$');
    if (requireAll && parts.size() < kDeviceInfoParts)
        return parts.size();
    // Field 4 (the OS release) is not kept.
    using Setter = void (*)(std::string_view);
    // The index is the field's position in the reply; nullptr holds the place of the one that is
    // skipped.
    static constexpr Setter kSetters[kDeviceInfoParts] = {
        &ZEBConfig::SetZEB_BRAND,    &ZEBConfig::SetZEB_LANGUAGE, &ZEBConfig::SetZEB_MODEL,       nullptr,
        &ZEBConfig::SetZEB_TIMEZONE, &ZEBConfig::SetZEB_LOCALE,   &ZEBConfig::SetZEB_COUNTRY_CODE};
    for (size_t i = 0; i < kDeviceInfoParts && i < parts.size(); ++i)
        if (kSetters[i])
            kSetters[i](parts[i]);
    // Fields past the seventh are not stored but do count here.
    return parts.size();
}

int DeviceUtil::GetAndroidOSVersionInt()
{
    return DevicePlatform::DeviceInfoPlugin()->GetSystemVersionSdkInt().value_or(0);
}

void DeviceUtil::ShowToast(const std::string& text)
{
    DevicePlatform::DeviceInfoPlugin()->ShowToast(text);
    Log::I("--------- INFORMATION --------\n" + text + "\n--------- INFORMATION --------");
}

void DeviceUtil::Reset()
{
    // Leaves the stored facts alone. ZEBConfig::ClearMemory does the reverse, so a fresh start
    // needs both.
    gDeviceInfoRead = false;
}
} // namespace Vorn
