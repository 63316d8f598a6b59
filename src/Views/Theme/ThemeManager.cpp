/*
 * Builds one ThemeAsset per accepted catalogue entry, owns them in themeAssetDict and keeps
 * borrowed pointers to them in _ordered and currentApplyThemeAsset. Start-up fills these, unlocks
 * level themes already passed and queues downloads; a level gain queues more. Applying a theme
 * saves the choice, loads it and falls back to the default on failure, while the failure and video
 * paths end in FinishThemeLoad, which runs the waiting listeners and closes the loading view.
 * Asynchronous callbacks hold a weak copy of _alive, which Reset replaces, so results that arrive
 * after a reset are dropped.
 */
#include "Views/Theme/ThemeManager.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Video/VideoPlayer.h"
#include "GameData/Config/ItemConfig.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/StorageConfig/ThemeStorageConfig.h"
#include "GameServices/AppAnalytics.h"
#include "TileGamePlay/CrashReport.h"
#include "Views/Common/LoadingView.h"
#include "Views/Level/LevelBackgroundView.h"
#include "Views/Theme/ThemeAsset.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/GuardedCall.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Event/GameEvent.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <charconv>

namespace
{
constexpr const char* kThumbnailLabel = "theme_thumbnail";

// A packaged thumbnail's name is its theme id; 0 for a name that is not a number.
int32_t ThemeIdOfName(const std::string& name)
{
    int32_t id = 0;
    // The end check refuses a partly numeric name: "70001" gives 70001, but for "70001_b" parsing
    // stops at the underscore, short of the end, and the result is 0. A number too large for
    // int32_t sets the error and gives 0 too.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    return error == std::errc() && end == name.data() + name.size() ? id : 0;
}

// The lock type comes from catalogue data, so it can hold a value outside these three;
// InitGameThmeme skips such entries.
bool IsKnownLockType(ThemeLockType type)
{
    return type == ThemeLockType::level || type == ThemeLockType::coin || type == ThemeLockType::ad;
}
} // namespace

ThemeManager::ThemeManager() = default;
// Defined here, where ThemeAsset.h is included: the header just forward-declares ThemeAsset, and
// unique_ptr needs the complete type to delete one.
ThemeManager::~ThemeManager() = default;

// Counts as level 1 while there is no player data, so the callers need no null test.
int32_t ThemeManager::PlayerLevel()
{
    const VornFramework::PlayerData* player = VornFramework::GameGlobalData::PlayerData();
    return player ? player->Level() : 1;
}

