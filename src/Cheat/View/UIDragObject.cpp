#include "Cheat/View/UIDragObject.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"

namespace VornFramework
{
void UIDragObject::Start()
{
    _rectTransSelf = Engine::MakeHandle(GetGameObject()->GetRectTransform());
    _button = Engine::MakeHandle(GetComponent<Engine::Button>());
}

void UIDragObject::OnPointerDown(Engine::PointerEventData& eventData)
{
    Engine::RectTransform* target = DragTarget.Get();
    if (_isDraging || target == nullptr || !_rectTransSelf)
        return;
    // Canvas world coordinates are screen pixels, so the pointer is its own world point.
    const Engine::Vector3 position = target->Position();
    _dragOffset = {position.x - eventData.position.x, position.y - eventData.position.y, 0.0F};
    _isDraging = true;
}

void UIDragObject::OnDrag(Engine::PointerEventData& eventData)
{
    Engine::RectTransform* target = DragTarget.Get();
    if (_isDraging && target != nullptr)
        target->SetPosition({eventData.position.x + _dragOffset.x, eventData.position.y + _dragOffset.y,
                             target->Position().z});
    // A pending re-enable of an earlier release must not let this release click.
    StopRoutine(_enabling);
    if (Engine::Button* button = _button.Get())
        button->SetEnabled(false);
}

void UIDragObject::OnPointerUp(Engine::PointerEventData& eventData)
{
    _dragOffset = Engine::Vector3::Zero();
    if (_isDraging)
        eventData.Use();
    _isDraging = false;
    StopRoutine(_enabling);
    _enabling = StartRoutine(EnableButtonLater());
}

Engine::Routine UIDragObject::EnableButtonLater()
{
    // Real time: a paused game (time scale 0) must not leave the button dead.
    co_await Engine::WaitForSecondsRealtime{ButtonWait};
    if (Engine::Button* button = _button.Get())
        button->SetEnabled(true);
}
} // namespace VornFramework
