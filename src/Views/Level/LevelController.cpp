/*
 * Runs a level as a chain of callbacks between this singleton, the level screen and the screens
 * that follow. InitLevel checks the record, reseeds the generator, picks a style and opens the
 * screens; OnLevelAnimShow slides the level in and passes LevelStart on as the next step; a win
 * goes from LevelSuccess through the level-end screen to the chest screen, with fallbacks when a
 * screen does not open. The level's fields are written before its screens open, and the statistics
 * are reported before they are reset, so the order inside these methods matters.
 */
#include "Views/Level/LevelController.h"

#include "Engine/Pool/ObjectPool.h"
#include "Engine/Render/SpriteAtlas.h"
#include "GameData/AD/LevelInterstitialUtil.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"
#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/PlayerData.h"
#include "GameData/StorageAsset/GameAssetManager.h"
#include "GameData/StorageConfig/MainLevelConfig.h"
#include "GameData/StorageConfig/MainLevelHooks.h"
#include "GameServices/AppAnalytics.h"
#include "TileGamePlay/LevelStatistics.h"
#include "Views/Chest/ChestProgressViewData.h"
#include "Views/Level/DiaHuntEvent.h"
#include "Views/Level/LevelBackgroundView.h"
#include "Views/Level/LevelFeatures.h"
#include "Views/Level/LevelRushEvent.h"
#include "Views/Level/LevelView.h"
#include "Views/Level/LevelViewData.h"
#include "Views/Level/MainCategory_GameInfo.h"
#include "Views/Theme/ThemeManager.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Event/GameEvent.h"
#include "VornFramework/Sound/SoundManager.h"
#include "VornFramework/UIModule/GameViewMgr.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <fmt/format.h>

