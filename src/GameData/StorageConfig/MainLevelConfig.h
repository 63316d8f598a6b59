#pragma once

#include "GameData/StorageConfig/StorageConfig.h"
#include "TileGamePlay/LevelArrange.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace VornFramework
{
// The store of the level arrangement file: "config/main_level_arrange.json" in the data folder,
// the packaged "LevelArrange", refreshed from the remote address "main_level_arrange_url" or when
// the cloud stamp game_config/main_level_config "update_at" is newer. A file is taken only when
// it holds at least one level and every level passes its record check. Also starts main levels.
class MainLevelConfig final : public StorageConfig<TileGamePlay::LevelArrange>
{
public:
    MainLevelConfig() = default;

    std::string _name() const override { return "main_level_arrange"; }
    std::string _path() const override { return "config/main_level_arrange.json"; }
    std::string _resKey() const override { return "LevelArrange"; }
    std::string _remoteUrlKey() const override { return "main_level_arrange_url"; }
    // The content server's root followed by "level/main_level_arrange.json".
    std::string _defaultUrlValue() const override;
    std::string _firstoreDocument() const override { return "main_level_config"; }

    // The record of the level (entry level - 1), or nothing outside the file.
    std::optional<TileGamePlay::LevelData> LoadLevelData(int32_t level);
    // Starts a main level behind the curtain; a level the file lacks shows the "tip_no_level"
    // toast instead, and no curtain.
    void PlayLevel(int32_t level, std::function<void()> transitionInCallBack);
    // Starts a main level at once, with no curtain and no check of the record.
    void PlayLevelNoTransition(int32_t level, std::function<void()> callBack);

    static std::shared_ptr<MainLevelConfig> Instance();

protected:
    bool IsValidConfig(const TileGamePlay::LevelArrange& arrange, std::string& reason) const override;
};
} // namespace VornFramework