void ThemeManager::InitGameThmeme(std::function<void()> callback)
{
    // A second call without Reset in between must not register the level listener twice.
    if (!_listening)
    {
        VornFramework::EventMgr::Instance().AddListener(this, &ThemeManager::PassLevelCheckCache);
        _listening = true;
    }
    auto store = VornFramework::ThemeStorageConfig::Instance();
    auto catalogue = store ? store->config() : nullptr;
    // Without a catalogue the config is empty: the loop below builds nothing, no theme is applied,
    // and start-up still goes on to callback.
    config = catalogue ? *catalogue : ThemeConfig();
    data = ThemeData();
    data.LoadData();

    themeAssetDict.clear();
    _ordered.clear();
    currentApplyThemeAsset = nullptr;
    const int32_t level = PlayerLevel();
    for (const ThemeStyle& style : config.items)
    {
        for (const ThemeConfigItem& item : style.items)
        {
            // The id becomes a file path and an address: nothing outside the theme range gets there.
            if (!ThemeConfig::IsThemeID(item.id) || !IsKnownLockType(item.lock_type))
            {
                Vorn::Log::E(TAG, "catalogue entry {0} (lock type {1}) is no theme, skipped", item.id,
                             static_cast<int32_t>(item.lock_type));
                continue;
            }
            // Strictly below: at player level 12 a theme locked to level 11 counts as passed and
            // is unlocked, one locked to level 12 does not yet. The asset is built just after
            // this, so updateThemeAsset is false.
            if (item.lock_type == ThemeLockType::level && item.lock_value < level)
                UnLockTheme(item.id, false);
            auto created = std::make_unique<ThemeAsset>(item);
            ThemeAsset* theme = created.get();
            // For a repeated id the later entry wins. The old pointer must leave _ordered before
            // the assignment below destroys its asset, otherwise the list would keep a dangling
            // pointer.
            if (auto old = themeAssetDict.find(item.id); old != themeAssetDict.end())
                std::erase(_ordered, old->second.get());
            themeAssetDict[item.id] = std::move(created);
            _ordered.push_back(theme);
        }
    }
    // A current_id of 0 is read as the default theme, without the error below. If the catalogue
    // lacks the default as well, currentApplyThemeAsset stays null, which the later methods check
    // for.
    const int32_t current = data.current_id == 0 ? DefaultThemeID : data.current_id;
    currentApplyThemeAsset = GetThemeAsset(current);
    if (!currentApplyThemeAsset && current != DefaultThemeID)
    {
        // A saved theme the catalogue no longer has: the default one is applied and saved.
        Vorn::Log::E(TAG, "the applied theme {0} is not in the catalogue, {1} is applied", current,
                     DefaultThemeID);
        data.ApplyTheme(DefaultThemeID);
        currentApplyThemeAsset = GetThemeAsset(DefaultThemeID);
    }
    VornFramework::ItemConfig::SetThemeThumbnailSource(
        [](int32_t themeID) { return ThemeManager::Instance().GetThemeThumbnail(themeID); });

    std::weak_ptr<bool> alive = _alive;
    Engine::AssetCatalogue& assets = Engine::AssetCatalogue::Default();
    // With no packaged thumbnails there is nothing to wait for, and callback runs before this
    // method returns. Otherwise it runs when the load ends, in success or failure, unless Reset
    // came first. Callers have to cope with both orders.
    if (assets.KeysWithLabel(kThumbnailLabel).empty())
    {
        InitCacheTheme();
        Vorn::GuardedCall(callback);
        return;
    }
    assets.LoadByLabelAsync(kThumbnailLabel)
        .Then(
            [this, alive, callback](const std::vector<Engine::AssetPtr>& pictures)
            {
                if (alive.expired())
                    return;
                for (const Engine::AssetPtr& picture : pictures)
                {
                    // A picture finds its theme by name alone; one without a matching theme, or an
                    // invalid one, is passed over.
                    ThemeAsset* theme = GetThemeAsset(ThemeIdOfName(picture->Name()));
                    if (!theme || !picture->IsValid())
                        continue;
                    auto texture = Engine::TextureCache::FromImageBytes(picture->Bytes(), picture->Key());
                    theme->SetPackageThumbnail(texture ? Engine::Sprite::FromTexture(texture, picture->Name())
                                                       : Engine::Sprite::Blank(picture->Name()));
                }
                // Released after the loop, which still reads the names, keys and bytes of the
                // pictures.
                Engine::AssetCatalogue::Default().Release(pictures);
                InitCacheTheme();
                Vorn::GuardedCall(callback);
            })
        .Catch(
            [this, alive, callback](const std::string& error)
            {
                if (alive.expired())
                    return;
                Vorn::Log::E(TAG, "packaged thumbnails did not load: {0}", error);
                InitCacheTheme();
                Vorn::GuardedCall(callback);
            });
}

void ThemeManager::InitCacheTheme()
{
    const int32_t level = PlayerLevel();
    for (ThemeAsset* theme : _ordered)
    {
        if (theme->IsPackageAsset())
            continue;
        // Both parts must be present to skip a theme: if either the asset or the thumbnail is
        // missing, CacheTheme asks for both.
        if (theme->asset->IsExists() && theme->thumbnail->IsLoaded())
            continue;
        if (theme->lock_type == ThemeLockType::level)
        {
            // At level 10 with CacheLevel 20, themes locked up to and including level 30 are
            // requested.
            if (theme->lock_value <= level + CacheLevel)
                CacheTheme(*theme, false);
            continue;
        }
        // Coin and ad themes have no level to wait for, so they are requested at any player level,
        // with addFirst set.
        CacheTheme(*theme, true);
    }
}

// Moves the download window along as the player gains levels. Coin and ad themes are left out,
// because InitCacheTheme requests them regardless of level.
void ThemeManager::PassLevelCheckCache(const EventPlayerLevelAdd&)
{
    const int32_t level = PlayerLevel();
    for (ThemeAsset* theme : _ordered)
    {
        if (theme->lock_type == ThemeLockType::level && theme->lock_value < level + CacheLevel &&
            !theme->asset->IsExists() && !theme->IsPackageAsset())
            CacheTheme(*theme, false);
    }
}

void ThemeManager::CacheTheme(ThemeAsset& themeAsset, bool addFirst)
{
    Vorn::Log::E(TAG, "Add CacheTheme ID:{0}", themeAsset.id);
    themeAsset.asset->Download({}, {}, {}, addFirst);
    themeAsset.thumbnail->Download({}, {}, {}, addFirst);
}

