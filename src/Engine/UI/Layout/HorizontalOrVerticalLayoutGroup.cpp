#include "Engine/UI/Layout/HorizontalOrVerticalLayoutGroup.h"

#include "Engine/UI/Layout/LayoutUtility.h"

#include <algorithm>

namespace Engine
{
HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child,
                                                                                   int axis) const
{
    Sizes s;
    if (_childControl[axis])
    {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = std::max(s.min, LayoutUtility::GetPreferredSize(child, axis));
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    else
    {
        s.min = s.preferred = axis == 0 ? child->Size().x : child->Size().y;
    }
    if (_forceExpand[axis])
    {
        s.flexible = std::max(s.flexible, 1.0f);
    }
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Total(int axis) const
{
    const bool main = axis == (_vertical ? 1 : 0);
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    Sizes total{padding, padding, 0.0f};
    const auto children = LayoutChildren();
    for (size_t i = 0; i < children.size(); ++i)
    {
        const Sizes s = ChildSizes(children[i], axis);
        if (main)
        {
            const float gap = i > 0 ? _spacing : 0.0f;
            total.min += s.min + gap;
            total.preferred += s.preferred + gap;
            total.flexible += s.flexible;
        }
        else
        {
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout()
{
    Place(0);
    Place(1);
}

void HorizontalOrVerticalLayoutGroup::Place(int axis)
{
    const float size = axis == 0 ? RectSize().x : RectSize().y;
    const bool main = axis == (_vertical ? 1 : 0);
    const float alignment = AlignmentFactor(axis);
    auto children = LayoutChildren();
    if (_reverse)
    {
        std::reverse(children.begin(), children.end());
    }

    if (!main)
    {
        const float inner = size - (axis == 0 ? Padding().Horizontal() : Padding().Vertical());
        for (RectTransform* child : children)
        {
            const Sizes s = ChildSizes(child, axis);
            const float required =
                std::clamp(inner, s.min, s.flexible > 0.0f ? std::max(s.min, size) : s.preferred);
            const float start = StartOffset(axis, required);
            if (_childControl[axis])
            {
                SetChildAlongAxis(child, axis, start, required);
            }
            else
            {
                const float own = axis == 0 ? child->Size().x : child->Size().y;
                SetChildAlongAxis(child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    const Sizes total = Total(axis);
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    float pos = axis == 0 ? Padding().left : Padding().top;
    float perFlexible = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f)
    {
        if (total.flexible <= 0.0f)
        {
            pos = StartOffset(axis, total.preferred - padding);
        }
        else
        {
            perFlexible = surplus / total.flexible;
        }
    }
    // Between the minimum and preferred sizes when the group is too small for the preferred.
    float minToPreferred = 1.0f;
    if (total.min != total.preferred)
    {
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (RectTransform* child : children)
    {
        const Sizes s = ChildSizes(child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (_childControl[axis])
        {
            SetChildAlongAxis(child, axis, pos, childSize);
        }
        else
        {
            const float own = axis == 0 ? child->Size().x : child->Size().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + _spacing;
    }
}
} // namespace Engine
