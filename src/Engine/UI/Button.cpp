/*
 * Turns a left-button click, or a direct call, into the click event while active and interactable.
 */
#include "Engine/UI/Button.h"

namespace Engine
{
void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != EPointerButton::Left)
        return;
    Press();
}

void Button::Press()
{
    if (!IsActive() || !IsInteractable())
        return;
    _onClick.Invoke();
}
} // namespace Engine