// ThemeData may already have changed when it reports failure, so the copy taken first is put back
// and the ThemeAsset is not refreshed.
bool ThemeManager::UnLockTheme(int32_t themeID, bool updateThemeAsset)
{
    const ThemeData before = data;
    if (!data.UnLockTheme(themeID, true, true))
    {
        data = before;
        return false;
    }
    if (updateThemeAsset)
    {
        if (ThemeAsset* theme = GetThemeAsset(themeID))
            theme->UpdateAssetState();
    }
    return true;
}

// Undoes UnLockTheme for ThemeTipView when the coins cannot be spent, and refreshes the asset so
// that its state follows the data again.
void ThemeManager::RevokeUnlock(int32_t themeID)
{
    data.LockTheme(themeID);
    if (ThemeAsset* theme = GetThemeAsset(themeID))
        theme->UpdateAssetState();
}

// Null or the theme already applied changes nothing: no loading view opens and no listener runs.
// Otherwise the new id goes into the data before its load has succeeded; if that load fails, the
// fallback comes back through here and records the default id instead.
void ThemeManager::ApplyTheme(ThemeAsset* themeAsset)
{
    if (themeAsset == nullptr || themeAsset == currentApplyThemeAsset)
        return;
    LoadingView::ShowLoading();
    // The old theme is unloaded while the pointer still names it; the assignment below replaces
    // the pointer.
    if (currentApplyThemeAsset)
        currentApplyThemeAsset->UnLoad();
    currentApplyThemeAsset = themeAsset;
    data.ApplyTheme(themeAsset->id);
    VornFramework::AppAnalytics::SetUserProperty(VornFramework::AppAnalytics::PropertyTheme,
                                                 std::to_string(themeAsset->id));
    LoadCurrentThemeAsset();
}

