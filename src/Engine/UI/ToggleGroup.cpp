#include "Engine/UI/ToggleGroup.h"

#include "Engine/UI/Toggle.h"

#include <algorithm>

namespace Engine
{
ToggleGroup::~ToggleGroup()
{
    // Toggles outliving the group hold a handle to it that now reads null.
    _toggles.clear();
}

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    if (toggle != nullptr && std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end())
    {
        _toggles.push_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle)
{
    std::erase(_toggles, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback)
{
    // A copy: turning one off may run listeners that change the group.
    const auto toggles = _toggles;
    for (Toggle* other : toggles)
    {
        if (other == toggle || !other->IsOn())
        {
            continue;
        }
        const bool allow = _allowSwitchOff;
        _allowSwitchOff = true;
        if (sendCallback)
        {
            other->SetIsOn(false);
        }
        else
        {
            other->SetIsOnWithoutNotify(false);
        }
        _allowSwitchOff = allow;
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    std::copy_if(_toggles.begin(), _toggles.end(), std::back_inserter(on),
                 [](const Toggle* t) { return t->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool allow = _allowSwitchOff;
    _allowSwitchOff = true;
    const auto toggles = _toggles;
    for (Toggle* toggle : toggles)
    {
        if (sendCallback)
        {
            toggle->SetIsOn(false);
        }
        else
        {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    _allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState()
{
    if (_allowSwitchOff || _toggles.empty())
    {
        return;
    }
    const auto on = ActiveToggles();
    if (on.empty())
    {
        _toggles.front()->SetIsOn(true);
        return;
    }
    NotifyToggleOn(on.front());
}

void ToggleGroup::Start()
{
    EnsureValidState();
}
} // namespace Engine
