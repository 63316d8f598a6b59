/*
 * Takes one theme's background from download to display. Download starts or skips the bundle's
 * transfer, whose events move _assetDownloadProgress, and a per-frame coroutine walks the shown
 * percentage after it; the theme is recorded as downloaded when that count ends, not when the file
 * arrives. Load then builds the background from a packaged template or from the bundle, which must
 * first pass ThemeBackgroundCheck. Callbacks handed to the theme manager and the coroutine hold a
 * weak reference to _alive, so they do nothing once the theme is gone.
 */
#include "Views/Theme/ThemeAsset.h"

#include "Engine/Core/GameObject.h"
#include "GameData/Cloud/FirebaseConst.h"
#include "GameData/StorageAsset/AssetBundle.h"
#include "GameData/StorageAsset/GameAssetManager.h"
#include "Views/Theme/ThemeBackgroundCheck.h"
#include "Views/Theme/ThemeManager.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"
#include "Vorn.Runtime/Utils/PlatformUtil.h"
#include "VornFramework/Coroutine/CoroutineUtil.h"
#include "VornFramework/Utils/FileUtil.h"

#include <algorithm>
#include <fmt/format.h>

namespace
{
constexpr const char* TAG = "ThemeAsset";
constexpr float kViewProgressStep = 0.01f;
} // namespace

std::string ThemeAsset::PackageTemplateKey(int32_t id)
{
    return fmt::format("Assets/ABAssets/ThemeAssets/{0}.prefab", id);
}

std::string ThemeAsset::BundleUrl(int32_t id)
{
    using VornFramework::FirebaseConst;
    // The platform name is part of the address, so each platform fetches its own bundle;
    // thumbnails are shared and have no such part.
    return fmt::format("{0}theme_156{1}{2}{3}{4}", FirebaseConst::CDNRoot(), FirebaseConst::CDNDIR,
                       Vorn::PlatformUtil::GetPlatformName(), FirebaseConst::CDNDIR, id);
}

std::string ThemeAsset::ThumbnailUrl(int32_t id)
{
    using VornFramework::FirebaseConst;
    return fmt::format("{0}theme{1}Thumbnails{2}{3}.png", FirebaseConst::CDNRoot(), FirebaseConst::CDNDIR,
                       FirebaseConst::CDNDIR, id);
}

ThemeAsset::ThemeAsset(const ThemeConfigItem& item)
    : id(item.id), lock_type(item.lock_type), lock_value(item.lock_value), bannerColor(item.banner_color),
      music(item.music)
{
    using Priority = VornFramework::TaskPriority;
    // A file the catalogue gives no digest for is never fetched: its address stays empty, and
    // the storage asset fails such a download at once.
    const std::string bundleUrl = item.asset_sha256.empty() ? std::string() : BundleUrl(id);
    const std::string thumbnailUrl = item.thumbnail_sha256.empty() ? std::string() : ThumbnailUrl(id);
    // Theme 7 gets the name "7_asset" and the path "theme/7_asset"; the suffix keeps the bundle
    // apart from the thumbnail of the same id.
    asset = std::make_unique<GameModules::StorageABAsset>(fmt::format("{0}_asset", id), bundleUrl,
                                                          fmt::format("theme/{0}_asset", id), Priority::Top);
    asset->sha256 = item.asset_sha256;
    thumbnail = std::make_unique<GameModules::StorageImageAsset>(
        fmt::format("{0}_thumbnail", id), thumbnailUrl, fmt::format("theme/{0}_thumbnail", id),
        Priority::Top);
    thumbnail->sha256 = item.thumbnail_sha256;
    UpdateAssetState();
}

ThemeAsset::~ThemeAsset()
{
    StopUpdateViewProgress();
}

void ThemeAsset::UpdateAssetState()
{
    // The flags are copies of what the manager knows at this moment, so a later change there shows
    // here only after another refresh.
    ThemeManager& manager = ThemeManager::Instance();
    isUnlock = manager.IsThemeUnlock(id);
    isPlayedDownloaded = manager.IsThemeDownload(id);
    UpdateShowNewTipState();
}

void ThemeAsset::UpdateShowNewTipState()
{
    isShowNewTip = ThemeManager::Instance().IsShowNewTip(id);
}

bool ThemeAsset::IsPackageAsset() const
{
    const auto& packaged = ThemeManager::PackageThemes;
    return std::find(packaged.begin(), packaged.end(), id) != packaged.end();
}

