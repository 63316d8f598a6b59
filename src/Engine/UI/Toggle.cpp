#include "Engine/UI/Toggle.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/ToggleGroup.h"

namespace Engine
{
Toggle::~Toggle()
{
    if (ToggleGroup* group = _group.Get(); group && _inGroup)
    {
        group->UnregisterToggle(this);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic)
{
    _graphic = MakeHandle(graphic);
    ShowState();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = _group.Get(); old && _inGroup)
    {
        old->UnregisterToggle(this);
        _inGroup = false;
    }
    _group = MakeHandle(group);
    if (group != nullptr && IsActive())
    {
        group->RegisterToggle(this);
        _inGroup = true;
        if (_isOn)
        {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get(); group && !_inGroup)
    {
        group->RegisterToggle(this);
        _inGroup = true;
    }
    ShowState();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* group = _group.Get(); group && _inGroup)
    {
        group->UnregisterToggle(this);
        _inGroup = false;
    }
    Selectable::OnDisable();
}

void Toggle::SetIsOn(bool isOn)
{
    Set(isOn, true);
}

void Toggle::SetIsOnWithoutNotify(bool isOn)
{
    Set(isOn, false);
}

void Toggle::Set(bool isOn, bool notify)
{
    if (_isOn == isOn)
    {
        return;
    }
    ToggleGroup* group = _inGroup ? _group.Get() : nullptr;
    // The last toggle on in a group that needs one stays on.
    if (!isOn && group != nullptr && !group->AllowSwitchOff() && group->ActiveToggles().size() <= 1)
    {
        return;
    }
    _isOn = isOn;
    ShowState();
    if (isOn && group != nullptr)
    {
        group->NotifyToggleOn(this, notify);
    }
    if (notify)
    {
        _onValueChanged.Invoke(_isOn);
    }
}

void Toggle::ShowState() const
{
    if (Graphic* graphic = _graphic.Get())
    {
        graphic->SetEnabled(_isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == EPointerButton::Left)
    {
        Press();
    }
}

void Toggle::Press()
{
    if (IsActive() && IsInteractable())
    {
        SetIsOn(!_isOn);
    }
}
} // namespace Engine
