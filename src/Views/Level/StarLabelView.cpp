/*
 * Shows a star image with a number, flies the image to a target and then closes the view. The
 * image's first position is kept in OnInitView and restored by OnShow, because a flight leaves it
 * at the target. The trail effect is active only from the start of a flight until the delayed
 * close.
 */
#include "Views/Level/StarLabelView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "TileGamePlay/LevelStatistics.h"
#include "Views/Level/StarFlight.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"

#include <string>

using VornFramework::EngineExtensions;

void StarLabelView::Awake()
{
    ViewBase::Awake();
    EngineExtensions::UpdateActive(_transStarTrailEffect.Get(), false);
}

void StarLabelView::OnInitView()
{
    if (Engine::Image* star = ImgStar.Get())
        _initStarPos = star->GetTransform()->Position();
    EngineExtensions::UpdateActive(_transStarTrailEffect.Get(), false);
}

void StarLabelView::OnShow(VornFramework::UIModule::ViewDataPtr)
{
    if (Engine::Image* star = ImgStar.Get())
    {
        // Tweens still acting on the star must stop before the position is reset, or they would
        // move it away again.
        Engine::Tweens::Kill(star->GetTransform());
        EngineExtensions::UpdateActive(star, true);
        star->GetTransform()->SetPosition(_initStarPos);
        // The end of a flight disables the image component, so activating its object is not enough
        // to show it again.
        star->SetEnabled(true);
    }
    if (Engine::Text* number = TxtStarNum.Get())
    {
        EngineExtensions::UpdateActive(number, true);
        // The number stays at 0 until UpdateStarShow reads the level's count.
        number->SetText("0");
    }
}

void StarLabelView::OnClose()
{
    EngineExtensions::UpdateActive(ImgStar.Get(), false);
}

void StarLabelView::UpdateStarShow()
{
    if (Engine::Text* number = TxtStarNum.Get())
        number->SetText(std::to_string(TileGamePlay::LevelStatistics::StarCount));
}

void StarLabelView::StarCollectFly2TargetPos(Engine::Vector3 targetPos, std::function<void()> callback)
{
    Engine::Image* star = ImgStar.Get();
    // With no star to fly, the callback still runs, and the view closes without the delay.
    if (star == nullptr)
    {
        if (callback)
            VornFramework::Detail::GuardedCall("StarLabelView fly callback", callback);
        CloseSelf();
        return;
    }
    EngineExtensions::UpdateActive(_transStarTrailEffect.Get(), true);
    EngineExtensions::UpdateActive(TxtStarNum.Get(), false);
    Engine::Transform* control = _transCtrlPos.Get();
    // Without a control point the star's own position stands in for it, which makes the curve a
    // straight line to the target.
    const Engine::Vector3 controlPos = control ? control->Position() : star->GetTransform()->Position();
    auto self = GetHandle<StarLabelView>();
    StarFlight::Fly(star->GetTransform(), controlPos, targetPos, StarFlyAnimTime)
        ->OnComplete(
            [self, callback = std::move(callback)]
            {
                // If the view is gone when the flight ends, the callback is not run.
                StarLabelView* view = self.Get();
                if (view == nullptr)
                    return;
                if (Engine::Image* image = view->ImgStar.Get())
                    image->SetEnabled(false);
                if (callback)
                    VornFramework::Detail::GuardedCall("StarLabelView fly callback", callback);
                // With the default flight time of 0.66 s, the view closes about 1.16 s after the
                // flight began.
                Engine::Tweens::Bind(
                    *Engine::Tweens::DelayedCall(CloseDelay,
                                                 [self]
                                                 {
                                                     if (StarLabelView* label = self.Get())
                                                     {
                                                         EngineExtensions::UpdateActive(
                                                             label->_transStarTrailEffect.Get(), false);
                                                         label->CloseSelf();
                                                     }
                                                 }),
                    view, "StarLabelView close");
            });
}
