/*
 * Moves a content rectangle behind a viewport by drag, wheel, fling or code. Pointer events set
 * the content's position directly; once per frame Advance adds what happens without a finger, the
 * coasting and the spring back to the edge, and then raises the change event. View and content
 * bounds are both kept in the viewport's local space and cached by UpdateBounds, and the edge
 * correction works on that cache, so it has to be refreshed before use. _velocity links the
 * phases: it is sampled during a drag and used up after release.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
// Returns a reference, so callers can assign to the chosen axis; the const overload below only
// reads.
float& Along(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

float Along(const Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

// Resistance of content pulled past its edge: the further out, the less it follows the finger.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.0f)
    {
        return 0.0f;
    }
    // The result keeps the sign of the pull and never reaches viewSize: in a view of 100, a pull
    // of 100 yields about 35.5 and a pull of 200 about 52.4.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the classic game-programming smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    // Keeps omega finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 even for a long frame, so the spring does not
    // blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    // The new velocity goes back to the caller, who must pass it in again next frame for the
    // motion to be smooth.
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target))
    {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

// The corners may come in any order; for a turned rectangle this is the upright box around it.
Rect BoundsOf(const std::array<Vector2, 4>& corners)
{
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& c : corners)
    {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return Rect::MinMax(min, max);
}
} // namespace

void ScrollRect::SetContent(RectTransform* content)
{
    _content = MakeHandle(content);
    // Makes the next frame only record the new state, so a jump between two contents is neither
    // reported as a scroll nor taken for finger speed.
    _hasPrevious = false;
}

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* viewport = _viewport.Get())
    {
        return viewport;
    }
    return GetRectTransform();
}

void ScrollRect::SetViewport(RectTransform* viewport)
{
    _viewport = MakeHandle(viewport);
    _hasPrevious = false;
}

Rect ScrollRect::ViewBounds() const
{
    return Viewport()->GetRect();
}

Rect ScrollRect::ContentBounds() const
{
    RectTransform* content = _content.Get();
    const Rect view = ViewBounds();
    if (content == nullptr)
    {
        // Without content, an empty rectangle at the centre of the view stands in.
        return {view.Center().x, view.Center().y, 0.0f, 0.0f};
    }
    RectTransform* viewport = Viewport();
    auto corners = content->GetWorldCorners();
    for (Vector2& c : corners)
    {
        // Into the viewport's space, so scale and rotation between the two are accounted for and
        // the result compares directly with the view bounds.
        c = viewport->WorldToLocalPoint(c);
    }
    Rect bounds = BoundsOf(corners);
    // Content smaller than the view counts as view-sized, placed by its pivot, so it rests
    // at the start rather than drifting to the far edge.
    const Vector2 pivot = content->Pivot();
    Vector2 center = bounds.Center();
    Vector2 size = bounds.Size();
    for (int axis = 0; axis < 2; ++axis)
    {
        const float excess = Along(view.Size(), axis) - Along(size, axis);
        if (excess > 0.0f)
        {
            // View 300, content 100 and pivot y 1: the excess of 200 lowers the centre by 100 and
            // the size becomes 300, so the top edge stays where it was and the extra room is added
            // below.
            Along(center, axis) -= excess * (Along(pivot, axis) - 0.5f);
            Along(size, axis) = Along(view.Size(), axis);
        }
    }
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

void ScrollRect::UpdateBounds()
{
    _viewBounds = ViewBounds();
    _contentBounds = ContentBounds();
}

// The shift that would bring the content back to the view's edges if it first moved by delta. View
// 0 to 100, content 0 to 250 and delta +30 leave a gap of 30 on the left, so the result is -30.
// Content bounds are at least view-sized, so a gap can open on one side at a time only. An axis
// that does not scroll gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (_movementType == EScrollMovement::Unrestricted)
    {
        return offset;
    }
    Vector2 min = _contentBounds.Min();
    Vector2 max = _contentBounds.Max();
    if (_horizontal)
    {
        min.x += delta.x;
        max.x += delta.x;
        if (min.x > _viewBounds.XMin())
        {
            offset.x = _viewBounds.XMin() - min.x;
        }
        else if (max.x < _viewBounds.XMax())
        {
            offset.x = _viewBounds.XMax() - max.x;
        }
    }
    if (_vertical)
    {
        min.y += delta.y;
        max.y += delta.y;
        if (max.y < _viewBounds.YMax())
        {
            offset.y = _viewBounds.YMax() - max.y;
        }
        else if (min.y > _viewBounds.YMin())
        {
            offset.y = _viewBounds.YMin() - min.y;
        }
    }
    return offset;
}

// The way in for drag, wheel and inertia: an axis that does not scroll keeps its position, and the
// cached bounds follow a real move.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = _content.Get();
    if (content == nullptr)
    {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    if (!_horizontal)
    {
        position.x = current.x;
    }
    if (!_vertical)
    {
        position.y = current.y;
    }
    if (!(position == current))
    {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

Vector2 ScrollRect::NormalizedPosition() const
{
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis)
    {
        const float contentMin = axis == 0 ? content.XMin() : content.YMin();
        const float viewMin = axis == 0 ? view.XMin() : view.YMin();
        const float hidden = Along(content.Size(), axis) - Along(view.Size(), axis);
        if (hidden <= 0.0f)
        {
            // Nothing is hidden, so there is no range to divide by; the answer is one end or the
            // other.
            Along(result, axis) = viewMin > contentMin ? 1.0f : 0.0f;
        }
        else
        {
            // View 0 to 100 and content -75 to 175 hide 150, which gives 75 / 150 = 0.5. Content
            // pulled past an edge gives values below 0 or above 1.
            Along(result, axis) = (viewMin - contentMin) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// Solves NormalizedPosition for the content's place: with 150 hidden and the view starting at 0,
// value 0.5 puts the content's start at -75. The value is not clamped, and the axis moves even if
// scrolling on it is off. The change event follows from the next Advance, not from here.
void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = _content.Get();
    if (content == nullptr)
    {
        return;
    }
    // A view scaled to nothing (a popup at the start of its scale-in) has no geometry to place
    // by: its content bounds come out as noise, so the content keeps its place.
    const Rect world = Viewport()->WorldRect();
    if (world.width < 0.01f || world.height < 0.01f)
    {
        return;
    }
    UpdateBounds();
    const float hidden = Along(_contentBounds.Size(), axis) - Along(_viewBounds.Size(), axis);
    const float contentMin = (axis == 0 ? _viewBounds.XMin() : _viewBounds.YMin()) - value * hidden;
    const float move = contentMin - (axis == 0 ? _contentBounds.XMin() : _contentBounds.YMin());
    Vector2 position = content->AnchoredPosition();
    // Tiny differences are left alone, so setting the same value again does not nudge the content.
    if (std::abs(move) > 0.01f)
    {
        Along(position, axis) += move;
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
    // A position set from code ends any fling on that axis.
    Along(_velocity, axis) = 0.0f;
}

// Pressing is enough to stop a fling, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    if (eventData.button == EPointerButton::Left)
    {
        _velocity = Vector2::Zero();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.button != EPointerButton::Left || !IsActive() || !_content)
    {
        return;
    }
    UpdateBounds();
    // Kept in viewport space, together with the content's position, as the fixed base for each
    // OnDrag.
    _pointerStartLocal = Viewport()->WorldToLocalPoint(eventData.position);
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!_dragging || eventData.button != EPointerButton::Left || !IsActive() || !_content)
    {
        return;
    }
    UpdateBounds();
    const Vector2 local = Viewport()->WorldToLocalPoint(eventData.position);
    // Measured from the drag's start rather than added up per event, so the resistance at the
    // edges does not accumulate and the content meets the finger again when it comes back.
    Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
    // The bounds describe the content where it is now, so the move is passed relative to that, not
    // to the drag's start.
    const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == EScrollMovement::Elastic)
    {
        for (int axis = 0; axis < 2; ++axis)
        {
            if (Along(offset, axis) != 0.0f)
            {
                // The full offset put the content at the edge; this gives part of the pull back.
                // With a view of 100 and a finger 100 too far, the content stands about 35.5 past
                // the edge.
                Along(position, axis) -= RubberDelta(Along(offset, axis), Along(_viewBounds.Size(), axis));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.button == EPointerButton::Left)
    {
        // Nothing moves here: the next Advance starts the coasting or the spring with the velocity
        // gathered so far.
        _dragging = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!IsActive() || !_content)
    {
        return;
    }
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // A wheel on a list that scrolls one way moves it that way, whatever the wheel's axis.
    if (_vertical && !_horizontal)
    {
        if (std::abs(delta.x) > std::abs(delta.y))
        {
            // The stronger axis wins: a wheel delta of (3, 1) scrolls a vertical list by 3.
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical)
    {
        if (std::abs(delta.y) > std::abs(delta.x))
        {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    // Wheel up shows what lies above: the content moves down.
    delta.y = -delta.y;
    Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    // Elastic content may go past the edge here, and Advance springs it back.
    if (_movementType == EScrollMovement::Clamped)
    {
        position += CalculateOffset(position - _content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable()
{
    _hasPrevious = false;
}

// Ends drag and fling, so neither goes on when the object is enabled again.
void ScrollRect::OnDisable()
{
    _dragging = false;
    _velocity = Vector2::Zero();
}

void ScrollRect::LateUpdate()
{
    // Unscaled time, so scrolling keeps moving while the game's time scale is zero.
    Advance(Time::UnscaledDeltaTime());
}

// One frame of motion: spring or coast when no finger holds the content, sample the speed when one
// does, then report changes. While dragging, OnDrag alone places the content.
void ScrollRect::Advance(float dt)
{
    RectTransform* content = _content.Get();
    if (content == nullptr)
    {
        return;
    }
    UpdateBounds();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    const bool moving =
        Along(offset, 0) != 0.0f || Along(offset, 1) != 0.0f || _velocity.x != 0.0f || _velocity.y != 0.0f;
    if (!_dragging && moving && dt > 0.0f)
    {
        const Vector2 start = content->AnchoredPosition();
        Vector2 position = start;
        for (int axis = 0; axis < 2; ++axis)
        {
            const bool enabled = axis == 0 ? _horizontal : _vertical;
            float& speed = Along(_velocity, axis);
            if (!enabled)
            {
                speed = 0.0f;
                continue;
            }
            // The spring takes over the fling's speed, so content that runs past the edge slows
            // down and returns without a jolt.
            if (_movementType == EScrollMovement::Elastic && Along(offset, axis) != 0.0f)
            {
                Along(position, axis) = SmoothDamp(
                    Along(start, axis), Along(start, axis) + Along(offset, axis), speed, _elasticity, dt);
                if (std::abs(speed) < 1.0f)
                {
                    speed = 0.0f;
                }
            }
            else if (_inertia)
            {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half the speed is left after 0.5 seconds.
                speed *= std::pow(_decelerationRate, dt);
                // Decay alone would never reach zero, so speeds below one unit per second count as
                // rest.
                if (std::abs(speed) < 1.0f)
                {
                    speed = 0.0f;
                }
                Along(position, axis) += speed * dt;
            }
            else
            {
                speed = 0.0f;
            }
        }
        if (_movementType == EScrollMovement::Clamped)
        {
            position += CalculateOffset(position - start);
        }
        SetContentAnchoredPosition(position);
    }
    // Needs last frame's position, so it must run before NotifyIfMoved replaces it. A frame of
    // 0.02 s moves the velocity 20% towards the current speed; a finger held still lets it fade,
    // so releasing then gives little or no fling.
    if (_dragging && _inertia && dt > 0.0f && _hasPrevious)
    {
        // Follow the finger's recent speed, so a fling coasts on at the speed it let go.
        const Vector2 current = (content->AnchoredPosition() - _prevPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, current, std::min(1.0f, dt * 10.0f));
    }
    NotifyIfMoved();
}

// Expects a content object and fresh bounds, both ensured by Advance. A resized view or content
// counts as a change too, not just a move.
void ScrollRect::NotifyIfMoved()
{
    RectTransform* content = _content.Get();
    const Vector2 position = content->AnchoredPosition();
    if (_hasPrevious && _viewBounds == _prevViewBounds && _contentBounds == _prevContentBounds &&
        position == _prevPosition)
    {
        return;
    }
    const bool first = !_hasPrevious;
    // Stored before the event, so if a listener moves the content, the next frame sees that as a
    // new change.
    _prevPosition = position;
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrevious = true;
    // The first pass after enabling or after a new content or viewport only sets the baseline.
    if (!first)
    {
        _onValueChanged.Invoke(NormalizedPosition());
    }
}
} // namespace Engine
