#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Routine.h"
#include "GameData/Internal/Multicast.h"
#include "GameData/StorageAsset/StorageABAsset.h"
#include "GameData/StorageAsset/StorageImageAsset.h"
#include "GameData/Theme/ThemeConfig.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine
{
class GameObject;
class Sprite;
} // namespace Engine

// One theme at run time: its catalogue entry, the player's state for it, its two downloadable
// files (the background bundle and the thumbnail) and, while applied, its background object.
// Lives as long as the theme manager. Main thread only.
class ThemeAsset
{
public:
    template <class... A> using Event = VornFramework::Internal::Multicast<A...>;

    // The key of a packaged theme's background template.
    static std::string PackageTemplateKey(int32_t id);
    static std::string BundleUrl(int32_t id);
    static std::string ThumbnailUrl(int32_t id);

    // item.id must be a theme id (the manager checks it before a path or address is built).
    explicit ThemeAsset(const ThemeConfigItem& item);
    ~ThemeAsset();
    ThemeAsset(const ThemeAsset&) = delete;
    ThemeAsset& operator=(const ThemeAsset&) = delete;

    int32_t id = 0;
    std::unique_ptr<GameModules::StorageABAsset> asset;
    std::unique_ptr<GameModules::StorageImageAsset> thumbnail;
    bool isUnlock = false;
    ThemeLockType lock_type = ThemeLockType::level;
    int32_t lock_value = 0;
    std::string bannerColor;
    std::string music;
    bool isPlayedDownloaded = false;
    bool isViewDownloading = false;
    bool isShowNewTip = false;

    // True when it starts loading as the applied theme, false when it is unloaded.
    Event<bool> applyCallBack;
    // The bundle is present (a finished download, or at once for a packaged theme).
    Event<> downloadComplete;
    // A new percentage text, "{0}%".
    Event<const std::string&> downloadProgress;
    Event<> downloadFail;
    // The percentage reached its end and the download is recorded.
    Event<> viewDownloadComplete;

    // The percentage shown on the tile, 0 to about 1; it never goes back.
    float viewDownloadProgress = 0.0f;

    void UpdateAssetState();
    void UpdateShowNewTipState();
    bool IsPackageAsset() const;
    // The thumbnail, or null while it is not loaded.
    std::shared_ptr<Engine::Sprite> ThumbnailSprite() const;
    // The bundle needs a download (not packaged, no file, not loaded).
    bool NeedsDownload() const;

    void Download();
    void UpdateViewProgress();
    void StopUpdateViewProgress();

    // Shows the theme as the level background. failCallback runs when its bundle does not load
    // (missing, broken, or holding no background the game may show); the file is gone by then.
    void Load(std::function<void()> failCallback);
    void UnLoad();
    void SetPackageThumbnail(std::shared_ptr<Engine::Sprite> sprite);

    // The applied background object, or null.
    Engine::GameObject* LoadedObject() const { return _loadThmeObj.Get(); }

private:
    static Engine::Routine ViewProgressRoutine(ThemeAsset* self, std::weak_ptr<bool> alive);
    void OnViewDownloadComplete();
    void SubscribeDownloadOnce();
    void OnBundleLoaded(const std::function<void()>& failCallback);
    void RefuseBundle(const std::function<void()>& failCallback);
    void ShowBackground(Engine::GameObject* instance);

    float _assetDownloadProgress = 0.0f;
    bool _isAssetDownloadComplete = false;
    bool _downloadSubscribed = false;
    Engine::RoutineHandle _viewProgressCoroutine;
    Engine::Handle<Engine::GameObject> _loadThmeObj;
    // Handlers of one load of the bundle, removed when it has answered.
    int _loadCompleteId = 0;
    int _loadFailId = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
