/*
 * Answers device queries from values a test sets beforehand, and keeps a count of device-info
 * calls and the toast texts for the test to read back. One mutex guards the answers and the
 * records alike, so a test may change or read them while another thread is asking.
 */
#include "Platform/Device/ScriptedDeviceInfoPlugin.h"

#include <utility>

namespace Platform
{
std::optional<std::string> ScriptedDeviceInfoPlugin::GetDeviceInfo()
{
    std::lock_guard lock(_mutex);
    ++_deviceInfoCalls;
    return _deviceInfo;
}

std::optional<int> ScriptedDeviceInfoPlugin::GetSystemVersionSdkInt()
{
    std::lock_guard lock(_mutex);
    return _sdkInt;
}

bool ScriptedDeviceInfoPlugin::ShowToast(const std::string& text)
{
    std::lock_guard lock(_mutex);
    _toasts.push_back(text);
    return true;
}

void ScriptedDeviceInfoPlugin::SetDeviceInfo(std::optional<std::string> answer)
{
    std::lock_guard lock(_mutex);
    _deviceInfo = std::move(answer);
}

void ScriptedDeviceInfoPlugin::SetSystemVersionSdkInt(std::optional<int> level)
{
    std::lock_guard lock(_mutex);
    _sdkInt = level;
}

int ScriptedDeviceInfoPlugin::DeviceInfoCalls() const
{
    std::lock_guard lock(_mutex);
    return _deviceInfoCalls;
}

std::vector<std::string> ScriptedDeviceInfoPlugin::Toasts() const
{
    std::lock_guard lock(_mutex);
    return _toasts;
}
} // namespace Platform
