/*
 * Gives event popups a clock, a refresh timer and a play action. The clock needs Remember before
 * its first Start, because the stored rotations begin at zero and Start writes them back to the
 * hands.
 */
#include "Views/Common/EventPopupParts.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Views/Common/PlayerLevelStart.h"
#include "Views/Main/MainView.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UIModule/GameViewMgr.h"

namespace EventPopupParts
{
void EventClock::Remember()
{
    for (size_t i = 0; i < hands.size(); ++i)
        if (VornFramework::RotateSelf* hand = hands[i].Get())
            _rotations[i] = hand->GetTransform()->LocalRotation();
}

void EventClock::Start()
{
    for (size_t i = 0; i < hands.size(); ++i)
        if (VornFramework::RotateSelf* hand = hands[i].Get())
        {
            // The rotation is restored before turning is enabled, so each showing begins from the
            // same pose.
            hand->GetTransform()->SetLocalRotation(_rotations[i]);
            hand->SetEnabled(true);
        }
}

void EventClock::Stop()
{
    for (const auto& handle : hands)
        if (VornFramework::RotateSelf* hand = handle.Get())
            hand->SetEnabled(false);
}

bool Countdown::Tick(float deltaTime)
{
    if (interval <= 0)
        return false;
    timer += deltaTime;
    if (timer < static_cast<float>(interval))
        return false;
    // Time past the interval is not carried over: with interval 1, a timer reaching 1.03 restarts
    // from 0, not 0.03.
    timer = 0.0f;
    return true;
}

void PlayPlayerLevelFrom(VornFramework::UIModule::ViewBase& popup)
{
    PlayerLevelStart::Play(
        [self = popup.GetHandle<VornFramework::UIModule::ViewBase>()]
        {
            // The popup may be gone by now; the home screen is closed either way.
            if (auto* view = self.Get())
                view->CloseSelf();
            if (auto* mgr = VornFramework::UIModule::GameViewMgr::Instance())
                mgr->CloseView<MainView>();
        });
}
} // namespace EventPopupParts
