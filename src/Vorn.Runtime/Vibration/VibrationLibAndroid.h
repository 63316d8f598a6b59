#pragma once

#include "Vorn.Runtime/Vibration/IVibrationLib.h"

#include <memory>

namespace Platform
{
class IVibrationHandler;
}

namespace Vorn::Vibration
{
// The vibration module on the phone's vibration plugin: its handler instance, initialised once,
// takes each request as the command's name and the request's JSON.
class VibrationLibAndroid final : public IVibrationLib
{
public:
    // Gets the plugin's handler and initialises it; null (logged) when the plugin cannot start.
    static std::unique_ptr<VibrationLibAndroid> Create();

    bool HasVibrator() override;
    bool HasAmplitudeControl() override;
    bool HasCustomVibrationsSupport() override;
    bool HasVibrationEffect() override;
    void Vibrate(VibrationCommand command, const VibrateData& data) override;

private:
    explicit VibrationLibAndroid(Platform::IVibrationHandler& handler) : _handler(handler) {}

    // The platform's handler outlives the module (it is replaced only between tests, after Reset).
    Platform::IVibrationHandler& _handler;
};
} // namespace Vorn::Vibration
