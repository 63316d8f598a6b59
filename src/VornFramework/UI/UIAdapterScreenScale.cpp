/*
 * Sets the local scale to the view's size divided by the design size, once at Start and again
 * whenever Apply is called.
 */
#include "VornFramework/UI/UIAdapterScreenScale.h"

#include "Engine/Core/Transform.h"
#include "Engine/Debug.h"
#include "VornFramework/UIModule/GameViewMgr.h"

namespace VornFramework
{
void UIAdapterScreenScale::Apply()
{
    if (!UIModule::GameViewMgr::InstanceExists() || !(DesignSize.x > 0.0f) || !(DesignSize.y > 0.0f))
    {
        Engine::Debug::LogWarning(
            "[Game] --- UIAdapterScreenScale: no view manager or no design size, scale kept");
        return;
    }
    const Engine::Rect view = UIModule::GameViewMgr::Instance()->ViewRect();
    // A view of 1080 by 2400 against the default design gives 1 across and 2400 / 1920 = 1.25
    // down.
    GetTransform()->SetLocalScale({view.width / DesignSize.x, view.height / DesignSize.y, 1.0f});
}
} // namespace VornFramework
