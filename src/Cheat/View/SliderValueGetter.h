#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

namespace Engine
{
class Slider;
class Text;
} // namespace Engine

namespace VornFramework
{
// The number beside a cheat slider: the slider's value, a whole number in integer mode, else
// with two decimals, kept up to date as the slider moves.
class SliderValueGetter : public Engine::Behaviour
{
public:
    Engine::Handle<Engine::Slider> TargetSlider;
    bool IsFloor = false;

    // Shows the value now; the first call for a slider also follows its changes (once, however
    // often it is called).
    void Refresh();

protected:
    void Start() override { Refresh(); }

private:
    void Show(float value);

    Engine::Handle<Engine::Text> _text;
    Engine::Handle<Engine::Slider> _listened;
};
} // namespace VornFramework
