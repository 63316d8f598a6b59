#pragma once

#include "Platform/Device/IDeviceInfoPlugin.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
// The device-information plugin for tests: answers as set (nullopt is a failed call) and
// records what it was asked.
class ScriptedDeviceInfoPlugin : public IDeviceInfoPlugin
{
public:
    std::optional<std::string> GetDeviceInfo() override;
    std::optional<int> GetSystemVersionSdkInt() override;
    bool ShowToast(const std::string& text) override;

    void SetDeviceInfo(std::optional<std::string> answer);
    void SetSystemVersionSdkInt(std::optional<int> level);
    int DeviceInfoCalls() const;
    std::vector<std::string> Toasts() const;

private:
    mutable std::mutex _mutex;
    std::optional<std::string> _deviceInfo = "Brand$en$Model$14$UTC$en_US$US";
    std::optional<int> _sdkInt = 34;
    int _deviceInfoCalls = 0;
    std::vector<std::string> _toasts;
};
} // namespace Platform
