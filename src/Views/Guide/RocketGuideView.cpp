/*
 * Connects both buttons to closing the guide; a button not assigned is skipped.
 */
#include "Views/Guide/RocketGuideView.h"

#include "Engine/UI/Button.h"

void RocketGuideView::OnInitView()
{
    for (Engine::Handle<Engine::Button>* button : {&_btnClose, &_btnOk})
        if (Engine::Button* b = button->Get())
            b->OnClick().AddListener([this] { CloseSelf(); });
}
