#pragma once

#include "Engine/UI/UIBehaviour.h"

#include <vector>

namespace Engine
{
class Toggle;

// Keeps at most one of its toggles on. Unless switching off is allowed, one always stays on:
// turning another on turns the last one off, and the one that is on cannot be clicked off.
class ToggleGroup final : public UIBehaviour
{
public:
    ~ToggleGroup() override;

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    // Called by toggles as they join, leave or turn on.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off forbidden: the first toggle on when none is, only the first of
    // several that are on stays on.
    void EnsureValidState();

protected:
    void Start() override;

private:
    std::vector<Toggle*> _toggles;
    bool _allowSwitchOff = false;
};
} // namespace Engine
