/*
 * Shows a tutorial message and makes sure its close callback is not lost when the view cannot
 * open. Show hands the callback to the view manager or runs it itself, and the OK button and Hide
 * both end in a close.
 */
#include "Views/Guide/TutorialConfirmView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Views/Guide/TutorialViewData.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"

#include <memory>

using VornFramework::UIModule::GameViewMgr;

void TutorialConfirmView::Show(const std::string& tip, std::function<void()> closeCallBack)
{
    // Asks whether the manager exists before fetching it; Hide does the same.
    GameViewMgr* mgr = GameViewMgr::InstanceExists() ? GameViewMgr::Instance() : nullptr;
    // The callback is passed without a move, because the fallback below still needs it if this
    // call fails.
    if (mgr && mgr->ShowViewByName(GameViewMgr::ViewTypeOf<TutorialConfirmView>(),
                                   std::make_shared<TutorialConfirmViewData>(tip), closeCallBack))
        return;
    if (closeCallBack)
        VornFramework::Detail::GuardedCall("TutorialConfirmView close callback", closeCallBack);
}

void TutorialConfirmView::Hide()
{
    if (GameViewMgr::InstanceExists())
        GameViewMgr::Instance()->CloseView<TutorialConfirmView>();
}

void TutorialConfirmView::OnInitView()
{
    if (Engine::Button* ok = _btnOk.Get())
        ok->OnClick().AddListener([this] { CloseSelf(); });
}

void TutorialConfirmView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    ShowTutorialText<TutorialConfirmViewData>(_txtTutorialTip, viewData);
}
