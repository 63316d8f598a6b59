/*
 * Unlocks the theme it is opened with, then flies its picture from the given start to the resting
 * place recorded at initialisation. Title, particles and buttons stay hidden during the flight and
 * SetRevealed brings them in at its end. Using the theme hands it to ThemeManager and closes the
 * view.
 */
#include "Views/Theme/ThemeRewardView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Debug.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIParticle.h"
#include "Views/Theme/ThemeAsset.h"
#include "Views/Theme/ThemeManager.h"
#include "VornFramework/Extensions/EngineExtensions.h"

void ThemeRewardView::OnInitView()
{
    if (Engine::RectTransform* picture = _rectThemeImg.Get())
    {
        // The resting place has to be read before OnShow moves the picture; it is the flight's
        // target at each opening.
        _initScale = picture->LocalScale();
        _initPos = picture->AnchoredPosition();
    }
    if (Engine::Button* back = _btnReturn.Get())
        back->OnClick().AddListener([this] { CloseSelf(); });
    if (Engine::Button* use = _btnUse.Get())
        use->OnClick().AddListener([this] { OnUseClick(); });
}

// Alpha, interaction and raycasts change together, so the invisible button group takes no taps
// during the flight.
void ThemeRewardView::SetRevealed(bool revealed)
{
    VornFramework::EngineExtensions::UpdateActive(_objTitle.Get(), revealed);
    if (Engine::Text* text = _txtUnlock.Get())
        text->GetGameObject()->SetActive(revealed);
    if (Engine::UIParticle* particles = _particleBack.Get())
    {
        particles->GetGameObject()->SetActive(revealed);
        if (revealed)
            particles->Play();
    }
    if (Engine::CanvasGroup* buttons = _cgBtns.Get())
    {
        buttons->SetAlpha(revealed ? 1.0f : 0.0f);
        buttons->SetInteractable(revealed);
        buttons->SetBlocksRaycasts(revealed);
    }
}

void ThemeRewardView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    _viewData = std::dynamic_pointer_cast<ThemeRewardViewData>(viewData);
    if (!_viewData || _viewData->ThemeAsset == nullptr)
    {
        Engine::Debug::LogError("[RewardView.OnShow] InputParameter viewData is null or not is "
                                "RewardViewData. Please Check Code!!!");
        _viewData.reset();
        return;
    }
    ThemeAsset& theme = *_viewData->ThemeAsset;
    if (Engine::Image* picture = _imgTheme.Get())
        picture->SetSprite(theme.ThumbnailSprite());
    ThemeManager& manager = ThemeManager::Instance();
    // Unlocking happens on opening, not on the use button, so a player who just goes back keeps
    // the theme.
    manager.UnLockTheme(theme.id, true);
    manager.DownloadedTheme(theme.id);
    theme.isPlayedDownloaded = true;
    // The use button is offered when the theme is packaged or its asset needs no download.
    if (Engine::Button* use = _btnUse.Get())
        use->GetGameObject()->SetActive(theme.IsPackageAsset() || !theme.asset->IsNeedDownload());

    SetRevealed(false);
    Engine::RectTransform* picture = _rectThemeImg.Get();
    if (picture == nullptr)
    {
        // Without a picture there is no flight whose end could reveal the rest, so it is revealed
        // now.
        SetRevealed(true);
        return;
    }
    picture->SetPosition(_viewData->StartPos);
    picture->SetLocalScale(_viewData->StartScale);
    // Stops a flight left from an earlier opening, which would pull the picture against the new
    // one.
    Engine::Tweens::Kill(picture);
    Engine::Handle<ThemeRewardView> self = Engine::MakeHandle(this);
    // With the default times the picture waits 0.5 s, then moves and scales together for 0.5 s,
    // and the rest appears after 1 s. The callback goes through a handle, as the view may be gone
    // by then.
    Engine::Tweens::NewSequence()
        ->AppendInterval(_animStartDelayTime)
        ->Append(Engine::Tweens::AnchorPos(picture, _initPos, _animMoveTime))
        ->Join(Engine::Tweens::Scale(picture, _initScale, _animMoveTime))
        ->AppendCallback(
            [self]
            {
                if (ThemeRewardView* view = self.Get())
                    view->SetRevealed(true);
            });
}

void ThemeRewardView::OnClose()
{
    if (Engine::RectTransform* picture = _rectThemeImg.Get())
        Engine::Tweens::Kill(picture);
}

void ThemeRewardView::OnUseClick()
{
    // OnShow clears _viewData when it was given unusable data, so a tap then does nothing.
    if (!_viewData || _viewData->ThemeAsset == nullptr)
        return;
    ThemeAsset* theme = _viewData->ThemeAsset;
    ThemeManager::Instance().ApplyTheme(theme);
    theme->UpdateShowNewTipState();
    CloseSelf();
}
