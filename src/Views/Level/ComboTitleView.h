#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <cstdint>

namespace Engine
{
class Image;
class Text;
} // namespace Engine

// The combo display of the level screen: the rank picture with the count, rising and fading out
// after each step, and the countdown bar of the combo window.
class ComboTitleView : public Engine::Behaviour
{
public:
    static constexpr float Rise = 100.0f;
    static constexpr float RiseTime = 0.5f;
    static constexpr float FadeTime = 1.0f;

    Engine::Handle<Engine::Image> _imgCombo;
    Engine::Handle<Engine::Text> _txtCombo;
    Engine::Handle<Engine::Image> _imgComboFill;

    void ShowComboStep(int32_t combo);
    void PlayComboTitle(int32_t combo);
    void SetFill(float fill);
    void HideBar();
    void HideAll();

    static void Register();
};
