#include "Engine/UI/Layout/ContentSizeFitter.h"

#include "Engine/UI/Layout/LayoutRebuilder.h"
#include "Engine/UI/Layout/LayoutUtility.h"

#include <cmath>

namespace Engine
{
ContentSizeFitter::~ContentSizeFitter()
{
    LayoutRebuilder::Remove(this);
}

void ContentSizeFitter::OnEnable()
{
    LayoutRebuilder::Add(this);
}

void ContentSizeFitter::OnDisable()
{
    LayoutRebuilder::Remove(this);
}

void ContentSizeFitter::ApplyFit()
{
    RectTransform* rect = GetRectTransform();
    for (int axis = 0; axis < 2; ++axis)
    {
        if (_fit[axis] == EFitMode::Unconstrained)
        {
            continue;
        }
        const float size = _fit[axis] == EFitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                           : LayoutUtility::GetPreferredSize(rect, axis);
        const float current = axis == 0 ? rect->Size().x : rect->Size().y;
        if (std::abs(size - current) > 1e-4f)
        {
            rect->SetSizeWithCurrentAnchors(axis == 0 ? EAxis::Horizontal : EAxis::Vertical, size);
        }
    }
}
} // namespace Engine
