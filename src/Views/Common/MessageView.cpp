/*
 * Shows a question and runs at most one of two actions for the answer. Show packs the text and
 * actions into view data, OnShow copies them into the view, and the buttons lead to RunAndClose,
 * which empties both slots before it acts.
 */
#include "Views/Common/MessageView.h"

#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"

void MessageView::Show(const std::string& message, std::function<void()> claimAction,
                       std::function<void()> dismissAction)
{
    auto data = std::make_shared<MessageViewData>();
    data->Message = message;
    data->ClaimAction = std::move(claimAction);
    data->DismissAction = std::move(dismissAction);
    if (auto* mgr = VornFramework::UIModule::GameViewMgr::Instance())
        mgr->ShowView<MessageView>(data);
}

void MessageView::OnInitView()
{
    // The No button, the close button and the mask all count as dismissal. Listeners are added
    // here, once per built view, because adding them in OnShow would stack another set at each
    // showing.
    for (Engine::Handle<Engine::Button>* dismiss : {&_btnNo, &_btnClose, &_btnMask})
        if (Engine::Button* button = dismiss->Get())
            button->OnClick().AddListener([this] { OnDismiss(); });
    if (Engine::Button* yes = _btnYes.Get())
        yes->OnClick().AddListener([this] { OnClaim(); });
}

void MessageView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    _viewData = std::dynamic_pointer_cast<MessageViewData>(viewData);
    if (!_viewData)
    {
        // Nothing to ask: logged, and the box goes (in Update, once the show has finished)
        // rather than wait for an answer.
        Engine::Debug::LogError("_viewData is null");
        // Clears actions kept from an earlier showing, so a button pressed before the box closes
        // cannot run them.
        _claimAction = nullptr;
        _dismissAction = nullptr;
        return;
    }
    if (Engine::Text* text = _txtContent.Get())
        text->SetText(_viewData->Message);
    _claimAction = _viewData->ClaimAction;
    _dismissAction = _viewData->DismissAction;
}

void MessageView::Update()
{
    if (IsActived() && !IsClosing() && !_viewData)
        CloseSelf();
}

void MessageView::OnClaim()
{
    RunAndClose(_claimAction);
}

void MessageView::OnDismiss()
{
    RunAndClose(_dismissAction);
}

void MessageView::RunAndClose(std::function<void()>& slot)
{
    // Ignores presses while the box is inactive or already closing, so a quick second press has no
    // effect.
    if (!IsActived() || IsClosing())
        return;
    // The slot is one of the two fields cleared below, so its action must be moved out first.
    std::function<void()> action = std::move(slot);
    _claimAction = nullptr;
    _dismissAction = nullptr;
    if (action)
        VornFramework::Detail::GuardedCall("MessageView action", action);
    CloseSelf();
}
