#pragma once

#include <cstdint>

namespace Platform
{
// The presets of the haptics package.
enum class EHapticType : int32_t
{
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = -1,
};

const char* ToString(EHapticType type);

// The third-party haptics package the game's own vibration wrapper plays presets on. Its iOS
// haptics engine is set up and released explicitly; elsewhere those two calls do nothing.
class IHapticsPackage
{
public:
    virtual ~IHapticsPackage() = default;
    virtual void InitializeIOSHaptics() = 0;
    virtual void ReleaseIOSHaptics() = 0;
    virtual void Haptic(EHapticType type) = 0;
};
} // namespace Platform
