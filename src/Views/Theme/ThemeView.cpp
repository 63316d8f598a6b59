/*
 * Wires the stand-alone theme screen in OnInitView, because listeners added on each showing would
 * pile up, then passes showing and closing on to the embedded ThemeFragment. The fragment gets the
 * view itself on init and the view data on show. Every handle is checked first, so an unset one
 * only loses its own part.
 */
#include "Views/Theme/ThemeView.h"

#include "Engine/UI/Button.h"
#include "Views/Main/ThemeFragment.h"
#include "VornFramework/UI/CoinLabel.h"
#include "VornFramework/UIModule/GameViewMgr.h"

void ThemeView::OnInitView()
{
    if (Engine::Button* back = _btnBack.Get())
        back->OnClick().AddListener([this] { CloseSelf(); });
    if (VornFramework::CoinLabel* coins = _coinLabel.Get())
        coins->SetBtnClickAction(
            []
            {
                if (auto* views = VornFramework::UIModule::GameViewMgr::Instance())
                    views->ShowViewByName("StoreView");
            });
    if (ThemeFragment* fragment = _themeFragment.Get())
        fragment->OnInitView(this);
}

void ThemeView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    if (VornFramework::CoinLabel* coins = _coinLabel.Get())
        coins->RefreshLabel();
    if (ThemeFragment* fragment = _themeFragment.Get())
        fragment->OnShow(viewData);
}

void ThemeView::OnClose()
{
    if (ThemeFragment* fragment = _themeFragment.Get())
        fragment->OnClose();
}
