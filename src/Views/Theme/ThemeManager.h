#pragma once

#include "Engine/Core/Handle.h"
#include "GameData/Reward/RewardItem.h"
#include "GameData/Theme/ThemeConfig.h"
#include "GameData/Theme/ThemeData.h"
#include "VornFramework/Singleton/Singleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Engine
{
class GameObject;
class Sprite;
class VideoPlayer;
} // namespace Engine

class EventPlayerLevelAdd;
class LevelBackgroundView;
class ThemeAsset;

// Owner of the board background themes for the whole run: the catalogue and the player's theme
// state, one ThemeAsset per catalogue theme, the unlocks of passed level themes, the downloads of
// the themes within reach, and the applied theme shown behind the board. Main thread only.
class ThemeManager : public VornFramework::Singleton<ThemeManager>
{
public:
    static constexpr const char* TAG = "ThemeManager";
    static constexpr int32_t DefaultThemeID = 70001;
    // Level themes this many levels ahead are fetched before they are won.
    static constexpr int32_t CacheLevel = 20;
    static inline const std::vector<int32_t> PackageThemes = {70001, 70002};

    ~ThemeManager() override;

    // Start-up: reads the catalogue and the state, builds the themes, installs the packaged
    // thumbnails, queues the themes within reach; callback ends the start-up step.
    void InitGameThmeme(std::function<void()> callback);

    // Unlocks (dot on, saved); false when the state could not be written, and then nothing changed.
    bool UnLockTheme(int32_t themeID, bool updateThemeAsset);
    // Takes back an unlock whose price could not be paid.
    void RevokeUnlock(int32_t themeID);
    void ApplyTheme(ThemeAsset* themeAsset);
    void LoadCurrentThemeAsset();
    void CacheTheme(ThemeAsset& themeAsset, bool addFirst);
    std::optional<RewardItem> GetThemeReward(int32_t level) const;

    bool IsThemeUnlock(int32_t id) const { return data.IsUnlocked(id); }
    bool IsThemeDownload(int32_t id) const { return data.IsDownloaded(id); }
    bool IsShowNewTip(int32_t id) const { return data.IsShowNewTip(id); }
    int32_t CurrentThemeID() const { return data.current_id; }
    bool IsNotCurrentApplyTheme(int32_t id) const;
    ThemeAsset* GetThemeAsset(int32_t themeID) const;
    ThemeAsset* CurrentApplyThemeAsset() const { return currentApplyThemeAsset; }
    std::shared_ptr<Engine::Sprite> GetThemeThumbnail(int32_t themeID) const;
    void DownloadedTheme(int32_t id) { data.DownloadedTheme(id); }
    // The themes in catalogue order.
    const std::vector<ThemeAsset*>& Themes() const { return _ordered; }
    const ThemeConfig& Config() const { return config; }

    // Presentation: the parent of the applied background, its video, and the one-shot listeners
    // that hear when the applied theme is in place.
    void LoadThemeBackgroundView(std::function<void(Engine::GameObject* parent)> callback);
    void PrepareThemeVideo(Engine::GameObject* videoObject);
    void PlayThemeVideo();
    void DisposeVideo();
    Engine::VideoPlayer* ThemeVideo() const { return themeVideo.Get(); }
    static void AddThemeLoadComplete(std::function<void()> listener);
    // The applied theme's music name, or empty.
    std::string CurrentMusic() const;

    // Forgets everything (tests; a new run in the same process).
    void Reset();

private:
    friend class Vorn::Singleton<ThemeManager>;
    ThemeManager();

    void PassLevelCheckCache(const EventPlayerLevelAdd& event);
    void InstallPackageThumbnails();
    void InitCacheTheme();
    void FinishThemeLoad();
    void OnThemeVideoError(const std::string& message);
    static int32_t PlayerLevel();

    ThemeConfig config;
    ThemeData data;
    std::map<int32_t, std::unique_ptr<ThemeAsset>> themeAssetDict;
    std::vector<ThemeAsset*> _ordered;
    ThemeAsset* currentApplyThemeAsset = nullptr;
    Engine::Handle<Engine::VideoPlayer> themeVideo;
    Engine::Handle<LevelBackgroundView> _levelBackgroundView;
    bool _listening = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    static inline std::vector<std::function<void()>> themeLoadComplete;
};
