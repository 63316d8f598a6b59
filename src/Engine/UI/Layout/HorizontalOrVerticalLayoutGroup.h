#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

namespace Engine
{
// Children in one row (horizontal) or one column (vertical), `spacing` apart. With control of
// a child's size the group sizes it between its minimum and preferred size, gives flexible
// children the leftover space, and with force-expand treats every child as flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ChildControlWidth() const { return _childControl[0]; }
    void SetChildControlWidth(bool value) { _childControl[0] = value; }
    bool ChildControlHeight() const { return _childControl[1]; }
    void SetChildControlHeight(bool value) { _childControl[1] = value; }
    bool ChildForceExpandWidth() const { return _forceExpand[0]; }
    void SetChildForceExpandWidth(bool value) { _forceExpand[0] = value; }
    bool ChildForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandHeight(bool value) { _forceExpand[1] = value; }
    bool ReverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool value) { _reverse = value; }

    float MinSize(int axis) const override { return Total(axis).min; }
    float PreferredSize(int axis) const override { return Total(axis).preferred; }
    float FlexibleSize(int axis) const override { return Total(axis).flexible; }
    void ApplyLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    struct Sizes
    {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    Sizes ChildSizes(const RectTransform* child, int axis) const;
    Sizes Total(int axis) const;
    void Place(int axis);

    bool _vertical;
    float _spacing = 0.0f;
    bool _childControl[2] = {false, false};
    bool _forceExpand[2] = {true, true};
    bool _reverse = false;
};
} // namespace Engine
