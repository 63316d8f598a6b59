#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"

#include <string>

namespace Engine
{
class RectTransform;
}

// The pointing finger of the tutorials: it taps ("Click", a looping press) on a spot of the
// board until it is stopped.
class TutorialFinger : public Engine::Behaviour
{
public:
    static constexpr float PressScale = 0.85f;
    static constexpr float PressTime = 0.35f;

    void StartFingerAnim(Engine::Vector2 pos);
    void StopFingerAnim();
    bool IsShowing() const;

    Engine::Handle<Engine::RectTransform> RectTutorial;
    std::string _animName = "Click";
};
