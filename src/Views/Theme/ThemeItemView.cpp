/*
 * Draws one theme tile and turns its clicks into applying, downloading or an unlock popup. The
 * tile stores only the theme's id and looks the theme up for each action, while the theme's events
 * reach the tile through handles that turn null when it is destroyed. InitItemView connects both
 * sides; afterwards UpdateItemShow and UpdateDownloadUIShow redraw from the theme's flags, so
 * those flags must be set before an event is raised. The spinner and progress badge serve both the
 * thumbnail's loading and the bundle's download.
 */
#include "Views/Theme/ThemeItemView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "GameData/ILConsts.h"
#include "Views/Common/TipView.h"
#include "Views/Theme/ThemeAsset.h"
#include "Views/Theme/ThemeManager.h"
#include "Views/Theme/ThemeTipView.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/Platform/NetworkUtil.h"
#include "VornFramework/UI/RotateSelf.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <any>
#include <fmt/format.h>

namespace
{
using VornFramework::ILConsts;

void UpdateActive(Engine::GameObject* object, bool active)
{
    VornFramework::EngineExtensions::UpdateActive(object, active);
}

void ShowText(const Engine::Handle<Engine::Text>& text, bool visible)
{
    if (Engine::Text* shown = text.Get())
        shown->GetGameObject()->SetActive(visible);
}

// The badge a text sits on.
void ShowBadge(const Engine::Handle<Engine::Text>& text, bool visible)
{
    if (Engine::Text* shown = text.Get())
    {
        if (Engine::GameObject* badge = shown->GetGameObject()->Parent())
            badge->SetActive(visible);
    }
}

std::string Percent(float shown)
{
    // Cuts off decimals, so 0.426 gives "42%". The format matches the text ThemeAsset sends with
    // downloadProgress, so a redraw and an event show the same number.
    return fmt::format("{0}%", static_cast<int>(shown * 100.0f));
}
} // namespace

ThemeAsset* ThemeItemView::Theme() const
{
    return ThemeManager::Instance().GetThemeAsset(_themeID);
}

void ThemeItemView::InitItemView(ThemeAsset* themeAsset, float width)
{
    if (themeAsset == nullptr)
        return;
    _themeID = themeAsset->id;
    if (Engine::RectTransform* rect = RectThemeItemView.Get())
        rect->SetSizeDelta({width, rect->SizeDelta().y});
    // The interactable state is used here as a look: it marks the applied theme, while clicks go
    // through btnTheme.
    if (Engine::Selectable* frame = selectableFrame.Get())
        frame->SetInteractable(_themeID == ThemeManager::Instance().CurrentThemeID());

    // The tile may go before its theme: every handler checks that it is still there.
    Engine::Handle<ThemeItemView> self = Engine::MakeHandle(this);
    // The button and theme listeners are added without a guard, so a second call on the same tile
    // would run OnThemeClick twice for one press.
    if (Engine::Button* button = btnTheme.Get())
        button->OnClick().AddListener(
            [self]
            {
                if (ThemeItemView* tile = self.Get())
                    tile->OnThemeClick();
            });
    themeAsset->viewDownloadComplete.Add(
        [self]
        {
            if (ThemeItemView* tile = self.Get())
                tile->UpdateDownloadUIShow();
        });
    themeAsset->downloadProgress.Add(
        [self](const std::string& progress)
        {
            if (ThemeItemView* tile = self.Get())
                tile->UpdateItemDownProgress(progress);
        });
    themeAsset->applyCallBack.Add(
        [self](bool apply)
        {
            if (ThemeItemView* tile = self.Get())
                tile->OnThemeApply(apply);
        });
    SetSpinner(false);
    // Draws the lock and download state first; the thumbnail's loading look below then overrides
    // the spinner and badge.
    UpdateItemShow();

    if (themeAsset->ThumbnailSprite())
    {
        ShowThumbnail();
        return;
    }
    SetSpinner(true);
    // The badge appears without its text, because a loading thumbnail has no percentage to show.
    ShowText(txtDownProgress, false);
    SetProgressBadge(true);
    if (!_thumbnailSubscribed)
    {
        _thumbnailSubscribed = true;
        themeAsset->thumbnail->onLoadComplete.Add(
            [self](const std::any&)
            {
                ThemeItemView* tile = self.Get();
                if (tile == nullptr)
                    return;
                tile->ShowThumbnail();
                tile->SetSpinner(false);
                // Gives the text back to the download display, then redraws, since a bundle
                // download may have started while the thumbnail was loading and needs the spinner
                // again.
                ShowText(tile->txtDownProgress, true);
                tile->UpdateDownloadUIShow();
            });
    }
    const int32_t id = _themeID;
    // Captures the id rather than the tile or the theme, so the thumbnail still loads if this tile
    // has gone. The IsLoaded test avoids a second load when another tile of the same theme has
    // already caused one.
    themeAsset->thumbnail->Download(
        [id]
        {
            ThemeAsset* theme = ThemeManager::Instance().GetThemeAsset(id);
            if (theme && !theme->thumbnail->IsLoaded())
                theme->thumbnail->Load();
        });
}

void ThemeItemView::ShowThumbnail()
{
    ThemeAsset* theme = Theme();
    if (Engine::Image* image = imgTheme.Get(); image && theme)
        image->SetSprite(theme->ThumbnailSprite());
}

void ThemeItemView::SetSpinner(bool on)
{
    if (VornFramework::RotateSelf* spinner = rotateDownload.Get())
        spinner->GetGameObject()->SetActive(on);
}

