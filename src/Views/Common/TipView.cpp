/*
 * Shows a toast, slides it up and closes it by its own timer. ShowTip and the level loader's hook
 * both lead to OnShow, which resets everything that Update counts on.
 */
#include "Views/Common/TipView.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Text.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "VornFramework/UIModule/GameViewMgr.h"

void TipView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    _counter = 0.0f;
    if (auto data = std::dynamic_pointer_cast<TipViewData>(viewData))
        if (Engine::Text* text = _txtContent.Get())
            text->SetText(data->Tip);
    Engine::RectTransform* panel = _rectPanel.Get();
    if (!panel)
        return;
    panel->SetAnchoredPosition({0.0f, 0.0f});
    // A slide still running from an earlier tip would pull on the panel together with the new one.
    Engine::Tweens::Kill(panel);
    Engine::Tweens::AnchorPosY(panel, EndH, SlideTime)->SetEase(Engine::EEase::InSine);
}

void TipView::Update()
{
    // Once closing has begun the count stands still, so CloseSelf is not called again from here.
    if (!IsActived() || IsClosing())
        return;
    _counter += Engine::Time::DeltaTime();
    if (_counter > _counterTime)
    {
        _counter = 0.0f;
        CloseSelf();
    }
}

void TipUtil::ShowTip(const std::string& text)
{
    if (auto* mgr = VornFramework::UIModule::GameViewMgr::Instance())
        mgr->ShowView<TipView>(std::make_shared<TipViewData>(text));
}

void TipUtil::InstallHooks()
{
    VornFramework::MainLevelHooks::SetShowTip(&TipUtil::ShowTip);
}
