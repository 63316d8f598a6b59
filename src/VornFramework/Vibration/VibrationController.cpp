/*
 * Owns one lazily made controller that passes haptic requests to the platform's package and ties
 * the package's iOS setup and release to its own lifetime.
 */
#include "VornFramework/Vibration/VibrationController.h"

#include "Platform/Vibration/VibrationPlatform.h"

#include <memory>

namespace VornFramework
{
namespace
{
std::unique_ptr<VibrationController>& Slot()
{
    static std::unique_ptr<VibrationController> instance;
    return instance;
}
} // namespace

VibrationController& VibrationController::Instance()
{
    // The package is made first so that it outlives the controller, whose end releases it.
    Platform::VibrationPlatform::Haptics();
    auto& instance = Slot();
    // Plain new, because the private constructor is out of reach for make_unique.
    if (!instance)
        instance.reset(new VibrationController());
    return *instance;
}

bool VibrationController::InstanceExists()
{
    // Looks at the slot without filling it, so asking does not set up the haptics.
    return Slot() != nullptr;
}

VibrationController::VibrationController()
{
    if (Platform::IHapticsPackage* haptics = Platform::VibrationPlatform::Haptics())
        haptics->InitializeIOSHaptics();
}

VibrationController::~VibrationController()
{
    if (Platform::IHapticsPackage* haptics = Platform::VibrationPlatform::Haptics())
        haptics->ReleaseIOSHaptics();
}

void VibrationController::Vibration(Platform::EHapticType type)
{
    // The package is fetched on each call; where there is none, the request is dropped silently.
    if (Platform::IHapticsPackage* haptics = Platform::VibrationPlatform::Haptics())
        haptics->Haptic(type);
}
} // namespace VornFramework