std::shared_ptr<Engine::Sprite> ThemeAsset::ThumbnailSprite() const
{
    return thumbnail ? thumbnail->Sprite() : nullptr;
}

bool ThemeAsset::NeedsDownload() const
{
    return !IsPackageAsset() && asset->IsNeedDownload();
}

void ThemeAsset::SubscribeDownloadOnce()
{
    // The bundle's events last as long as the bundle: one set of handlers serves every download.
    if (_downloadSubscribed)
        return;
    _downloadSubscribed = true;
    // These handlers may capture this without a liveness check, because the asset that holds them
    // is owned by this object.
    asset->onDownloadProgress.Add([this](float progress) { _assetDownloadProgress = progress; });
    asset->onDownloadComplete.Add(
        [this]
        {
            // Sets the end value itself instead of counting on a last progress event of exactly 1,
            // since the coroutine cannot finish below it.
            _assetDownloadProgress = 1.0f;
            _isAssetDownloadComplete = true;
            downloadComplete.Raise();
        });
    asset->onDownloadFail.Add(
        [this]
        {
            // The stop comes first because it clears isViewDownloading, which tiles read when they
            // redraw in answer to downloadFail.
            StopUpdateViewProgress();
            downloadFail.Raise();
        });
}

// Starts only the transfer; the caller starts the visible count with UpdateViewProgress. A
// packaged theme completes and raises downloadComplete inside this call. A bundle that is already
// present is marked finished without that event, and the count alone then leads to
// viewDownloadComplete.
void ThemeAsset::Download()
{
    if (IsPackageAsset())
    {
        _assetDownloadProgress = 1.0f;
        _isAssetDownloadComplete = true;
        downloadComplete.Raise();
        return;
    }
    if (asset->IsNeedDownload())
    {
        // The handlers must be in place before the download starts, since one with an empty
        // address fails at once.
        SubscribeDownloadOnce();
        asset->Download();
        return;
    }
    _assetDownloadProgress = 1.0f;
    _isAssetDownloadComplete = true;
}

void ThemeAsset::UpdateViewProgress()
{
    // Two tiles can show the same theme, so a second request joins the running count instead of
    // starting another that would double its speed.
    if (isViewDownloading)
        return;
    isViewDownloading = true;
    if (_viewProgressCoroutine.IsValid())
        VornFramework::CoroutineUtil::Instance()->Stop(_viewProgressCoroutine);
    _viewProgressCoroutine =
        VornFramework::CoroutineUtil::Instance()->Begin(ViewProgressRoutine(this, _alive));
}

void ThemeAsset::StopUpdateViewProgress()
{
    isViewDownloading = false;
    // The destructor also comes through here, possibly after the coroutine runner is gone, so the
    // runner is used only if it still exists.
    if (_viewProgressCoroutine.IsValid() && VornFramework::CoroutineUtil::InstanceExists())
        VornFramework::CoroutineUtil::Instance()->Stop(_viewProgressCoroutine);
    _viewProgressCoroutine = {};
}

// Static, with both arguments copied into the coroutine, so that after each wait it can test alive
// before it touches self.
Engine::Routine ThemeAsset::ViewProgressRoutine(ThemeAsset* self, std::weak_ptr<bool> alive)
{
    while (!alive.expired())
    {
        // Adds at most one step a frame: with the file at 0.5 the display climbs to about 50% and
        // waits there. Even a file that is present at once takes about 100 frames to count up.
        // Rounding can leave the sum just under 1; one more step then gives about 1.01, which the
        // integer cast still prints as "100%".
        if (self->viewDownloadProgress < self->_assetDownloadProgress)
        {
            self->viewDownloadProgress += kViewProgressStep;
            self->downloadProgress.Raise(
                fmt::format("{0}%", static_cast<int>(self->viewDownloadProgress * 100.0f)));
        }
        else if (self->viewDownloadProgress >= 1.0f && self->_isAssetDownloadComplete)
        {
            self->OnViewDownloadComplete();
            co_return;
        }
        co_await Engine::WaitFrames{1};
    }
}

void ThemeAsset::OnViewDownloadComplete()
{
    // The download is recorded and the flags are set before the event, because tiles redraw from
    // those flags. The handle is cleared as the routine calling this is about to end by itself.
    ThemeManager::Instance().DownloadedTheme(id);
    isPlayedDownloaded = true;
    isViewDownloading = false;
    _viewProgressCoroutine = {};
    viewDownloadComplete.Raise();
}

