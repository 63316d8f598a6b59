#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/UIBehaviour.h"
#include "Engine/UI/UIEvent.h"

namespace Engine
{
enum class EScrollMovement : uint8_t
{
    Unrestricted,
    // The content may be pulled past its edges and springs back when let go.
    Elastic,
    // The content stops at its edges.
    Clamped,
};

// A view onto content larger than itself: dragging moves the content, a fling keeps it moving
// with decaying speed (inertia), and content pulled past its edges springs back (elastic).
// The normalized position reads 0..1 per axis: 0 left / bottom, 1 right / top. Movement runs in
// real time, so a paused game still scrolls.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    // The visible window; the scroll rect's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    EScrollMovement MovementType() const { return _movementType; }
    void SetMovementType(EScrollMovement type) { _movementType = type; }
    // Seconds the spring takes to bring pulled content back (roughly).
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The share of speed kept after one second of coasting.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vector2::Zero(); }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Raised with the normalized position whenever the content or the view moved.
    UIEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    // The content's and the view's bounds in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // One step of the coasting and spring motion (the frame loop calls it from LateUpdate).
    void Advance(float unscaledDeltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetNormalizedPosition(float value, int axis);
    // How far the content would have to move to be back inside its limits after a move by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateBounds();
    void NotifyIfMoved();

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    EScrollMovement _movementType = EScrollMovement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;
    UIEvent<Vector2> _onValueChanged;

    Rect _viewBounds;
    Rect _contentBounds;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Vector2 _prevPosition;
    Rect _prevViewBounds;
    Rect _prevContentBounds;
    bool _hasPrevious = false;
};
} // namespace Engine
