/*
 * Feeds each pointer event of the frame to UI handlers, in the order the events arrived. A press
 * records which objects own the press, the click and the drag; later moves and the release act on
 * those records, so a gesture stays with its owners while the pointer travels. Everything lives in
 * one static state: a record per pointer id, the selection, the hovered object, the enabled flag
 * and the drag threshold. Handlers run in the middle of this and may change it, so several steps
 * store state before a call or read it again after one.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Input.h"

#include <map>

namespace Engine
{
namespace
{
struct PointerState
{
    PointerEventData data;
    bool pressed = false;
};

struct EventState
{
    std::map<int, PointerState> pointers;
    Handle<GameObject> selected;
    Handle<GameObject> hovered;
    bool enabled = true;
    int dragThreshold = 10;
};

EventState& State()
{
    static EventState state;
    return state;
}

// Hover is kept as the nearest object with an enter handler, so moving between children of the
// same one raises nothing. The exit goes out while the old object is still recorded, then the
// enter follows.
void UpdateHover(Vector2 position, GameObject* hit)
{
    EventState& state = State();
    GameObject* enter = EventSystem::GetEventHandler<IPointerEnterHandler>(hit);
    GameObject* old = state.hovered.Get();
    if (enter == old)
        return;
    PointerEventData data;
    data.position = position;
    data.pointerCurrentRaycast = MakeHandle(hit);
    EventSystem::Execute<IPointerExitHandler>(EventSystem::GetEventHandler<IPointerExitHandler>(old),
                                              [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    state.hovered = MakeHandle(enter);
    EventSystem::Execute<IPointerEnterHandler>(enter,
                                               [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

// Order matters to handlers: pointer up, then click, then end of drag, with the records cleared
// last so that each still sees them. A null hit with allowClick false ends a press quietly, though
// up and end-drag are still delivered.
void Release(PointerState& pointer, GameObject* hit, bool allowClick)
{
    PointerEventData& data = pointer.data;
    data.pointerCurrentRaycast = MakeHandle(hit);
    EventSystem::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                            [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click needs the handler under the release to be the one recorded at the press; sliding
    // from one button to another clicks neither.
    GameObject* clickHandler = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
    if (allowClick && data.eligibleForClick && data.pointerClick && data.pointerClick.Get() == clickHandler)
        EventSystem::Execute<IPointerClickHandler>(clickHandler,
                                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging && data.pointerDrag)
        EventSystem::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                              [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    pointer.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerClick.Reset();
    data.pointerDrag.Reset();
}

void HandleDown(const PointerEvent& event)
{
    EventState& state = State();
    PointerState& pointer = state.pointers[event.pointerId];
    // A press without a release (a lost event) is finished first, without a click.
    if (pointer.pressed)
        Release(pointer, nullptr, false);
    // A fresh record keeps flags of the last press, such as useDragThreshold turned off by a
    // handler, from leaking into this one.
    pointer = PointerState();
    pointer.pressed = true;
    PointerEventData& data = pointer.data;
    data.pointerId = event.pointerId;
    data.button = event.button;
    data.position = data.pressPosition = event.position;
    data.eligibleForClick = true;
    data.clickCount = 1;
    data.clickTime = Time::UnscaledTime();

    GameObject* hit = EventSystem::RaycastObject(event.position);
    data.pointerCurrentRaycast = data.pointerPressRaycast = MakeHandle(hit);
    if (event.pointerId == 0 && !event.touch)
        UpdateHover(event.position, hit);

    // Pressing elsewhere ends the selection; a selectable pressed now may take it again.
    if (EventSystem::GetEventHandler<ISelectHandler>(hit) != state.selected.Get())
        EventSystem::SetSelectedGameObject(nullptr);

    // The press owner is stored only after this call, so OnPointerDown sees pointerPress still
    // empty.
    GameObject* press = EventSystem::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h)
                                                                           { h.OnPointerDown(data); });
    // With no down handler the click handler owns the press, so it can still receive the pointer
    // up and be compared with the drag owner.
    if (!press)
        press = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = MakeHandle(press);
    data.rawPointerPress = MakeHandle(hit);
    data.pointerClick = MakeHandle(EventSystem::GetEventHandler<IPointerClickHandler>(hit));
    GameObject* drag = EventSystem::GetEventHandler<IDragHandler>(hit);
    data.pointerDrag = MakeHandle(drag);
    // Sent at the press, before any movement, which is the moment for a handler to turn off the
    // threshold.
    EventSystem::Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h)
                                                          { h.OnInitializePotentialDrag(data); });
}

void HandleMove(const PointerEvent& event)
{
    EventState& state = State();
    PointerState& pointer = state.pointers[event.pointerId];
    PointerEventData& data = pointer.data;
    data.delta = event.position - data.position;
    data.position = event.position;
    if (!pointer.pressed)
    {
        // Only pointer 0 hovers, and only when it is not a touch.
        if (event.pointerId == 0 && !event.touch)
            UpdateHover(event.position, EventSystem::RaycastObject(event.position));
        return;
    }
    GameObject* hit = EventSystem::RaycastObject(event.position);
    data.pointerCurrentRaycast = MakeHandle(hit);
    if (event.pointerId == 0 && !event.touch)
        UpdateHover(event.position, hit);

    GameObject* drag = data.pointerDrag.Get();
    if (!drag)
        return;
    // The distance runs from the press position, not from the last move, so slow steps add up.
    // With the threshold at 10, a move of (6, 8) gives 36 + 64 = 100 and starts the drag.
    float threshold = float(state.dragThreshold);
    if (!data.dragging && (!data.useDragThreshold ||
                           (event.position - data.pressPosition).SqrLength() >= threshold * threshold))
    {
        EventSystem::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the call, so OnBeginDrag still reads dragging as false; the first OnDrag
        // follows in this same event.
        data.dragging = true;
    }
    if (!data.dragging)
        return;
    // A drag owned by another object than the press takes the press away: no click.
    if (data.pointerPress.Get() != drag)
    {
        // When press and drag have the same owner this is skipped, and the press stays eligible
        // for a click.
        EventSystem::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Read again because the handlers just called receive the record and may have changed the drag
    // owner.
    if (GameObject* still = data.pointerDrag.Get())
        EventSystem::Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(data); });
}

void HandleUp(const PointerEvent& event)
{
    EventState& state = State();
    auto found = state.pointers.find(event.pointerId);
    if (found == state.pointers.end() || !found->second.pressed)
        return;
    // A release at a new position is played as a move first. A press at (0, 0) released at (0, 20)
    // with no move between thus still begins, drags and ends.
    if (!(found->second.data.position == event.position))
        HandleMove({EPointerEventType::Move, event.pointerId, event.button, event.position, {}, event.touch});
    PointerState& pointer = state.pointers[event.pointerId];
    // The move above has already reported the distance, so the release itself carries none.
    pointer.data.delta = Vector2::Zero();
    Release(pointer, EventSystem::RaycastObject(event.position), true);
}

void HandleScroll(const PointerEvent& event)
{
    // Scrolling uses its own data and leaves the stored press and position of the pointer alone.
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.scrollDelta = event.scroll;
    GameObject* hit = EventSystem::RaycastObject(event.position);
    data.pointerCurrentRaycast = MakeHandle(hit);
    EventSystem::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
}
} // namespace

void EventSystem::Process()
{
    if (!State().enabled)
        return;
    const std::vector<PointerEvent>& events = Input::PointerEvents();
    for (size_t i = 0; i < events.size(); ++i)
    {
        // Copied, and read by index, so the loop stays valid if a handler makes the list grow.
        PointerEvent event = events[i];
        switch (event.type)
        {
        case EPointerEventType::Down:
            HandleDown(event);
            break;
        case EPointerEventType::Move:
            HandleMove(event);
            break;
        case EPointerEventType::Up:
            HandleUp(event);
            break;
        case EPointerEventType::Scroll:
            HandleScroll(event);
            break;
        }
        // A handler may have switched events off; the rest of this frame's events are then
        // dropped.
        if (!State().enabled)
            return;
    }
}

bool EventSystem::Enabled()
{
    return State().enabled;
}

void EventSystem::SetEnabled(bool enabled)
{
    EventState& state = State();
    if (state.enabled == enabled)
        return;
    // Runs before the flag changes, so handlers told of the release still see the system enabled.
    // Hover and selection are kept.
    if (!enabled)
        for (auto& [id, pointer] : state.pointers)
            if (pointer.pressed)
                Release(pointer, nullptr, false);
    state.enabled = enabled;
}

int EventSystem::PixelDragThreshold()
{
    return State().dragThreshold;
}

void EventSystem::SetPixelDragThreshold(int pixels)
{
    // Negative values become 0, and at 0 the first move event after the press starts the drag.
    State().dragThreshold = std::max(0, pixels);
}

GameObject* EventSystem::CurrentSelectedGameObject()
{
    return State().selected.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* object)
{
    EventState& state = State();
    GameObject* old = state.selected.Get();
    if (old == object)
        return;
    // Stored before the handlers run, so they already read the new selection, and choosing the
    // same object again from inside one returns early.
    state.selected = MakeHandle(object);
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have chosen another object.
    if (state.selected.Get() == object)
        Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId)
{
    auto& pointers = State().pointers;
    auto found = pointers.find(pointerId);
    // A pointer with no record yet falls back to the mouse position.
    Vector2 position = found != pointers.end() ? found->second.data.position : Input::MousePosition();
    return RaycastObject(position) != nullptr;
}

GameObject* EventSystem::RaycastObject(Vector2 screenPoint)
{
    Graphic* graphic = Canvas::RaycastTopmost(screenPoint);
    return graphic ? graphic->GetGameObject() : nullptr;
}

Vector2 EventSystem::ScreenPointOf(const RectTransform* rect)
{
    if (!rect)
        return Vector2::Zero();
    return rect->TransformPoint(rect->GetRect().Center());
}

void EventSystem::Reset()
{
    // Also restores the enabled flag and the default threshold. No up, exit or deselect handler is
    // called.
    State() = EventState();
}

bool EventSystem::IsComponentActive(Component* component)
{
    // A behaviour can be switched off by itself; other components count as active whenever their
    // object is active in the hierarchy.
    if (auto* behaviour = dynamic_cast<Behaviour*>(component))
        return behaviour->IsActiveAndEnabled();
    return component->GetGameObject()->ActiveInHierarchy();
}

void EventSystem::LogHandlerException(const std::string& what)
{
    Debug::LogException("UI event handler threw: " + what);
}
} // namespace Engine
