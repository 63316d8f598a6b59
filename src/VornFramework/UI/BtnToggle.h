#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <functional>

namespace Engine
{
class Button;
class GameObject;
} // namespace Engine

namespace VornFramework
{
// A two-state switch on a button: one child shows "on", the other "off". A click flips it,
// reports the new state and plays the button sound.
class BtnToggle : public Engine::Behaviour
{
public:
    using ToggleChange = std::function<void(bool)>;

    Engine::Handle<Engine::Button> _btnToggle;
    Engine::Handle<Engine::GameObject> _transOn;
    Engine::Handle<Engine::GameObject> _transOff;

    // Shows the state and keeps the callback; reports nothing.
    void InitToggle(bool isOn, ToggleChange onToggleChange);
    bool IsOn() const { return _isOn; }
    // Only shows the state; calls nothing.
    void SetIsOn(bool isOn);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();

    bool _isOn = false;
    ToggleChange _onToggleChange;
    int _clickListener = 0;
};
} // namespace VornFramework
