/*
 * Shows, moves and hides one finger object, and does nothing when its handle is empty.
 */
#include "Views/Level/Tutorial/TutorialFinger.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tween/Tweens.h"

void TutorialFinger::StartFingerAnim(Engine::Vector2 pos)
{
    Engine::RectTransform* finger = RectTutorial.Get();
    if (finger == nullptr)
        return;
    // The press loops endlessly, so an earlier one must end before a new one starts on the same
    // scale.
    Engine::Tweens::Kill(finger);
    // A killed press can leave the finger part shrunk; resetting it makes each press run from 1 to
    // 0.85 and back, 0.7 s in all.
    finger->SetLocalScale(Engine::Vector3::One());
    finger->SetAnchoredPosition(pos);
    finger->GetGameObject()->SetActive(true);
    Engine::Tweens::Scale(finger, PressScale, PressTime)->SetLoops(-1, Engine::ELoopType::Yoyo);
}

void TutorialFinger::StopFingerAnim()
{
    Engine::RectTransform* finger = RectTutorial.Get();
    if (finger == nullptr)
        return;
    Engine::Tweens::Kill(finger);
    finger->GetGameObject()->SetActive(false);
}

bool TutorialFinger::IsShowing() const
{
    const Engine::RectTransform* finger = RectTutorial.Get();
    return finger != nullptr && finger->GetGameObject()->ActiveSelf();
}
