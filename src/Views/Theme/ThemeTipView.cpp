/*
 * Shows how a locked theme can be won and, for coin and ad themes, carries out the unlock. A tap
 * goes to the coin or the ad path; both unlock through ThemeManager and meet in FinishUnlock,
 * which reports, refreshes the tile and closes. The _unlocking flag blocks further taps while an
 * unlock is under way, and OnShow clears it for the next opening.
 */
#include "Views/Theme/ThemeTipView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameData/ILConsts.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameServices/AppAnalytics.h"
#include "GameServices/AppAnalyticsEnums.h"
#include "Views/AD/ADLoadingView.h"
#include "Views/Common/TipView.h"
#include "Views/Theme/ThemeAsset.h"
#include "Views/Theme/ThemeItemView.h"
#include "Views/Theme/ThemeManager.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <fmt/format.h>

namespace
{
using VornFramework::ILConsts;
using VornFramework::UIModule::GameViewMgr;
constexpr const char* TAG = "ThemeTipView";
} // namespace

void ThemeTipView::OnInitView()
{
    for (Engine::Handle<Engine::Button>* close : {&_btnMask, &_btnClose})
        if (Engine::Button* button = close->Get())
            button->OnClick().AddListener([this] { CloseSelf(); });
    if (Engine::Button* unlock = _btn.Get())
        unlock->OnClick().AddListener([this] { OnUnlockClick(); });
}

void ThemeTipView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    // A successful unlock leaves the flag set, so it has to be cleared at each opening.
    _unlocking = false;
    _viewData = std::dynamic_pointer_cast<ThemeTipViewData>(viewData);
    if (!_viewData || _viewData->themeAsset == nullptr)
    {
        Engine::Debug::LogError("viewData is not ThemeTipViewData");
        // With the data cleared, OnUnlockClick returns at once for this opening.
        _viewData.reset();
        return;
    }
    ThemeAsset& theme = *_viewData->themeAsset;
    if (Engine::Image* picture = _imgTheme.Get())
        picture->SetSprite(theme.ThumbnailSprite());
    if (Engine::Text* text = _txtDesc.Get())
        text->SetText(theme.lock_type == ThemeLockType::level ? ILConsts::Theme_LevelUnlock(theme.lock_value)
                                                              : ILConsts::Theme_ADCoinUnlock());
    // Level themes are won by playing, so they get the description without an unlock button.
    const bool bought = theme.lock_type == ThemeLockType::coin || theme.lock_type == ThemeLockType::ad;
    if (Engine::Button* unlock = _btn.Get())
        unlock->GetGameObject()->SetActive(bought);
    if (Engine::GameObject* ad = _transBtnAD.Get())
        ad->SetActive(theme.lock_type == ThemeLockType::ad);
    if (Engine::Text* price = _txtCoin.Get())
    {
        // The text is filled for each lock type, but shown just for coin themes, where lock_value
        // is the price.
        price->GetGameObject()->SetActive(theme.lock_type == ThemeLockType::coin);
        price->SetText(std::to_string(theme.lock_value));
    }
}

void ThemeTipView::OnUnlockClick()
{
    if (!_viewData || _viewData->themeAsset == nullptr || _unlocking)
        return;
    ThemeAsset& theme = *_viewData->themeAsset;
    // The theme may have been unlocked some other way while the pop-up was open; it must not be
    // paid for again.
    if (theme.isUnlock)
        return;
    if (theme.lock_type == ThemeLockType::coin)
        UnlockWithCoins(theme);
    else if (theme.lock_type == ThemeLockType::ad)
        UnlockWithAd(theme);
}

void ThemeTipView::UnlockWithCoins(ThemeAsset& theme)
{
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    // Having exactly the price is enough: at a price of 500, 500 coins pass and 499 do not.
    // Missing player data is treated like too few coins.
    if (player == nullptr || player->Coin() < theme.lock_value)
    {
        TipUtil::ShowTip(ILConsts::Theme_TipNoCoin());
        // The warning covers both a missing view manager and a store view that did not open.
        if (auto* views = GameViewMgr::Instance(); !views || !views->ShowViewByName("StoreView"))
            Vorn::Log::W(TAG, "no store to open");
        return;
    }
    _unlocking = true;
    // The unlock is written first: coins are spent only for a theme the player keeps.
    if (!ThemeManager::Instance().UnLockTheme(theme.id, true))
    {
        Vorn::Log::E(TAG, "theme {0} could not be unlocked: no coins spent", theme.id);
        _unlocking = false;
        return;
    }
    // If the spending fails, the unlock just written is revoked and taps are accepted again, so
    // the player ends with neither the theme nor the cost.
    if (!VornFramework::GameGlobalData::Instance().CostItem("theme_unlock", GameDefine::ItemCoin,
                                                            theme.lock_value, false, true,
                                                            fmt::format("theme_{0}", theme.id)))
    {
        Vorn::Log::E(TAG, "the coins for theme {0} could not be spent: the unlock is taken back", theme.id);
        ThemeManager::Instance().RevokeUnlock(theme.id);
        _unlocking = false;
        return;
    }
    FinishUnlock(theme, "coin");
}

// The theme is unlocked from the ad's reward action, not when the ad view opens or closes.
void ThemeTipView::UnlockWithAd(ThemeAsset& theme)
{
    auto* views = GameViewMgr::Instance();
    if (views == nullptr)
        return;
    _unlocking = true;
    // The reward can arrive much later, so the id is kept and the asset looked up again then,
    // rather than holding a reference to it.
    const int32_t id = theme.id;
    Engine::Handle<ThemeTipView> self = Engine::MakeHandle(this);
    views->ShowView<VornFramework::AD::ADLoadingView>(
        std::function<void(VornFramework::AD::ADLoadingView*)>(
            [self, id](VornFramework::AD::ADLoadingView* loading)
            {
                loading->SetADAction(VornFramework::ERadsCategory::theme,
                                     [self, id]
                                     {
                                         ThemeAsset* won = ThemeManager::Instance().GetThemeAsset(id);
                                         // A theme that is gone or already unlocked ends here, so
                                         // a repeated reward does not report a second unlock.
                                         if (won == nullptr || won->isUnlock)
                                             return;
                                         if (!ThemeManager::Instance().UnLockTheme(id, true))
                                             return;
                                         // The unlock is already done at this point and does not
                                         // depend on the pop-up; the handle is tested because the
                                         // pop-up may have gone during the ad.
                                         if (ThemeTipView* view = self.Get())
                                             view->FinishUnlock(*won, "ad");
                                     });
            }),
        [self]
        {
            // Closed without a reward: the pop-up takes taps again.
            if (ThemeTipView* view = self.Get())
                view->_unlocking = false;
        });
}

// Shared end of both paths, called after the unlock has been written. The tile is reached through
// a handle, as the list it belongs to may be gone.
void ThemeTipView::FinishUnlock(ThemeAsset& theme, const char* unlockType)
{
    VornFramework::AppAnalytics::ThemeUnlock(unlockType, theme.id, theme.lock_value);
    if (_viewData)
    {
        if (ThemeItemView* tile = _viewData->themeItemView.Get())
            tile->UpdateItemShow();
    }
    CloseSelf();
    TipUtil::ShowTip(ILConsts::Theme_TipUnlock());
}
