#pragma once

#include <optional>
#include <string>

namespace Platform
{
// Facts the engine knows about the device and the app.
class ISystemInfo
{
public:
    virtual ~ISystemInfo() = default;

    // A stable identifier of this device, the same on every run.
    virtual std::string DeviceUniqueIdentifier() = 0;
    // The OS settings id of the device ("android_id"); nullopt when it cannot be read.
    virtual std::optional<std::string> SecureSettingsId() = 0;
    virtual std::string ApplicationIdentifier() = 0;
    virtual std::string ApplicationVersion() = 0;
    // Two-letter region of the current culture ("US").
    virtual std::string CurrentRegion() = 0;
};
} // namespace Platform
