#pragma once

#include "Platform/Vibration/IHapticsPackage.h"

namespace VornFramework
{
// The game's one-call haptics: presets of the haptics package (the board plays a medium impact
// when a tapped pair does not match, if the player's vibration switch is on). Made on first use,
// which sets up the package's iOS haptics; released again when the process ends.
class VibrationController
{
public:
    static VibrationController& Instance();
    static bool InstanceExists();

    void Vibration(Platform::EHapticType type);

    ~VibrationController();
    VibrationController(const VibrationController&) = delete;
    VibrationController& operator=(const VibrationController&) = delete;

private:
    VibrationController();
};
} // namespace VornFramework