void ThemeItemView::SetProgressBadge(bool on)
{
    ShowBadge(txtDownProgress, on);
}

void ThemeItemView::UpdateItemShow()
{
    ThemeAsset* theme = Theme();
    if (theme == nullptr)
        return;
    UpdateActive(objNewTip.Get(), theme->isShowNewTip);
    const bool locked = !theme->isUnlock;
    UpdateActive(objLockBom.Get(), locked);
    UpdateActive(objMask.Get(), locked);
    if (locked)
    {
        // Only the label of the theme's own lock type is shown: a level lock with value 12 reads
        // "Lv.12", a coin lock with value 300 reads "300", and an ad lock has an object without a
        // number.
        ShowText(txtLockLevel, theme->lock_type == ThemeLockType::level);
        if (theme->lock_type == ThemeLockType::level && txtLockLevel.Get())
            txtLockLevel->SetText(fmt::format("Lv.{0}", theme->lock_value));
        UpdateActive(objLockAD.Get(), theme->lock_type == ThemeLockType::ad);
        ShowBadge(txtLockCoin, theme->lock_type == ThemeLockType::coin);
        if (theme->lock_type == ThemeLockType::coin && txtLockCoin.Get())
            txtLockCoin->SetText(std::to_string(theme->lock_value));
    }
    UpdateDownloadUIShow();
}

// A theme that is not packaged has three looks: the download icon while it is neither downloaded
// nor downloading, spinner and percentage during the visible count, and none of these once
// recorded. After a failure isViewDownloading is false again, so the icon returns.
void ThemeItemView::UpdateDownloadUIShow()
{
    ThemeAsset* theme = Theme();
    if (theme == nullptr)
        return;
    if (theme->IsPackageAsset())
    {
        UpdateActive(objDownload.Get(), false);
        SetSpinner(false);
        SetProgressBadge(false);
        return;
    }
    UpdateActive(objDownload.Get(), !theme->isPlayedDownloaded && !theme->isViewDownloading);
    SetSpinner(theme->isViewDownloading);
    SetProgressBadge(theme->isViewDownloading);
    // Writes the current value at once, so a tile drawn in mid-download does not wait for the next
    // progress event.
    if (theme->isViewDownloading)
        UpdateItemDownProgress(Percent(theme->viewDownloadProgress));
}

void ThemeItemView::UpdateItemDownProgress(const std::string& progress)
{
    if (Engine::Text* text = txtDownProgress.Get())
        text->SetText(progress);
}

void ThemeItemView::OnThemeApply(bool apply)
{
    if (Engine::Selectable* frame = selectableFrame.Get())
        frame->SetInteractable(apply);
    if (ThemeAsset* theme = Theme())
    {
        // The new-theme flag is a copy, so it is read again from the manager before the dot is
        // redrawn.
        theme->UpdateShowNewTipState();
        UpdateActive(objNewTip.Get(), theme->isShowNewTip);
    }
}

void ThemeItemView::OnThemeClick()
{
    ThemeAsset* theme = Theme();
    if (theme == nullptr)
        return;
    if (!theme->isUnlock)
    {
        // A locked theme starts downloading on the first click, so the file can arrive while the
        // player is still in the popup. The three tests keep out themes that have their file or
        // are already on the way.
        if (!theme->isPlayedDownloaded && !theme->IsPackageAsset() && !theme->isViewDownloading)
            DownloadThemeItemView();
        auto data = std::make_shared<ThemeTipViewData>();
        data->themeAsset = theme;
        data->themeItemView = Engine::MakeHandle(this);
        if (auto* views = VornFramework::UIModule::GameViewMgr::Instance())
            views->ShowView<ThemeTipView>(data);
        return;
    }
    if (theme->isPlayedDownloaded || theme->IsPackageAsset())
    {
        // Clicking the theme already in use does nothing, which avoids reloading its background.
        if (!ThemeManager::Instance().IsNotCurrentApplyTheme(theme->id))
            return;
        ThemeManager::Instance().ApplyTheme(theme);
        TipUtil::ShowTip(ILConsts::Theme_TipApply());
        return;
    }
    if (!VornFramework::NetworkUtil::IsNetAvaliable())
    {
        TipUtil::ShowTip(ILConsts::Theme_TipNoInternet());
        return;
    }
    TipUtil::ShowTip(ILConsts::Theme_TipDownload());
    // Another click during a download only repeats the message.
    if (!theme->isViewDownloading)
        DownloadThemeItemView();
}

void ThemeItemView::DownloadThemeItemView()
{
    ThemeAsset* theme = Theme();
    if (theme == nullptr)
        return;
    // Subscribed at the tile's first download and not in InitItemView, so a tile that never
    // started one shows no failure message; the flag keeps retries from showing it several times.
    if (!_failSubscribed)
    {
        _failSubscribed = true;
        Engine::Handle<ThemeItemView> self = Engine::MakeHandle(this);
        theme->downloadFail.Add(
            [self]
            {
                if (ThemeItemView* tile = self.Get())
                {
                    TipUtil::ShowTip(ILConsts::Theme_TipDownloadFail());
                    tile->UpdateDownloadUIShow();
                }
            });
    }
    theme->Download();
    // Starts the visible count and sets isViewDownloading; the redraw must follow it, or it would
    // still draw the download icon.
    theme->UpdateViewProgress();
    UpdateDownloadUIShow();
}