void ThemeAsset::Load(std::function<void()> failCallback)
{
    // Raised before anything is loaded, so the tile's frame marks the theme at once; a bundle that
    // then fails is reported through failCallback.
    applyCallBack.Raise(true);
    if (IsPackageAsset())
    {
        const std::string key = PackageTemplateKey(id);
        std::weak_ptr<bool> alive = _alive;
        ThemeManager::Instance().LoadThemeBackgroundView(
            [this, alive, key](Engine::GameObject* parent)
            {
                if (alive.expired())
                    return;
                Engine::GameObject* instance =
                    GameModules::GameAssetManager::Instance().LoadAndInstantiatePrefab(key, parent);
                // A missing packaged template is logged and passed on as null, leaving no loaded
                // object; failCallback is not run on this path.
                if (instance == nullptr)
                    Vorn::Log::E(TAG, "theme {0} has no packaged background {1}", id, key);
                ShowBackground(instance);
            });
        return;
    }
    // A bundle still in memory raises no new load event, so it is handled directly.
    if (asset->Bundle())
    {
        OnBundleLoaded(failCallback);
        return;
    }
    // These handlers serve this load only, so each application builds one background.
    _loadCompleteId = asset->onLoadComplete.Add(
        [this, failCallback](const std::any&)
        {
            // Whichever event answers first removes both handlers; one left behind would answer
            // the next load as well and build a second background.
            asset->onLoadComplete.Remove(_loadCompleteId);
            asset->onLoadFail.Remove(_loadFailId);
            OnBundleLoaded(failCallback);
        });
    _loadFailId = asset->onLoadFail.Add(
        [this, failCallback]
        {
            asset->onLoadComplete.Remove(_loadCompleteId);
            asset->onLoadFail.Remove(_loadFailId);
            RefuseBundle(failCallback);
        });
    asset->Load();
}

void ThemeAsset::OnBundleLoaded(const std::function<void()>& failCallback)
{
    auto bundle = asset->Bundle();
    std::string reason;
    // A null bundle skips the check and leaves reason empty, which the log turns into "not
    // loaded".
    if (!bundle || !ThemeBackgroundCheck::IsShowable(*bundle, id, reason))
    {
        Vorn::Log::E(TAG, "theme {0} bundle refused: {1}", id, reason.empty() ? "not loaded" : reason);
        RefuseBundle(failCallback);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The callback keeps the very bundle that was checked, rather than asking the asset again when
    // the parent object is ready.
    ThemeManager::Instance().LoadThemeBackgroundView(
        [this, alive, bundle](Engine::GameObject* parent)
        {
            if (alive.expired())
                return;
            ShowBackground(bundle->Instantiate(std::to_string(id), parent));
        });
}

void ThemeAsset::RefuseBundle(const std::function<void()>& failCallback)
{
    // A file that does not load is no download: it goes, and the next queueing fetches it anew.
    if (auto bundle = asset->Bundle())
        GameModules::GameAssetManager::Instance().RemoveAssetBundle(bundle, false);
    // The asset lets go of the bundle before its file is deleted. Both progress fields then return
    // to their starting values, and failCallback comes last so that it meets the finished reset.
    asset->OnUnLoad();
    if (asset->IsExists())
        VornFramework::FileUtil::DeleteFile(asset->path);
    _isAssetDownloadComplete = false;
    _assetDownloadProgress = 0.0f;
    Vorn::GuardedCall(failCallback);
}

void ThemeAsset::ShowBackground(Engine::GameObject* instance)
{
    // A null instance clears the handle, so LoadedObject returns null instead of an earlier
    // background.
    _loadThmeObj = instance ? instance->GetHandle() : Engine::Handle<Engine::GameObject>();
    ThemeManager::Instance().PrepareThemeVideo(instance);
}

// Undoes Load for both kinds of theme; a packaged one has no bundle to remove. Unlike RefuseBundle
// it leaves the file on disk, so applying the theme again needs no new download.
void ThemeAsset::UnLoad()
{
    applyCallBack.Raise(false);
    if (auto bundle = asset->Bundle())
        GameModules::GameAssetManager::Instance().RemoveAssetBundle(bundle, false);
    asset->OnUnLoad();
    if (Engine::GameObject* loaded = _loadThmeObj.Get())
        Engine::GameObject::Destroy(loaded);
    _loadThmeObj = {};
    ThemeManager::Instance().DisposeVideo();
}

void ThemeAsset::SetPackageThumbnail(std::shared_ptr<Engine::Sprite> sprite)
{
    thumbnail->SetPackageAsset(std::move(sprite));
}
