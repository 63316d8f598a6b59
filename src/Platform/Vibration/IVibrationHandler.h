#pragma once

#include <string>

namespace Platform
{
// The phone's vibration plugin as the SDK's vibration module reaches it: a handler that is
// initialised once, answers what the device can do, and takes commands as a command word and a
// JSON text.
class IVibrationHandler
{
public:
    virtual ~IVibrationHandler() = default;
    // False when the plugin cannot start; it is then not used.
    virtual bool Initialize() = 0;
    virtual bool HasVibrator() = 0;
    virtual bool HasAmplitudeControl() = 0;
    virtual bool HasCustomVibrationsSupport() = 0;
    virtual bool HasVibrationEffect() = 0;
    virtual void Vibrate(const std::string& command, const std::string& json) = 0;
};
} // namespace Platform
