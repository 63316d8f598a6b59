#include "Engine/UI/Layout/LayoutGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Layout/LayoutRebuilder.h"
#include "Engine/UI/Layout/LayoutUtility.h"

#include <cmath>

namespace Engine
{
namespace
{
float& Along(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

bool Differs(float a, float b)
{
    return std::abs(a - b) > 1e-4f;
}
} // namespace

LayoutGroup::~LayoutGroup()
{
    LayoutRebuilder::Remove(this);
}

void LayoutGroup::OnEnable()
{
    LayoutRebuilder::Add(this);
}

void LayoutGroup::OnDisable()
{
    LayoutRebuilder::Remove(this);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> children;
    for (GameObject* child : GetGameObject()->Children())
    {
        if (!child->IsDestroyPending() && LayoutUtility::TakesPartInLayout(child->GetRectTransform()))
        {
            children.push_back(child->GetRectTransform());
        }
    }
    return children;
}

Vector2 LayoutGroup::RectSize() const
{
    return GetRectTransform()->Size();
}

float LayoutGroup::AlignmentFactor(int axis) const
{
    return axis == 0 ? HorizontalFactor(_childAlignment) : VerticalFactor(_childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const
{
    const float size = axis == 0 ? RectSize().x : RectSize().y;
    const float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    const float start = axis == 0 ? _padding.left : _padding.top;
    return start + (size - requiredSpace - padding) * AlignmentFactor(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const
{
    if (size < 0.0f)
    {
        size = axis == 0 ? child->Size().x : child->Size().y;
    }
    // Anchored to the group's left (x) or top (y) edge, so pos reads from that edge.
    Vector2 anchorMin = child->AnchorMin();
    Vector2 anchorMax = child->AnchorMax();
    const float edge = axis == 0 ? 0.0f : 1.0f;
    if (Differs(Along(anchorMin, axis), edge) || Differs(Along(anchorMax, axis), edge))
    {
        Along(anchorMin, axis) = edge;
        Along(anchorMax, axis) = edge;
        child->SetAnchors(anchorMin, anchorMax);
    }
    Vector2 sizeDelta = child->SizeDelta();
    if (Differs(Along(sizeDelta, axis), size))
    {
        Along(sizeDelta, axis) = size;
        child->SetSizeDelta(sizeDelta);
    }
    const Vector2 pivot = child->Pivot();
    Vector2 position = child->AnchoredPosition();
    const float wanted = axis == 0 ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y);
    if (Differs(Along(position, axis), wanted))
    {
        Along(position, axis) = wanted;
        child->SetAnchoredPosition(position);
    }
}
} // namespace Engine
