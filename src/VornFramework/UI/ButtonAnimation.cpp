/*
 * Tweens the object's scale between its resting size and a smaller pressed size as the pointer
 * goes down and up. Both handlers and Start go through EnsureStarted, so the resting size is known
 * before it is used.
 */
#include "VornFramework/UI/ButtonAnimation.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Sound/SoundManager.h"

namespace VornFramework
{
void ButtonAnimation::Start()
{
    EnsureStarted();
}

void ButtonAnimation::EnsureStarted()
{
    // The scale must be read only once: a Start that came after an early press would otherwise
    // take a half-shrunk scale as the resting one.
    if (_started)
        return;
    _started = true;
    scaleOriginal = GetTransform()->LocalScale();
    if (!MyButton)
        MyButton = Engine::MakeHandle(GetComponent<Engine::Button>());
}

void ButtonAnimation::OnPointerDown(Engine::PointerEventData&)
{
    EnsureStarted();
    Engine::Button* button = MyButton.Get();
    if (!ifPlayAnimation || button == nullptr || !button->IsInteractable())
        return;
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(GameDefine::Sound_BtnClick, false, 1.0f);
    Engine::Transform* transform = GetTransform();
    // The running tween ends first, so that press and release do not both drive the scale.
    Engine::Tweens::Kill(transform);
    Engine::Tweens::Scale(transform, scaleOriginal * PressToScale, ScaleDurationPress)
        ->SetEase(Engine::EEase::InOutCubic);
}

void ButtonAnimation::OnPointerUp(Engine::PointerEventData&)
{
    EnsureStarted();
    // Interactability is not asked here, so a button disabled while held still grows back.
    if (!ifPlayAnimation || !MyButton)
        return;
    Engine::Transform* transform = GetTransform();
    Engine::Tweens::Kill(transform);
    Engine::Tweens::Scale(transform, scaleOriginal, ScaleDurationUnPress);
}
} // namespace VornFramework
