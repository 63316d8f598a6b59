#pragma once

#include "Platform/Vibration/IHapticsPackage.h"
#include "Platform/Vibration/IVibrationHandler.h"

#include <memory>

namespace Platform
{
class LocalHapticsPackage;
class LocalVibrationHandler;

// The process's vibration plugin handler and haptics package: the local desktop ones (no
// capabilities) unless a test or a platform build sets others. Main thread only.
class VibrationPlatform
{
public:
    // The plugin's one handler instance ("getInstance").
    static IVibrationHandler* Handler();
    static void SetHandler(std::unique_ptr<IVibrationHandler> handler);
    // The handler when it is the local one, else null.
    static LocalVibrationHandler* LocalHandler();

    static IHapticsPackage* Haptics();
    static void SetHaptics(std::unique_ptr<IHapticsPackage> haptics);
    static LocalHapticsPackage* LocalHaptics();
};
} // namespace Platform
