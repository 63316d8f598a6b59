#include "Engine/UI/Selectable.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace Engine
{
namespace
{
enum EVisualState
{
    kNormal,
    kHighlighted,
    kPressed,
    kDisabled,
};
} // namespace

void Selectable::SetInteractable(bool value)
{
    _interactable = value;
    ApplyTransition();
}

bool Selectable::IsInteractable() const
{
    return _interactable && IsActive() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    if (Graphic* old = _targetGraphic.Get(); old && old != graphic)
        old->SetCanvasTint(Color::White());
    _targetGraphic = MakeHandle(graphic);
    _appliedState = -1;
    ApplyTransition();
}

void Selectable::Awake()
{
    if (!_targetGraphic)
        _targetGraphic = MakeHandle(GetComponent<Graphic>());
}

void Selectable::OnEnable()
{
    _appliedState = -1;
    ApplyTransition();
}

void Selectable::OnDisable()
{
    _pressed = false;
    _hovered = false;
    if (Graphic* graphic = _targetGraphic.Get())
        graphic->SetCanvasTint(Color::White());
    _appliedState = -1;
}

void Selectable::LateUpdate()
{
    if (_transition != ESelectableTransition::None && _targetGraphic)
        ApplyTransition();
}

void Selectable::ApplyTransition()
{
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic || _transition != ESelectableTransition::ColorTint)
        return;
    int state = !IsInteractable() ? kDisabled : _pressed ? kPressed : _hovered ? kHighlighted : kNormal;
    if (state == _appliedState)
        return;
    _appliedState = state;
    const Color* colors[] = {&_colors.normalColor, &_colors.highlightedColor, &_colors.pressedColor,
                             &_colors.disabledColor};
    Color tint = *colors[state];
    float k = _colors.colorMultiplier;
    graphic->SetCanvasTint({tint.r * k, tint.g * k, tint.b * k, tint.a * k});
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != EPointerButton::Left)
        return;
    _pressed = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.button != EPointerButton::Left)
        return;
    _pressed = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _hovered = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _hovered = false;
    ApplyTransition();
}
} // namespace Engine
