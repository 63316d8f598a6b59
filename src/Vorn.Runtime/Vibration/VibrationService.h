#pragma once

#include "Vorn.Runtime/Vibration/VibrateData.h"

namespace Vorn::Vibration
{
// The SDK's vibration module: presets and custom patterns sent to the device's vibration plugin,
// and what the device can do. It checks nothing itself; the facade checks before calling. The
// plugin is started on first use; when it cannot start, every query answers false and nothing
// is sent. Main thread only.
class VibrationService
{
public:
    static bool HasVibrator();
    static bool HasAmplitudeControl();
    static bool HasVibrationEffect();
    static bool HasCustomVibrationsSupport();

    static void Light();
    static void Medium();
    static void Heavy();
    static void Selection();
    // The style "Double", not a two-pulse pattern.
    static void Double();
    // Sends the record as it is.
    static void CustomVibrate(const VibrateData& data);

    // Drops the plugin connection; the next use starts it again (tests that change the plugin).
    static void Reset();

private:
    static void SendPreset(VibrationStyle style);
};
} // namespace Vorn::Vibration
