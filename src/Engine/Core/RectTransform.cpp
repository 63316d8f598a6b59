/*
 * Derives a UI rectangle and its local position from anchors, pivot, size delta and anchored
 * position, measured against the parent's rectangle. Setters write through Assign, which signals a
 * change only for a real difference, and GetRect recomputes when the change version no longer
 * matches its cached one. Offsets are not stored: they are computed from size delta and anchored
 * position and split back into those two when set.
 */
#include "Engine/Core/RectTransform.h"

#include <algorithm>

namespace Engine
{
namespace
{
float& AxisOf(Vector2& v, EAxis axis)
{
    return axis == EAxis::Horizontal ? v.x : v.y;
}

float AxisOf(const Vector2& v, EAxis axis)
{
    return axis == EAxis::Horizontal ? v.x : v.y;
}

// Assigns and reports a change only when the value differs, so that steady layouts keep the
// transform cache warm.
bool Assign(Vector2& field, Vector2 value)
{
    if (field == value)
        return false;
    field = value;
    Transform::MarkChanged();
    return true;
}
} // namespace

void RectTransform::SetAnchorMin(Vector2 anchor)
{
    Assign(_anchorMin, anchor);
}

void RectTransform::SetAnchorMax(Vector2 anchor)
{
    Assign(_anchorMax, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    Assign(_anchorMin, min);
    Assign(_anchorMax, max);
}

void RectTransform::SetPivot(Vector2 pivot)
{
    Assign(_pivot, pivot);
}

void RectTransform::SetSizeDelta(Vector2 size)
{
    Assign(_sizeDelta, size);
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    Assign(_anchoredPosition, position);
}

Vector2 RectTransform::OffsetMin() const
{
    // With position (10, 0), size delta (100, 50) and a centred pivot, the offsets are (-40, -25)
    // and (60, 25).
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const
{
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    // Taken before either field changes, since OffsetMin depends on both. Raising the minimum x by
    // 10 with pivot 0.5 shrinks the size by 10 and moves the position by 5, which leaves the
    // maximum corner in place.
    const Vector2 change = offset - OffsetMin();
    Assign(_sizeDelta, _sizeDelta - change);
    Assign(_anchoredPosition, _anchoredPosition + Vector2::Scale(change, Vector2::One() - _pivot));
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    const Vector2 change = offset - OffsetMax();
    Assign(_sizeDelta, _sizeDelta + change);
    // The mirror case: shifting by the pivot's share keeps the minimum corner fixed.
    Assign(_anchoredPosition, _anchoredPosition + Vector2::Scale(change, _pivot));
}

Rect RectTransform::ParentLocalRect() const
{
    const RectTransform* parent = ParentRect();
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const
{
    // The version is not per object, so a change to the parent, on which this rectangle depends,
    // also forces a recompute.
    if (_rectVersion == ChangeVersion())
        return _rect;
    const Rect parent = ParentLocalRect();
    // A parent 800 wide with anchors 0 to 1 and size delta -20 gives a width of 780; pivot 0.5
    // then puts the left edge at -390.
    const Vector2 span = Vector2::Scale(parent.Size(), _anchorMax - _anchorMin);
    const Vector2 size = span + _sizeDelta;
    _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    _rectVersion = ChangeVersion();
    return _rect;
}

void RectTransform::SetSizeWithCurrentAnchors(EAxis axis, float size)
{
    const Vector2 parentSize = ParentLocalRect().Size();
    Vector2 sizeDelta = _sizeDelta;
    // Solves GetRect's size formula for the delta: size 500 in a parent 800 wide with anchors 0.25
    // to 0.75 needs 500 - 400 = 100.
    AxisOf(sizeDelta, axis) =
        size - AxisOf(parentSize, axis) * (AxisOf(_anchorMax, axis) - AxisOf(_anchorMin, axis));
    Assign(_sizeDelta, sizeDelta);
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const
{
    const Vector2 anchorMin = parentRect.Min() + Vector2::Scale(parentRect.Size(), _anchorMin);
    const Vector2 anchorMax = parentRect.Min() + Vector2::Scale(parentRect.Size(), _anchorMax);
    // When the anchors coincide, this is the anchor point itself and the pivot has no effect.
    return anchorMin + Vector2::Scale(anchorMax - anchorMin, _pivot);
}

Vector2 RectTransform::ComputeLocalXY() const
{
    return AnchorReference(ParentLocalRect()) + _anchoredPosition;
}

void RectTransform::StoreLocalXY(Vector2 xy)
{
    // Exact reverse of ComputeLocalXY; both must use the same reference point, or a stored
    // position would read back shifted.
    Assign(_anchoredPosition, xy - AnchorReference(ParentLocalRect()));
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const
{
    const Rect r = GetRect();
    const Matrix2D& m = LocalToWorldMatrix();
    return {m.TransformPoint({r.XMin(), r.YMin()}), m.TransformPoint({r.XMin(), r.YMax()}),
            m.TransformPoint({r.XMax(), r.YMax()}), m.TransformPoint({r.XMax(), r.YMin()})};
}

Rect RectTransform::WorldRect() const
{
    const Matrix2D& m = LocalToWorldMatrix();
    const Rect r = GetRect();
    // Unrotated rectangles (nearly all UI) skip the corner transform.
    if (m.b == 0.0f && m.c == 0.0f)
    {
        const float x0 = m.a * r.XMin() + m.tx;
        const float x1 = m.a * r.XMax() + m.tx;
        const float y0 = m.d * r.YMin() + m.ty;
        const float y1 = m.d * r.YMax() + m.ty;
        // A negative scale swaps the edges: with m.a = -1, edges -50 and 30 land on 50 and -30, so
        // they are sorted again.
        return Rect::MinMax({std::min(x0, x1), std::min(y0, y1)}, {std::max(x0, x1), std::max(y0, y1)});
    }
    const auto corners = GetWorldCorners();
    return Rect::BoundsOf(corners);
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const
{
    const Matrix2D& m = LocalToWorldMatrix();
    // A rectangle scaled to nothing covers no point.
    if (std::abs(m.Determinant()) < 1e-12f)
        return false;
    return GetRect().Contains(m.Inverse().TransformPoint(world));
}

RectTransform* RectTransform::ParentRect() const
{
    // The cast is unchecked: a parent, when there is one, must itself be a RectTransform. Null
    // stays null for a root.
    return static_cast<RectTransform*>(Parent());
}
} // namespace Engine
