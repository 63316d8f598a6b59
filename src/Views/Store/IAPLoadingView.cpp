/*
 * Turns the spinner while the view is up and closes the view once its time limit is reached.
 */
#include "Views/Store/IAPLoadingView.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"

#include <cmath>

void IAPLoadingView::Update()
{
    // Also stops the timer during closing, so CloseSelf isn't called again on the following
    // frames.
    if (!IsActived() || IsClosing())
        return;
    // At the default speed of 120 a full turn takes three seconds.
    if (Engine::RectTransform* spinner = _transRotate.Get())
        spinner->SetLocalRotation(std::fmod(
            spinner->LocalRotation() + static_cast<float>(_rotateSpeed) * Engine::Time::DeltaTime(), 360.0f));
    // Real time: a paused game must not keep the player waiting behind it.
    _shownFor += Engine::Time::UnscaledDeltaTime();
    if (_shownFor >= kTimeoutSeconds)
    {
        Engine::Debug::LogWarning(
            "[Game] --- IAPLoadingView: the store has not ended the purchase after 60 s; "
            "the spinner closes, a later end is still credited");
        CloseSelf();
    }
}
