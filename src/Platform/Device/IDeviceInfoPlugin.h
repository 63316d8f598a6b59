#pragma once

#include <optional>
#include <string>

namespace Platform
{
// The maker's device-information plugin. Each call may fail (the plugin is missing or throws on
// its side): the answer is then nullopt.
class IDeviceInfoPlugin
{
public:
    virtual ~IDeviceInfoPlugin() = default;

    // "getDeviceInfo": brand, language, model, OS release, time zone, locale and country code
    // joined by "$".
    virtual std::optional<std::string> GetDeviceInfo() = 0;
    // "getSystemVersionSdkInt": the OS API level.
    virtual std::optional<int> GetSystemVersionSdkInt() = 0;
    // "showToast": a short message to the player; true when it was shown.
    virtual bool ShowToast(const std::string& text) = 0;
};
} // namespace Platform
