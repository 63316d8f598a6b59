#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"

namespace Engine
{
class GameObject;

enum class EPointerButton : uint8_t
{
    Left,
    Right,
    Middle,
};

// One pointer's state as the EventSystem hands it to handlers. Positions are screen pixels with
// the origin at the bottom left and y up, the same space as canvas world coordinates.
struct PointerEventData
{
    int pointerId = 0;
    EPointerButton button = EPointerButton::Left;
    Vector2 position;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    // The object hit under the pointer now, and when it went down.
    Handle<GameObject> pointerCurrentRaycast;
    Handle<GameObject> pointerPressRaycast;
    // Who took the down (first IPointerDownHandler up the hierarchy), the click and the drag.
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerClick;
    Handle<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    // Drag handlers may turn off the threshold wait in OnInitializePotentialDrag.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

// Handler interfaces: a component implementing one receives that event for its object (and for
// children without a handler of their own).
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler
{
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

// Selection: the pressed object becomes the EventSystem's selected object (an input field takes
// the keyboard); the one selected before is told first.
class ISelectHandler
{
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler
{
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
} // namespace Engine
