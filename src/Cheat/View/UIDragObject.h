#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/EventData.h"

namespace Engine
{
class Button;
class RectTransform;
} // namespace Engine

namespace VornFramework
{
// Lets a UI element be dragged by the pointer. While it is dragged the button on its object is
// off, so the release is no click; the button takes taps again a moment after the release.
class UIDragObject : public Engine::Behaviour,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler
{
public:
    static constexpr float ButtonWait = 0.1F;

    // What moves (set in the template).
    Engine::Handle<Engine::RectTransform> DragTarget;

    bool IsDragging() const { return _isDraging; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& /*eventData*/) override {}

protected:
    void Start() override;

private:
    Engine::Routine EnableButtonLater();

    Engine::Handle<Engine::RectTransform> _rectTransSelf;
    Engine::Vector3 _dragOffset;
    bool _isDraging = false;
    Engine::Handle<Engine::Button> _button;
    Engine::RoutineHandle _enabling;
};
} // namespace VornFramework
