/*
 * Fills the popup from the ChestDetailViewData passed to OnShow and handles its buttons. The mask
 * and close buttons both close it, while Play starts a level and, once that calls back, closes
 * this popup and the main view. Data of a missing or wrong type leaves the texts untouched and
 * sets a flag that Update turns into a close.
 */
#include "Views/Chest/ChestDetailView.h"

#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "Views/Chest/ChestDetailViewData.h"
#include "Views/Common/PlayerLevelStart.h"
#include "Views/Main/MainView.h"
#include "Vorn.Runtime/Log/SafeFormat.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <algorithm>

using VornFramework::ILUtil;

void ChestDetailView::OnInitView()
{
    for (const auto* dismiss : {&_btnMask, &_btnClose})
        if (Engine::Button* button = dismiss->Get())
            button->OnClick().AddListener([this] { CloseSelf(); });
    if (Engine::Button* play = _btnPlay.Get())
        play->OnClick().AddListener([this] { PlayBtnClick(); });
}

void ChestDetailView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    _starting = false;
    _viewData = std::dynamic_pointer_cast<ChestDetailViewData>(viewData);
    if (!_viewData)
    {
        // Nothing to show: logged, and the popup goes on its next frame (a close inside the show
        // would be undone by it).
        Engine::Debug::LogError("viewData is null");
        _closeWhenShown = true;
        return;
    }
    _closeWhenShown = false;
    const bool isLevel = _viewData->ChestType == EChestType::level;
    const int32_t value = _viewData->SliderValue;
    const int32_t total = _viewData->SliderTotalValue;
    // Setting null for a star chest matters when the popup showed a level chest before: it takes
    // that override off again.
    if (Engine::Image* chest = _imgChest.Get())
        chest->SetOverrideSprite(isLevel ? _spriteChestLevel : nullptr);
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    if (Engine::Text* play = _txtPlayBtn.Get())
        play->SetText(Vorn::SafeFormat("{0} {1}", ILUtil::Translate("level"), player ? player->Level() : 1));
    if (Engine::Text* slider = _txtSlider.Get())
        slider->SetText(Vorn::SafeFormat("{0}/{1}", value, total));
    // The total is tested first, so a total of 0 gives an empty bar instead of a division by zero.
    // 3 of 10 fills 0.3, and 12 of 10 is held at 1.
    if (Engine::Image* fill = _imgSliderFill.Get())
        fill->SetFillAmount(
            total > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f);
    // Only the level text takes arguments: the highlight colour and what is left, such as 7 for a
    // bar at 3 of 10.
    if (Engine::Text* desc = _txtDesc.Get())
        desc->SetText(isLevel ? Vorn::SafeFormat(ILUtil::Translate("level_chest_detail_desc"), RemainColor,
                                                 total - value)
                              : ILUtil::Translate("star_chest_detail_desc"));
    if (Engine::Text* title = _txtTitle.Get())
        title->SetText(ILUtil::Translate(isLevel ? "chest_level" : "chest_star"));
}

void ChestDetailView::Update()
{
    // Waits until the view is active and not already closing; the flag is cleared first, so the
    // close is requested once.
    if (_closeWhenShown && IsActived() && !IsClosing())
    {
        _closeWhenShown = false;
        CloseSelf();
    }
}

void ChestDetailView::PlayBtnClick()
{
    // Ignores taps during closing and repeated taps: _starting stays set until the next OnShow, so
    // one showing starts at most one level.
    if (_starting || !IsActived() || IsClosing())
        return;
    _starting = true;
    PlayerLevelStart::Play(
        [self = GetHandle<ChestDetailView>()]
        {
            // The popup may be gone by the time the start calls back, hence the handle; the main
            // view is closed either way.
            if (ChestDetailView* view = self.Get())
                view->CloseSelf();
            if (auto* mgr = VornFramework::UIModule::GameViewMgr::Instance())
                mgr->CloseView<MainView>();
        });
}
