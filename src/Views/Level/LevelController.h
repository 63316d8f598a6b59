#pragma once

#include "GameServices/AppAnalyticsEnums.h"
#include "TileGamePlay/DiaHuntItemType.h"
#include "TileGamePlay/LevelData.h"
#include "Views/Level/ILevelTutorial.h"
#include "Views/Level/TileStylesConfig.h"
#include "Vorn.Runtime/Utils/Random.h"
#include "VornFramework/Singleton/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class LevelView;

namespace Engine
{
class Sprite;
class SpriteAtlas;
} // namespace Engine

namespace TileGamePlay
{
// Runs one level from its set-up to its end: seeds the level's generator, prepares the record and
// the statistics, chooses and loads the picture style, opens the background and level screens,
// reports the start and the end, updates the player record on a win and leads on to the
// level-end and chest screens. Serves the tile pictures and switches the style for the
// change-picture booster. Main thread only.
class LevelController : public VornFramework::Singleton<LevelController>
{
public:
    static constexpr const char* TAG = "Level";

    // The level's generator: every random choice of the board. Seeded at each set-up with the
    // current Unix time, or with the seed a test fixed.
    static Vorn::Random& LevelRandom();
    static void SetLevelSeed(std::optional<uint64_t> seed);

    // The level loader's hooks (set-up and slide-in) point here.
    static void InstallHooks();
    // Run at every level start; App points it at the developer tools' Level window.
    static void SetLevelStartListener(std::function<void()> listener)
    {
        _levelStartListener = std::move(listener);
    }

    VornFramework::ELevelType LevelType = VornFramework::ELevelType::main;
    int32_t Level = 0;
    TileGamePlay::LevelData LevelData;
    std::unique_ptr<ILevelTutorial> LevelTutorial;
    ETileCategory TileCategory = ETileCategory::None;
    std::shared_ptr<const TileStylesConfig> StylesConfig;
    TileGamePlay::TileStyleItem TileStyleItem;
    std::shared_ptr<Engine::SpriteAtlas> TileStyleAtlas;
    std::vector<DiaHuntItemType> LevelHuntTypeList;

    std::string LevelName() const;
    bool IsLevelAssetLoadFinish() const { return TileStyleAtlas != nullptr; }
    bool IsFirstLevelTutorial() const { return Level == 1; }
    bool IsSecondLevelTutorial() const { return Level == 2; }
    // The level screen while it is shown, else null.
    ::LevelView* GetLevelView() const;

    // False (logged, nothing shown) when the level cannot be set up: no record, or no picture
    // style for it.
    bool InitLevel(VornFramework::ELevelType levelType, int32_t level,
                   std::optional<TileGamePlay::LevelData> levelData,
                   std::function<void()> loadFinishCallBack);
    void OnLevelAnimShow(bool playAnim);
    void LevelStart();
    void LevelSuccess();
    void LevelRestart();
    void LevelQuit();
    void ChangeCategory(ETileCategory category);
    void LoadTileStyles(std::function<void()> callback);
    // The picture of an id in the current style; null when the atlas has none of that name.
    std::shared_ptr<Engine::Sprite> GetSprite(int32_t tileID);
    void Unload();
    bool IsFinishTutorial() const;
    void CheatAutoFind();
    void AnalyticsLevelEnd(VornFramework::ELevelResult result);

    // Home after a level: the home screen, or (until one exists) the player's next level.
    void GoHome();

private:
    static inline std::function<void()> _levelStartListener;
    friend class Vorn::Singleton<LevelController>;
    LevelController() = default;

    bool ChooseTileStyle(const TileGamePlay::LevelData& levelData);
    void ShowLevelEnd(int32_t level, int32_t starsBefore);
    void ShowChestProgress(int32_t level, int32_t starsBefore);

    std::unordered_map<int32_t, std::shared_ptr<Engine::Sprite>> _tileSpritesCacheDict;
};
} // namespace TileGamePlay
