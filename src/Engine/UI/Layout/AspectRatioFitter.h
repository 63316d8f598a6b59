#pragma once

#include "Engine/UI/UIBehaviour.h"

namespace Engine
{
enum class EAspectMode : uint8_t
{
    None,
    // The width stays; the height follows it.
    WidthControlsHeight,
    // The height stays; the width follows it.
    HeightControlsWidth,
    // As large as fits inside the parent, centred.
    FitInParent,
    // As small as covers the parent, centred.
    EnvelopeParent,
};

// Holds its rectangle at an aspect ratio (width over height), re-applied every frame so that
// parent size changes are followed.
class AspectRatioFitter : public UIBehaviour
{
public:
    EAspectMode AspectMode() const { return _aspectMode; }
    void SetAspectMode(EAspectMode mode);
    float AspectRatio() const { return _aspectRatio; }
    // Ratios of zero or less are ignored (nothing to fit to).
    void SetAspectRatio(float ratio);

    void ApplyAspect();

protected:
    void OnEnable() override { ApplyAspect(); }
    void LateUpdate() override { ApplyAspect(); }

private:
    EAspectMode _aspectMode = EAspectMode::None;
    float _aspectRatio = 1.0f;
};
} // namespace Engine
