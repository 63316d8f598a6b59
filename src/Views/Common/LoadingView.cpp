/*
 * Shows and hides the spinner view through the manager, with one shared delayed call standing for
 * the pending close. Both entry points cancel that call first, so repeated closes restart the
 * delay: requests at 0 s and 0.3 s close the view at about 0.8 s.
 */
#include "Views/Common/LoadingView.h"

#include "Engine/Tween/Tweens.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UIModule/GameViewMgr.h"

using VornFramework::UIModule::GameViewMgr;

void LoadingView::ShowLoading()
{
    CancelPendingClose();
    if (GameViewMgr* mgr = GameViewMgr::Instance())
        mgr->ShowView<LoadingView>();
}

void LoadingView::CloseLoading()
{
    CancelPendingClose();
    _wait = Engine::Tweens::DelayedCall(CloseDelay,
                                        []
                                        {
                                            // Cleared first, so later requests do not try to kill
                                            // a call that has already fired.
                                            _wait = nullptr;
                                            if (GameViewMgr* mgr = GameViewMgr::Instance())
                                                mgr->CloseView<LoadingView>();
                                        });
}

void LoadingView::CancelPendingClose()
{
    if (_wait)
        _wait->Kill();
    _wait = nullptr;
}

void LoadingView::SetSpinner(bool on)
{
    if (VornFramework::RotateSelf* spinner = _rotate.Get())
        spinner->SetEnabled(on);
}
