/*
 * Reads the device facts through the platform plugin, hands them to the identifier store and
 * remembers whether that has worked; toasts take the same plugin. Without a plugin both calls do
 * nothing.
 */
#include "GameServices/ZEB/NativeBridgeAndroid.h"

#include "Platform/Device/IDeviceInfoPlugin.h"
#include "Vorn.Runtime/Identity/DevicePlatform.h"
#include "Vorn.Runtime/Identity/DeviceUtil.h"
#include "Vorn.Runtime/Log/Log.h"

#include <optional>

namespace VornFramework::ZEB
{
namespace
{
constexpr const char* TAG = "NativeBridgeAndroid";
constexpr size_t kDeviceInfoFields = 7;
// Set only after a complete reply. A later failed read does not clear it; only Reset does.
bool g_isGetDeviceInfoSuccess = false;
} // namespace

void NativeBridgeAndroid::GetDeviceInfo()
{
    auto plugin = Vorn::DevicePlatform::DeviceInfoPlugin();
    if (!plugin)
        return;
    std::optional<std::string> reply = plugin->GetDeviceInfo();
    Vorn::Log::W(TAG, "GetDeviceInfo:{0}", reply.value_or(""));
    if (!reply || reply->empty())
        return;
    // StoreDeviceFields returns a count that is compared with seven: a result of 6 is logged as an
    // error and leaves the success flag untouched.
    if (Vorn::DeviceUtil::StoreDeviceFields(*reply, true) < kDeviceInfoFields)
    {
        Vorn::Log::E(TAG, "GetDeviceInfo: the reply has fewer than 7 fields, nothing is stored");
        return;
    }
    g_isGetDeviceInfoSuccess = true;
}

void NativeBridgeAndroid::ShowToast(const std::string& content)
{
    if (auto plugin = Vorn::DevicePlatform::DeviceInfoPlugin())
        plugin->ShowToast(content);
}

bool NativeBridgeAndroid::IsGetDeviceInfoSuccess()
{
    return g_isGetDeviceInfoSuccess;
}

void NativeBridgeAndroid::Reset()
{
    g_isGetDeviceInfoSuccess = false;
}
} // namespace VornFramework::ZEB
