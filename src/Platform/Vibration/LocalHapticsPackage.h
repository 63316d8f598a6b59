#pragma once

#include "Platform/Vibration/IHapticsPackage.h"

#include <vector>

namespace Platform
{
// The desktop's haptics package: plays nothing and records what it was asked.
class LocalHapticsPackage final : public IHapticsPackage
{
public:
    void InitializeIOSHaptics() override { ++_initializeCount; }
    void ReleaseIOSHaptics() override { ++_releaseCount; }
    void Haptic(EHapticType type) override { _played.push_back(type); }

    int InitializeCount() const { return _initializeCount; }
    int ReleaseCount() const { return _releaseCount; }
    const std::vector<EHapticType>& Played() const { return _played; }

private:
    int _initializeCount = 0;
    int _releaseCount = 0;
    std::vector<EHapticType> _played;
};
} // namespace Platform
