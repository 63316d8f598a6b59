/*
 * Holds one flag and shows it by switching two objects in opposite ways. A click runs from the
 * button's listener to OnClick, which flips the flag through SetIsOn. The callback and the sound
 * come after that.
 */
#include "VornFramework/UI/BtnToggle.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/Sound/SoundManager.h"

namespace VornFramework
{
void BtnToggle::InitToggle(bool isOn, ToggleChange onToggleChange)
{
    SetIsOn(isOn);
    _onToggleChange = std::move(onToggleChange);
}

void BtnToggle::SetIsOn(bool isOn)
{
    _isOn = isOn;
    EngineExtensions::UpdateActive(_transOn.Get(), isOn);
    EngineExtensions::UpdateActive(_transOff.Get(), !isOn);
}

void BtnToggle::Start()
{
    if (Engine::Button* button = _btnToggle.Get())
        _clickListener = button->OnClick().AddListener([this] { OnClick(); });
}

void BtnToggle::OnDestroy()
{
    // Zero means no listener was added, as when the button handle was empty in Start.
    if (Engine::Button* button = _btnToggle.Get(); button && _clickListener != 0)
        button->OnClick().RemoveListener(_clickListener);
}

void BtnToggle::OnClick()
{
    SetIsOn(!_isOn);
    // The flag has already flipped, so a callback that reads IsOn sees the new state.
    if (_onToggleChange)
        _onToggleChange(_isOn);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(GameDefine::Sound_BtnClick, false, 1.0f);
}
} // namespace VornFramework
