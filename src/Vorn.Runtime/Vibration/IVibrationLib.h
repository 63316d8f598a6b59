#pragma once

#include "Vorn.Runtime/Vibration/VibrateData.h"

namespace Vorn::Vibration
{
// The device side of the vibration module.
class IVibrationLib
{
public:
    virtual ~IVibrationLib() = default;
    virtual bool HasVibrator() = 0;
    virtual bool HasAmplitudeControl() = 0;
    virtual bool HasCustomVibrationsSupport() = 0;
    virtual bool HasVibrationEffect() = 0;
    virtual void Vibrate(VibrationCommand command, const VibrateData& data) = 0;
};
} // namespace Vorn::Vibration
