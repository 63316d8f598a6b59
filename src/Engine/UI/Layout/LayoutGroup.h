#pragma once

#include "Engine/Core/RectTransform.h"
#include "Engine/Render/TextSettings.h"
#include "Engine/UI/UIBehaviour.h"

#include <vector>

namespace Engine
{
struct RectOffset
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// Base of the groups that place their children (horizontal, vertical, grid). Layout runs once
// a frame before drawing (LayoutRebuilder), parents before children, so a group always places
// children that have their final size. Children a group places are anchored to its top left.
class LayoutGroup : public UIBehaviour
{
public:
    ~LayoutGroup() override;

    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    ETextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(ETextAnchor alignment) { _childAlignment = alignment; }

    // What the group would need for its children, along an axis (0 horizontal, 1 vertical).
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    // Places and sizes the children now.
    virtual void ApplyLayout() = 0;

    // The children that take part, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    LayoutGroup() = default;
    void OnEnable() override;
    void OnDisable() override;

    // Fraction of the free space before the children along an axis (0 = start, 1 = end).
    float AlignmentFactor(int axis) const;
    // Offset from the group's start edge (left, or top) where content of that size begins.
    float StartOffset(int axis, float requiredSpace) const;
    // Puts a child `pos` units from the group's left (axis 0) or top (axis 1) edge; size < 0
    // keeps the child's size along that axis.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1.0f) const;
    Vector2 RectSize() const;

private:
    RectOffset _padding;
    ETextAnchor _childAlignment = ETextAnchor::UpperLeft;
};
} // namespace Engine
