#pragma once

#include "Engine/UI/UIBehaviour.h"

namespace Engine
{
enum class EFitMode : uint8_t
{
    Unconstrained,
    MinSize,
    PreferredSize,
};

// Sizes its own rectangle to its content (a layout group's children, a text) along the axes
// it fits, with the current anchors and pivot. Runs in the layout pass before the object's
// own layout group.
class ContentSizeFitter final : public UIBehaviour
{
public:
    ~ContentSizeFitter() override;

    EFitMode HorizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(EFitMode mode) { _fit[0] = mode; }
    EFitMode VerticalFit() const { return _fit[1]; }
    void SetVerticalFit(EFitMode mode) { _fit[1] = mode; }

    void ApplyFit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EFitMode _fit[2] = {EFitMode::Unconstrained, EFitMode::Unconstrained};
};
} // namespace Engine
