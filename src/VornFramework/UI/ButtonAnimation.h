#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/EventData.h"

namespace Engine
{
class Button;
}

namespace VornFramework
{
// The press feel of a button: a click sound and a shrink while held, a spring back on release.
// Clicks themselves are the button's own.
class ButtonAnimation : public Engine::Behaviour,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler
{
public:
    static constexpr float PressToScale = 0.85f;
    static constexpr float ScaleDurationPress = 0.15f;
    static constexpr float ScaleDurationUnPress = 0.25f;

    Engine::Handle<Engine::Button> MyButton;
    Engine::Vector3 scaleOriginal = Engine::Vector3::One();
    bool ifPlayAnimation = true;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    // A press may come in the frame the object appeared, before Start.
    void EnsureStarted();

    bool _started = false;
};
} // namespace VornFramework
