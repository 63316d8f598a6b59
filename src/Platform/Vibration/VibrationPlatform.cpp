/*
 * Keeps the handler and the haptics package in two function-local statics, each made as the local
 * desktop kind when its slot is first touched, even if that touch is a Set. The getters lend raw
 * pointers that the slot still owns, so a pointer fetched earlier must not be used after a Set,
 * which destroys the old object. Setting null is kept as it is: the getters then return null and
 * no local object is made again.
 */
#include "Platform/Vibration/VibrationPlatform.h"

#include "Platform/Vibration/LocalHapticsPackage.h"
#include "Platform/Vibration/LocalVibrationHandler.h"

namespace Platform
{
namespace
{
std::unique_ptr<IVibrationHandler>& HandlerSlot()
{
    static std::unique_ptr<IVibrationHandler> handler = std::make_unique<LocalVibrationHandler>();
    return handler;
}

std::unique_ptr<IHapticsPackage>& HapticsSlot()
{
    static std::unique_ptr<IHapticsPackage> haptics = std::make_unique<LocalHapticsPackage>();
    return haptics;
}
} // namespace

IVibrationHandler* VibrationPlatform::Handler()
{
    return HandlerSlot().get();
}

void VibrationPlatform::SetHandler(std::unique_ptr<IVibrationHandler> handler)
{
    HandlerSlot() = std::move(handler);
}

LocalVibrationHandler* VibrationPlatform::LocalHandler()
{
    // The cast gives null both for another implementation and for an empty slot.
    return dynamic_cast<LocalVibrationHandler*>(HandlerSlot().get());
}

IHapticsPackage* VibrationPlatform::Haptics()
{
    return HapticsSlot().get();
}

void VibrationPlatform::SetHaptics(std::unique_ptr<IHapticsPackage> haptics)
{
    HapticsSlot() = std::move(haptics);
}

LocalHapticsPackage* VibrationPlatform::LocalHaptics()
{
    return dynamic_cast<LocalHapticsPackage*>(HapticsSlot().get());
}

const char* ToString(EHapticType type)
{
    switch (type)
    {
    case EHapticType::Selection:
        return "Selection";
    case EHapticType::Success:
        return "Success";
    case EHapticType::Warning:
        return "Warning";
    case EHapticType::Failure:
        return "Failure";
    case EHapticType::LightImpact:
        return "LightImpact";
    case EHapticType::MediumImpact:
        return "MediumImpact";
    case EHapticType::HeavyImpact:
        return "HeavyImpact";
    case EHapticType::RigidImpact:
        return "RigidImpact";
    case EHapticType::SoftImpact:
        return "SoftImpact";
    case EHapticType::None:
        return "None";
    }
    // Reached only by a number that matches no enumerator, such as one cast from an integer.
    return "None";
}
} // namespace Platform
