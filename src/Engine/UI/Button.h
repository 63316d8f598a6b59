#pragma once

#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine
{
// Runs onClick when a press and release land on it while it is interactable.
class Button : public Selectable, public IPointerClickHandler
{
public:
    UIEvent<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks as a tap would (if active and interactable).
    void Press();

private:
    UIEvent<> _onClick;
};
} // namespace Engine
