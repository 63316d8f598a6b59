/*
 * Opens and closes the tutorials' popups through the view manager, by view name. Handles to the
 * open tip and message live in one function-local static, filled by callbacks passed to the
 * manager, and the hide calls close whatever those handles still reach. Without a manager no popup
 * opens.
 */
#include "Views/Guide/TutorialPopups.h"

#include "Engine/Core/Handle.h"
#include "Views/Guide/TutorialViewData.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"

#include <memory>

using VornFramework::UIModule::GameViewMgr;
using VornFramework::UIModule::ViewBase;

namespace
{
struct Shown
{
    Engine::Handle<ViewBase> tip;
    Engine::Handle<ViewBase> confirm;
};

Shown& Popups()
{
    static Shown shown;
    return shown;
}

void CloseShown(Engine::Handle<ViewBase>& view)
{
    // The handle may no longer reach a view, or the view may already be closed, so both are
    // checked before closing.
    if (ViewBase* v = view.Get(); v && v->IsActived())
        v->CloseSelf();
    view = {};
}

GameViewMgr* Manager()
{
    return GameViewMgr::InstanceExists() ? GameViewMgr::Instance() : nullptr;
}
} // namespace

void TutorialPopups::ShowTip(const std::string& tip)
{
    HideTip();
    if (GameViewMgr* mgr = Manager())
        mgr->ShowViewByName("TutorialTipView", std::make_shared<TutorialTipViewData>(tip), std::nullopt,
                            [](ViewBase* view) { Popups().tip = view->GetHandle<ViewBase>(); });
}

void TutorialPopups::HideTip()
{
    CloseShown(Popups().tip);
}

void TutorialPopups::ShowConfirm(const std::string& tip, std::function<void()> closeCallBack)
{
    GameViewMgr* mgr = Manager();
    if (mgr && mgr->ShowViewByName("TutorialConfirmView", std::make_shared<TutorialConfirmViewData>(tip),
                                   closeCallBack,
                                   [](ViewBase* view) { Popups().confirm = view->GetHandle<ViewBase>(); }))
        return;
    // When no message opened, no view will call this back, and a tutorial waiting for the close
    // would stall.
    if (closeCallBack)
        VornFramework::Detail::GuardedCall("TutorialConfirmView close callback", closeCallBack);
}

void TutorialPopups::HideConfirm()
{
    CloseShown(Popups().confirm);
}

void TutorialPopups::ShowRocketGuide()
{
    if (GameViewMgr* mgr = Manager())
        mgr->ShowViewByName("RocketGuideView");
}