namespace TileGamePlay
{
using VornFramework::AppAnalytics;
using VornFramework::ELevelResult;
using VornFramework::ELevelType;

namespace
{
using VornFramework::GameGlobalData;
using VornFramework::UIModule::GameViewMgr;

constexpr std::string_view AtlasKeyPrefix = "Atlases/";

// Empty means that InitLevel seeds from the clock; a value stays in force for every later set-up
// until it is replaced or cleared.
std::optional<uint64_t>& FixedSeed()
{
    static std::optional<uint64_t> seed;
    return seed;
}

// Logs a missing manager but still returns null, so callers must check the result.
GameViewMgr* ViewMgr()
{
    GameViewMgr* mgr = GameViewMgr::Instance();
    if (mgr == nullptr)
        Vorn::Log::E(LevelController::TAG, "no view manager");
    return mgr;
}

const char* HuntName(DiaHuntItemType type)
{
    switch (type)
    {
    case DiaHuntItemType::clover:
        return "clover";
    case DiaHuntItemType::feather:
        return "feather";
    default:
        return "start";
    }
}
} // namespace

// One generator shared by the whole program. It starts from seed 0 and is replaced at each set-up,
// so draws made before the first InitLevel repeat from run to run.
Vorn::Random& LevelController::LevelRandom()
{
    static Vorn::Random random(0);
    return random;
}

// Does not touch the running generator; the seed takes effect at the next InitLevel.
void LevelController::SetLevelSeed(std::optional<uint64_t> seed)
{
    FixedSeed() = seed;
}

// The set-up hook drops InitLevel's result, so a caller that goes through it learns of success
// just by loadFinishCallBack being called.
void LevelController::InstallHooks()
{
    VornFramework::MainLevelHooks::SetInitLevel(
        [](ELevelType levelType, int32_t level, std::optional<TileGamePlay::LevelData> levelData,
           std::function<void()> loadFinishCallBack)
        { Instance().InitLevel(levelType, level, std::move(levelData), std::move(loadFinishCallBack)); });
    VornFramework::MainLevelHooks::SetLevelAnimShow([](bool playAnim)
                                                    { Instance().OnLevelAnimShow(playAnim); });
}

std::string LevelController::LevelName() const
{
    return fmt::format("{}-{}", ToString(LevelType), Level);
}

::LevelView* LevelController::GetLevelView() const
{
    GameViewMgr* mgr = GameViewMgr::Instance();
    return mgr ? mgr->GetView<::LevelView>() : nullptr;
}

// A missing record or style is refused before LevelData, LevelType and Level are written, so those
// three still describe the previous level afterwards. The player sees a tip in both cases.
bool LevelController::InitLevel(ELevelType levelType, int32_t level,
                                std::optional<TileGamePlay::LevelData> levelData,
                                std::function<void()> loadFinishCallBack)
{
    if (!levelData)
    {
        Vorn::Log::E(TAG, "level {0} has no record, it is not started", level);
        VornFramework::MainLevelHooks::ShowTip(
            VornFramework::ILUtil::Translate(VornFramework::ILConsts::Tip_NO_LEVEL));
        return false;
    }
    // Reseeded before the steps below, so with a fixed seed the level's draws from this generator
    // start from the same point each time.
    LevelRandom() = Vorn::Random(
        FixedSeed().value_or(static_cast<uint64_t>(VornFramework::TimeUtil::GetCurrentTimeStamp())));
    levelData->FillData();
    if (!ChooseTileStyle(*levelData))
    {
        VornFramework::MainLevelHooks::ShowTip(
            VornFramework::ILUtil::Translate(VornFramework::ILConsts::Tip_NO_LEVEL));
        return false;
    }
    LevelData = std::move(*levelData);
    LevelType = levelType;
    Level = level;
    Vorn::Log::W(TAG, LevelData.ToString());
    LevelStatistics::ResetLevelStatistics();

    LevelRushEvent::Current().StartLevel();
    DiaHuntEvent::Current().StartLevel(LevelHuntTypeList);

    // Takes back the pieces of the previous level before the new screen asks for its own. A pool
    // that Find does not know is skipped.
    for (const std::string_view pool : {GameDefine::Pool_Block, GameDefine::Pool_Tile, GameDefine::Pool_Star,
                                        GameDefine::Pool_Line, GameDefine::Pool_Node})
    {
        if (Engine::ObjectPool* found = Engine::ObjectPool::Find(pool))
            found->ReleaseAll();
    }

    // The level's fields, statistics and events have already moved to the new level here, so a
    // false result from this point does not mean that nothing changed.
    GameViewMgr* mgr = ViewMgr();
    if (mgr == nullptr)
        return false;
    mgr->ShowView<LevelBackgroundView>([](LevelBackgroundView*)
                                       { ThemeManager::Instance().PlayThemeVideo(); });
    auto data = std::make_shared<LevelViewData>();
    data->LevelData = LevelData;
    // Passes the caller's callback on just when the atlas is present; if the pictures failed to
    // load, the caller is not told that loading finished.
    data->SuccessCallBack = [this, loadFinishCallBack = std::move(loadFinishCallBack)]
    {
        if (IsLevelAssetLoadFinish() && loadFinishCallBack)
            loadFinishCallBack();
    };
    mgr->ShowView<::LevelView>(data);
    return true;
}

// Settles which pictures the level uses. A level with 20 tile types that asks for a style of 16
// pictures fails the count test, so a replacement is looked up for 20 types; if there is none, the
// level is refused.
bool LevelController::ChooseTileStyle(const TileGamePlay::LevelData& levelData)
{
    StylesConfig = TileStylesConfig::LoadConfig();
    if (!StylesConfig)
        return false;
    // The cheat category replaces the level's own as the first choice; the fallback below still
    // starts from the level's category.
    const ETileCategory asked = MainCategory_GameInfo::IsOpenTileCheat
                                    ? MainCategory_GameInfo::CheatTileCategory
                                    : levelData.TileCategory;
    const TileGamePlay::TileStyleItem* style = StylesConfig->GetStyle(asked);
    // A style with too few pictures could not deal the board: it falls back like a missing one.
    if (style == nullptr || style->AssetKey.empty() || style->Count < levelData.TileTypeNum)
    {
        auto fallback = StylesConfig->GetCanChangeTileCategory(levelData.TileTypeNum, levelData.TileCategory);
        style = fallback ? StylesConfig->GetStyle(*fallback) : nullptr;
    }
    if (style == nullptr)
    {
        Vorn::Log::E(TAG, "level {0}: no picture style holds {1} pictures, it is not started", levelData.ID,
                     levelData.TileTypeNum);
        return false;
    }
    // The category is taken from the chosen style, not from the request, so after a fallback the
    // refill booster compares against the pictures really in use.
    TileStyleItem = *style;
    TileCategory = style->Category;
    return true;
}

// LevelStart is handed to the screen as a callback rather than called here, so the start is
// reported when the screen calls back, not when the slide is requested.
void LevelController::OnLevelAnimShow(bool playAnim)
{
    ::LevelView* view = GetLevelView();
    if (view == nullptr)
    {
        Vorn::Log::E(TAG, "no level screen to slide in");
        return;
    }
    view->LevelAnimIn(playAnim, [this] { LevelStart(); });
    const VornFramework::PlayerData* player = GameGlobalData::PlayerData();
    ILevelFeatures& features = LevelFeatures::Get();
    // Level 1 has no banner, nor has a player whose record says NoAD. A missing player record does
    // not hold the banner back.
    if (Level != 1 && !(player && player->NoAD()))
        features.ShowBanner("level_view");
    if (const std::string music = ThemeManager::Instance().CurrentMusic(); !music.empty())
    {
        if (auto* sound = VornFramework::SoundManager::Instance())
            sound->PlayMusic(music);
    }
}

void LevelController::LevelStart()
{
    VornFramework::PlayerData* player = GameGlobalData::PlayerData();
    if (player == nullptr)
        return;
    // The play count belongs to the current level, so moving to another level starts it from 0.
    if (player->CurrentLevel() != Level)
    {
        player->SetCurrentLevel(Level);
        player->SetCurrentLevelPlayCount(0);
    }
    // Read before the count goes up. The first start finds 0, so it is no restart and is reported
    // as play 1; the next start of the same level finds 1, so it is a restart and play 2.
    const bool isRestart = player->CurrentLevelPlayCount() > 0;
    player->SetCurrentLevelPlayCount(player->CurrentLevelPlayCount() + 1);
    AppAnalytics::LevelStart(LevelData.GetLevelAnalyticsConfigInfo(), ELevelType::main, LevelName(), Level,
                             LevelStatistics::BoardArrangeDuration, LevelStatistics::BoardArrangeTimes,
                             player->CurrentLevelPlayCount(), isRestart);
    // An exception derived from std::exception thrown by the listener is logged and goes no
    // further, so an outside listener of that kind does not break the level start.
    if (const auto& listener = _levelStartListener)
    {
        try
        {
            listener();
        }
        catch (const std::exception& e)
        {
            Vorn::Log::E(TAG, "the level start listener failed: {0}", e.what());
        }
    }
}

// The end is reported at once, while the rest waits for the slide-out. Without a level screen
// there is no slide to wait for, so the same steps run directly.
void LevelController::LevelSuccess()
{
    AnalyticsLevelEnd(ELevelResult::success);
    ::LevelView* view = GetLevelView();
    auto afterSlideOut = [this]
    {
        LevelFeatures::Get().HideBanner();
        if (auto* sound = VornFramework::SoundManager::Instance())
            sound->PlaySound(GameDefine::Sound_LevelSuccess);
        // Runs after the slide-out, since the tiles take their pictures from the atlas dropped
        // here.
        Unload();
        LevelRushEvent::Current().EndLevel(true);
        const int32_t level = Level;
        const VornFramework::PlayerData* player = GameGlobalData::PlayerData();
        // Must be read before UpdateUserDataOnLevelSuccess, which is given the stars just won.
        // With 120 stars before and 9 earned, the chest screen then receives 120 and 9 and can
        // show the growth.
        const int32_t starsBefore = player ? player->Star() : 0;
        if (GameViewMgr* mgr = ViewMgr())
            mgr->ShowViewByName("StarLabelView");
        GameGlobalData::Instance().UpdateUserDataOnLevelSuccess(1, LevelStatistics::StarCount);
        ShowLevelEnd(level, starsBefore);
    };
    if (view)
        view->LevelAnimOut(afterSlideOut);
    else
        afterSlideOut();
}

// The next step is handed to the level-end screen. If that screen cannot be shown, the step is
// called here instead, so the flow after a win does not stop.
void LevelController::ShowLevelEnd(int32_t level, int32_t starsBefore)
{
    GameViewMgr* mgr = ViewMgr();
    auto next = [this, level, starsBefore] { ShowChestProgress(level, starsBefore); };
    if (mgr == nullptr || !mgr->ShowViewByName("LevelEndView", {}, next))
        next();
}

void LevelController::ShowChestProgress(int32_t level, int32_t starsBefore)
{
    GameViewMgr* mgr = ViewMgr();
    // The level-end screen may have doubled the stars since the win.
    auto data = std::make_shared<ChestProgressViewData>(level, starsBefore, LevelStatistics::StarCount);
    // Once the chest screen is up, this class takes no further step; the lines below stand in for
    // it by closing the level screen and going home.
    if (mgr && mgr->ShowViewByName("ChestProgressView", data))
        return;
    Vorn::Log::W(TAG, "level {0} won ({1} stars before, {2} earned): no chest screen to show",
                 data->PlayLevel, data->StarValue, data->AddStarValue);
    if (::LevelView* view = GetLevelView())
        view->CloseSelf();
    GoHome();
}

// With no home screen to show, the player's level is loaded through MainLevelConfig and slides in
// without animation. If the player record or the level table is missing too, nothing happens.
void LevelController::GoHome()
{
    GameViewMgr* mgr = ViewMgr();
    if (mgr && mgr->ShowViewByName("MainView"))
        return;
    const VornFramework::PlayerData* player = GameGlobalData::PlayerData();
    auto levels = VornFramework::MainLevelConfig::Instance();
    if (player == nullptr || levels == nullptr)
        return;
    Vorn::Log::W(TAG, "no home screen: level {0} starts", player->Level());
    levels->PlayLevelNoTransition(player->Level(), [this] { OnLevelAnimShow(false); });
}

// The report must come before the reset, because it sends the hint, shuffle, refill and star
// counts that the reset clears. LevelStart then runs from the screen's callback and counts one
// more play.
void LevelController::LevelRestart()
{
    AnalyticsLevelEnd(ELevelResult::exit);
    LevelStatistics::ResetLevelStatistics();
    LevelRushEvent::Current().EndLevel(false);
    if (::LevelView* view = GetLevelView())
        view->RestartLevel([this] { LevelStart(); });
}

// Dropping the pictures first does not disturb the report, which reads the level record and the
// statistics, not the atlas.
void LevelController::LevelQuit()
{
    Unload();
    AnalyticsLevelEnd(ELevelResult::exit);
    LevelRushEvent::Current().EndLevel(false);
    if (VornFramework::AD::LevelInterstitialUtil::CheckCanPlayInterstitial())
        VornFramework::AD::LevelInterstitialUtil::ShowInterstitialAD("pause_quit", nullptr);
}

// An unknown category changes nothing. Otherwise the style item is set first, because
// LoadTileStyles takes its atlas key from there, and the screen learns the new picture count
// before the pictures change.
void LevelController::ChangeCategory(ETileCategory category)
{
    const TileGamePlay::TileStyleItem* style = StylesConfig ? StylesConfig->GetStyle(category) : nullptr;
    if (style == nullptr)
    {
        Vorn::Log::E(TAG, "no picture style of category {0}", static_cast<int32_t>(category));
        return;
    }
    TileStyleItem = *style;
    if (::LevelView* view = GetLevelView())
        view->OnTileStyleChanged(style->Count);
    TileCategory = category;
    // The event is raised from the load callback, after the new atlas is in place and the cache is
    // empty, so a listener that calls GetSprite gets the new style.
    LoadTileStyles([] { VornFramework::EventMgr::Instance().Raise(EventChangeTileStyle{}); });
}

// Finishes before it returns, and calls back even when no atlas was loaded; a callback that cares
// must ask IsLevelAssetLoadFinish, as InitLevel's does.
void LevelController::LoadTileStyles(std::function<void()> callback)
{
    const std::string& key = TileStyleItem.AssetKey;
    std::shared_ptr<Engine::SpriteAtlas> atlas;
    // The loader wants the name without the folder: a key "Atlases/Fruit" is loaded as "Fruit". A
    // key without the prefix is not tried and counts as a failed load.
    if (key.rfind(AtlasKeyPrefix, 0) == 0)
        atlas = GameModules::GameAssetManager::LoadSpriteAtlas(key.substr(AtlasKeyPrefix.size()));
    if (!atlas)
        Vorn::Log::E(TAG, "the picture atlas {0} did not load: tiles show their template picture", key);
    // Cleared together with the atlas change, as tile ids repeat from style to style and an old
    // entry would return the old picture.
    _tileSpritesCacheDict.clear();
    TileStyleAtlas = std::move(atlas);
    if (callback)
        callback();
}

// Sprites are named by the plain number, so id 7 looks for "7". A miss is cached as null too, so
// an absent picture is searched for once until the cache is next cleared.
std::shared_ptr<Engine::Sprite> LevelController::GetSprite(int32_t tileID)
{
    if (auto found = _tileSpritesCacheDict.find(tileID); found != _tileSpritesCacheDict.end())
        return found->second;
    std::shared_ptr<Engine::Sprite> sprite;
    if (TileStyleAtlas)
    {
        const std::string name = std::to_string(tileID);
        if (TileStyleAtlas->HasSprite(name))
            sprite = TileStyleAtlas->GetSprite(name);
    }
    _tileSpritesCacheDict.emplace(tileID, sprite);
    return sprite;
}

// Until the next LoadTileStyles, IsLevelAssetLoadFinish is false and GetSprite returns null.
// Sprites that others still hold by shared pointer stay alive.
void LevelController::Unload()
{
    _tileSpritesCacheDict.clear();
    TileStyleAtlas.reset();
}

// A level without a tutorial counts as finished, so callers need no null check.
bool LevelController::IsFinishTutorial() const
{
    return !LevelTutorial || LevelTutorial->IsFinish();
}

void LevelController::CheatAutoFind()
{
    // Ignored unless a level screen exists and its level is running.
    if (::LevelView* view = GetLevelView(); view && ::LevelView::IsLevelRuning)
        view->Board().StartAutoFind();
}

// Call it while the statistics still describe the level that ends. It also saves the player data.
void LevelController::AnalyticsLevelEnd(ELevelResult result)
{
    Vorn::Log::I(fmt::format("[Game] --- LevelController:: Level End Success::Level:{}", Level));
    // Joins the names with a bar between them: clover and feather give "clover|feather", while an
    // empty list gives an empty text and a count of 0.
    std::string huntNames;
    for (DiaHuntItemType type : LevelHuntTypeList)
        huntNames += (huntNames.empty() ? "" : "|") + std::string(HuntName(type));
    AppAnalytics::LevelEnd(LevelData.GetLevelAnalyticsConfigInfo(), LevelType, result, LevelName(), Level,
                           LevelStatistics::StarCount, LevelStatistics::HintCount,
                           LevelStatistics::ShuffleCount, LevelStatistics::RefillCount,
                           LevelStatistics::AutoShuffleCount, LevelStatistics::GetDurationMS(),
                           static_cast<int>(LevelHuntTypeList.size()), huntNames);
    GameGlobalData::Instance().SaveData();
}
} // namespace TileGamePlay
