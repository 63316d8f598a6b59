#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Transform.h"

#include <array>

namespace Engine
{
enum class EAxis
{
    Horizontal,
    Vertical,
};

// The placement of a UI object inside its parent's rectangle. The anchors are fractions of the
// parent's rectangle; sizeDelta is what the rectangle adds to the anchors' span; the pivot is the
// fraction of the own rectangle that sits at anchoredPosition (relative to the anchors' reference
// point) and about which it rotates and scales. Units are canvas units, y up.
// An object without a parent treats its parent's rectangle as an empty one at the origin.
class RectTransform : public Transform
{
public:
    RectTransform() = default;

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);

    // Distances of the rectangle's corners from the anchors (lower-left and upper-right).
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The own rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Sets sizeDelta so the rectangle has that size along the axis with the current anchors.
    void SetSizeWithCurrentAnchors(EAxis axis, float size);

    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vector2 world) const;
    // A world point in the local space of the rectangle (origin at the pivot).
    Vector2 WorldToLocalPoint(Vector2 world) const { return InverseTransformPoint(world); }

    RectTransform* ParentRect() const;

protected:
    Vector2 ComputeLocalXY() const override;
    void StoreLocalXY(Vector2 xy) override;

private:
    // The anchors' reference point for the pivot, in the parent's local space.
    Vector2 AnchorReference(const Rect& parentRect) const;
    Rect ParentLocalRect() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredPosition;
    mutable Rect _rect;
    mutable uint64_t _rectVersion = ~uint64_t(0);
};
} // namespace Engine
