#pragma once

#include "Engine/UI/EventData.h"
#include "Engine/UI/UIBehaviour.h"
#include "Engine/UI/UIEvent.h"

#include <array>

namespace Engine
{
enum class EEventTriggerType : uint8_t
{
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    Count,
};

// Hands the pointer events of its object to listeners added from code, for screens that react
// to a gesture on an area (a swipe between tabs) without a widget of their own. Taking every
// kind of event, it also takes drags and presses that would otherwise go to a parent.
class EventTrigger final : public UIBehaviour,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IScrollHandler
{
public:
    UIEvent<PointerEventData&>& Entry(EEventTriggerType type) { return _entries[static_cast<size_t>(type)]; }
    int AddListener(EEventTriggerType type, UIEvent<PointerEventData&>::Listener listener)
    {
        return Entry(type).AddListener(std::move(listener));
    }

    void OnPointerEnter(PointerEventData& e) override { Raise(EEventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Raise(EEventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Raise(EEventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(EEventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(EEventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Raise(EEventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Raise(EEventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Raise(EEventTriggerType::EndDrag, e); }
    void OnScroll(PointerEventData& e) override { Raise(EEventTriggerType::Scroll, e); }

private:
    void Raise(EEventTriggerType type, PointerEventData& e) { Entry(type).Invoke(e); }

    std::array<UIEvent<PointerEventData&>, static_cast<size_t>(EEventTriggerType::Count)> _entries;
};
} // namespace Engine
