#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine
{
class Graphic;
class ToggleGroup;

// An on/off switch. A click flips it (within a group that forbids switching off, a click on
// the one that is on does nothing); its graphic (the check mark) shows only while it is on.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    ~Toggle() override;

    bool IsOn() const { return _isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool isOn);
    // Shows the state and tells the group, without raising onValueChanged.
    void SetIsOnWithoutNotify(bool isOn);
    UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks as a tap would (when active and interactable).
    void Press();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool isOn, bool notify);
    void ShowState() const;

    bool _isOn = false;
    Handle<Graphic> _graphic;
    Handle<ToggleGroup> _group;
    bool _inGroup = false;
    UIEvent<bool> _onValueChanged;
};
} // namespace Engine
