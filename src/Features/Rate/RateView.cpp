/*
 * Runs the prompt's steps: stars, feedback form, thanks. InstallHooks connects it to RateManager
 * and the chest screen. OnInitView binds the fixed buttons, while OnShow puts back the starting
 * state, since DontDestroy lets the same view be shown again. A chosen count goes to RateManager,
 * whose answer selects the feedback form or the thanks. Closing stores nothing, so an unfinished
 * prompt may return after last_pop_gap_days.
 */
#include "Features/Rate/RateView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Features/Rate/RateManager.h"
#include "Features/Rate/RateStar.h"
#include "GameData/ILUtil.h"
#include "Views/Chest/ChestProgressView.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UIModule/GameViewMgr.h"

using VornFramework::EngineExtensions;
using VornFramework::UIModule::GameViewMgr;

void RateView::InstallHooks()
{
    RateManager::Instance().SetShowRateViewHook(
        []
        {
            if (GameViewMgr* mgr = GameViewMgr::Instance())
                mgr->ShowView<RateView>();
        });
    ChestProgressView::SetRatePrompt(
        [](std::function<void()> onClosed)
        {
            // False tells the chest screen that no prompt opened; onClosed is then neither kept
            // nor called, so the caller has to go on by itself.
            GameViewMgr* mgr = GameViewMgr::Instance();
            if (mgr == nullptr || !RateManager::Instance().IsCanShowRate())
                return false;
            mgr->ShowView<RateView>(std::move(onClosed));
            return true;
        });
}

void RateView::OnInitView()
{
    if (Engine::Button* submit = _btnSubmit.Get())
        submit->OnClick().AddListener([this] { OnSubmitClick(); });
    for (const auto* close : {&_btnOK, &_btnClose})
        if (Engine::Button* button = close->Get())
            button->OnClick().AddListener([this] { CloseSelf(); });
}

void RateView::OnShow(VornFramework::UIModule::ViewDataPtr)
{
    _rateStarNum = 0;
    if (Engine::InputField* input = _inputFeedback.Get())
        input->SetTextWithoutNotify("");
    ApplyReadingDirection();
    // Holds a handle instead of this, so a tap that outlives the view finds null and does nothing.
    auto chosen = [self = GetHandle<RateView>()](int32_t stars)
    {
        if (RateView* view = self.Get())
            view->OnStarChosen(stars);
    };
    for (const auto* row : {&_rateStarTop, &_rateStarFeedback})
        if (RateStar* stars = row->Get())
        {
            // Goes first, because ChangeStarShow needs the reading direction set here.
            stars->InitRateStar(chosen, true);
            stars->ChangeStarShow(0);
        }
    EngineExtensions::UpdateActive(_panelRate.Get(), true);
    EngineExtensions::UpdateActive(_partStar.Get(), true);
    EngineExtensions::UpdateActive(_partFeedback.Get(), false);
    EngineExtensions::UpdateActive(_panelThank.Get(), false);
    // Remembers the showing and reports it.
    RateManager::Instance().OnRateViewShown();
}

void RateView::ApplyReadingDirection()
{
    const bool rightToLeft = VornFramework::ILUtil::CurrentIsRTLLanguage();
    if (Engine::RectTransform* close = _rectClose.Get())
    {
        // Both anchors lie on one top corner and the offset points inward: (-52, -52) from the
        // right, (52, -52) from the left.
        const Engine::Vector2 corner =
            rightToLeft ? Engine::Vector2{0.0f, 1.0f} : Engine::Vector2{1.0f, 1.0f};
        close->SetAnchors(corner, corner);
        close->SetAnchoredPosition({rightToLeft ? CloseInset : -CloseInset, -CloseInset});
    }
    const Engine::ETextAnchor align =
        rightToLeft ? Engine::ETextAnchor::UpperRight : Engine::ETextAnchor::UpperLeft;
    for (const auto* text : {&_txtPlaceholder, &_txtContent})
        if (Engine::Text* t = text->Get())
            t->SetAlignment(align);
}

void RateView::OnStarChosen(int32_t stars)
{
    // Taps that arrive while the view is inactive or closing must not open the store page or end
    // the prompt.
    if (!IsActived() || IsClosing())
        return;
    _rateStarNum = stars;
    // Both rows take the count, so the feedback part opens with the stars just chosen. A new tap
    // there comes back through here, and a fifth star still leads to the store page.
    for (const auto* row : {&_rateStarTop, &_rateStarFeedback})
        if (RateStar* r = row->Get())
            r->ChangeStarShow(stars);
    if (!RateManager::Instance().OnStarsChosen(stars))
    {
        ShowRateThank();
        return;
    }
    EngineExtensions::UpdateActive(_partStar.Get(), false);
    EngineExtensions::UpdateActive(_partFeedback.Get(), true);
}

void RateView::OnSubmitClick()
{
    // A count of 0 means no star was chosen since the last OnShow.
    if (!IsActived() || IsClosing() || _rateStarNum <= 0)
        return;
    const Engine::InputField* input = _inputFeedback.Get();
    RateManager::Instance().SendFeedback(_rateStarNum, input ? input->GetText() : std::string());
    ShowRateThank();
}

void RateView::ShowRateThank()
{
    EngineExtensions::UpdateActive(_panelRate.Get(), false);
    EngineExtensions::UpdateActive(_panelThank.Get(), true);
}
