/*
 * Shows and closes the tip overlay by view type, with the text travelling as view data from Show
 * through the manager to OnShow.
 */
#include "Views/Guide/TutorialTipView.h"

#include "Engine/UI/Text.h"
#include "Views/Guide/TutorialViewData.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <memory>

using VornFramework::UIModule::GameViewMgr;

void TutorialTipView::Show(const std::string& tip)
{
    Hide();
    if (GameViewMgr::InstanceExists())
        GameViewMgr::Instance()->ShowView<TutorialTipView>(std::make_shared<TutorialTipViewData>(tip));
}

void TutorialTipView::Hide()
{
    // Like Show, this does nothing when there is no manager.
    if (GameViewMgr::InstanceExists())
        GameViewMgr::Instance()->CloseView<TutorialTipView>();
}

void TutorialTipView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    ShowTutorialText<TutorialTipViewData>(_txtTutorialTip, viewData);
}