void ThemeManager::LoadCurrentThemeAsset()
{
    ThemeAsset* applied = currentApplyThemeAsset;
    if (applied == nullptr)
    {
        FinishThemeLoad();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // This callback handles a failed load. It tests alive before touching applied, because Reset
    // destroys the asset that applied points to.
    applied->Load(
        [this, alive, applied]
        {
            if (alive.expired())
                return;
            Vorn::Log::E(TAG, "theme {0} did not load: queued again, {1} is applied", applied->id,
                         DefaultThemeID);
            CacheTheme(*applied, true);
            ThemeAsset* fallback = GetThemeAsset(DefaultThemeID);
            // Keeps the fallback from repeating itself: when the default theme is missing or is
            // the one that failed, the waiting listeners are released and nothing more is loaded.
            if (fallback == nullptr || fallback == applied)
            {
                FinishThemeLoad();
                return;
            }
            ApplyTheme(fallback);
        });
}

// Returns the first match in catalogue order, unlocked or not: with two themes locked to level 15,
// the earlier one is the reward for level 15.
std::optional<RewardItem> ThemeManager::GetThemeReward(int32_t level) const
{
    for (const ThemeAsset* theme : _ordered)
    {
        if (theme->lock_type == ThemeLockType::level && theme->lock_value == level)
            return RewardItem(theme->id, 1);
    }
    return std::nullopt;
}

bool ThemeManager::IsNotCurrentApplyTheme(int32_t id) const
{
    return currentApplyThemeAsset == nullptr || currentApplyThemeAsset->id != id;
}

// The pointer is borrowed from themeAssetDict and ends with its entry, at Reset or the next
// InitGameThmeme. Null for an unknown id.
ThemeAsset* ThemeManager::GetThemeAsset(int32_t themeID) const
{
    auto found = themeAssetDict.find(themeID);
    return found == themeAssetDict.end() ? nullptr : found->second.get();
}

std::shared_ptr<Engine::Sprite> ThemeManager::GetThemeThumbnail(int32_t themeID) const
{
    const ThemeAsset* theme = GetThemeAsset(themeID);
    return theme ? theme->ThumbnailSprite() : nullptr;
}

std::string ThemeManager::CurrentMusic() const
{
    return currentApplyThemeAsset ? currentApplyThemeAsset->music : std::string();
}

// The callback gets the parent at once when the view is already known, and later when it has to
// load. If the view manager or the view is missing, callback does not run and FinishThemeLoad
// releases the waiting listeners instead.
void ThemeManager::LoadThemeBackgroundView(std::function<void(Engine::GameObject* parent)> callback)
{
    if (LevelBackgroundView* known = _levelBackgroundView.Get())
    {
        Vorn::GuardedCall(callback, known->GetGameObject());
        return;
    }
    auto* views = VornFramework::UIModule::GameViewMgr::Instance();
    if (views == nullptr)
    {
        Vorn::Log::E(TAG, "no view manager: the theme background has no parent");
        FinishThemeLoad();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    views->LoadView<LevelBackgroundView>(
        [this, alive, callback](LevelBackgroundView* view)
        {
            if (alive.expired())
                return;
            if (view == nullptr)
            {
                Vorn::Log::E(TAG, "the level background did not load: the theme is not shown");
                FinishThemeLoad();
                return;
            }
            _levelBackgroundView = Engine::MakeHandle(view);
            Vorn::GuardedCall(callback, view->GetGameObject());
        });
}

// The outcomes handled here (no player, inactive player, error, prepared) all reach
// FinishThemeLoad, so a video that cannot play does not hold up the theme.
void ThemeManager::PrepareThemeVideo(Engine::GameObject* videoObject)
{
    Engine::VideoPlayer* video =
        videoObject ? videoObject->GetComponentInChildren<Engine::VideoPlayer>(true) : nullptr;
    themeVideo = video ? Engine::MakeHandle(video) : Engine::Handle<Engine::VideoPlayer>();
    if (video == nullptr)
    {
        FinishThemeLoad();
        return;
    }
    video->SetPlayOnAwake(false);
    video->SetLooping(true);
    std::weak_ptr<bool> alive = _alive;
    video->ErrorReceived().AddListener(
        [this, alive](Engine::VideoPlayer&, const std::string& message)
        {
            if (!alive.expired())
                OnThemeVideoError(message);
        });
    // An inactive player is not prepared, but themeVideo keeps it, so PlayThemeVideo can still
    // start it later.
    if (!video->IsActiveAndEnabled())
    {
        FinishThemeLoad();
        return;
    }
    // Both listeners are in place before Prepare, so a result reported straight away is not
    // missed.
    video->PrepareCompleted().AddListener(
        [this, alive](Engine::VideoPlayer& prepared)
        {
            if (alive.expired())
                return;
            // Playback is started before the loading view closes.
            prepared.Play();
            FinishThemeLoad();
        });
    video->Prepare();
}

void ThemeManager::OnThemeVideoError(const std::string& message)
{
    Vorn::Log::E(TAG, "{0}", message);
    TileGamePlay::CrashReport::Log("theme video: " + message);
    TileGamePlay::CrashReport::NonFatal(message);
    // The background stays without its video (forgotten, so the level does not try it again);
    // whoever waits for the theme goes on.
    themeVideo = {};
    FinishThemeLoad();
}

// The list is moved out first, so a listener may add another while it runs. With two waiting and
// one of them adding a third, two run now and the third waits for the next finish.
void ThemeManager::FinishThemeLoad()
{
    auto listeners = std::move(themeLoadComplete);
    // A moved-from vector is valid but its contents are unspecified; clearing it guarantees an
    // empty list for new listeners.
    themeLoadComplete.clear();
    for (auto& listener : listeners)
        Vorn::GuardedCall(listener);
    LoadingView::CloseLoading();
}

void ThemeManager::PlayThemeVideo()
{
    if (Engine::VideoPlayer* video = themeVideo.Get())
        video->Play();
}

void ThemeManager::DisposeVideo()
{
    themeVideo = {};
}

// An empty listener is dropped here. The others run once, at the next FinishThemeLoad, unless
// Reset clears them first.
void ThemeManager::AddThemeLoadComplete(std::function<void()> listener)
{
    if (listener)
        themeLoadComplete.push_back(std::move(listener));
}

void ThemeManager::Reset()
{
    if (_listening)
        VornFramework::EventMgr::Instance().RemoveListener(this, &ThemeManager::PassLevelCheckCache);
    _listening = false;
    // Replacing the pointer expires the weak copies held by pending callbacks, which then return
    // without touching the manager. The new one serves the next run.
    _alive = std::make_shared<bool>(true);
    // The applied background and its bundle go with the themes.
    if (currentApplyThemeAsset)
        currentApplyThemeAsset->UnLoad();
    currentApplyThemeAsset = nullptr;
    // Destroys the assets, so the applied theme had to be unloaded before this, and the raw
    // pointers in _ordered are dropped right after.
    themeAssetDict.clear();
    _ordered.clear();
    config = ThemeConfig();
    data = ThemeData();
    themeVideo = {};
    _levelBackgroundView = {};
    themeLoadComplete.clear();
    VornFramework::ItemConfig::SetThemeThumbnailSource(nullptr);
}
