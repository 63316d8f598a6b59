#include "Engine/UI/Layout/AspectRatioFitter.h"

#include "Engine/Core/RectTransform.h"

namespace Engine
{
void AspectRatioFitter::SetAspectMode(EAspectMode mode)
{
    _aspectMode = mode;
    ApplyAspect();
}

void AspectRatioFitter::SetAspectRatio(float ratio)
{
    if (!(ratio > 0.0f))
        return;
    _aspectRatio = ratio;
    ApplyAspect();
}

void AspectRatioFitter::ApplyAspect()
{
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !(_aspectRatio > 0.0f))
        return;
    switch (_aspectMode)
    {
    case EAspectMode::None:
        return;
    case EAspectMode::WidthControlsHeight:
        rect->SetSizeWithCurrentAnchors(EAxis::Vertical, rect->Size().x / _aspectRatio);
        return;
    case EAspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(EAxis::Horizontal, rect->Size().y * _aspectRatio);
        return;
    case EAspectMode::FitInParent:
    case EAspectMode::EnvelopeParent:
    {
        RectTransform* parent = rect->ParentRect();
        if (parent == nullptr)
            return;
        const Vector2 p = parent->Size();
        if (!(p.x > 0.0f) || !(p.y > 0.0f))
            return;
        // Wider than the ratio: a fit is bound by the height, an envelope by the width.
        const bool parentWider = p.x / p.y > _aspectRatio;
        const bool byHeight = (_aspectMode == EAspectMode::FitInParent) == parentWider;
        const Vector2 size = byHeight ? Vector2{p.y * _aspectRatio, p.y} : Vector2{p.x, p.x / _aspectRatio};
        if (!(rect->AnchorMin() == Vector2{0.0f, 0.0f}) || !(rect->AnchorMax() == Vector2{1.0f, 1.0f}))
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        if (!(rect->AnchoredPosition() == Vector2{0.0f, 0.0f}))
            rect->SetAnchoredPosition({0.0f, 0.0f});
        const Vector2 delta = size - p;
        if (!(rect->SizeDelta() == delta))
            rect->SetSizeDelta(delta);
        return;
    }
    }
}
} // namespace Engine
