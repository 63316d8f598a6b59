#pragma once

#include "GameData/Config/RemoteConfig.h"

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace VornFramework
{
// Remote switches of tile features, all off unless the remote value turns them on. move_enable
// gates the board's tile moves after a match; the others are read by the developer tools only.
class LevelConfig final : public RemoteConfig<LevelConfig>
{
public:
    static constexpr std::string_view remoteKey = "level_config";

    bool move_enable = false;
    bool bomb_enable = false;
    bool obstacle_enable = false;
    bool spawn_enable = false;
    bool gold_tile_enable = false;
    bool energy_ball_enable = false;

    LevelConfig() { InitDefaultValue(); }
    void InitDefaultValue() override;
};

void to_json(nlohmann::ordered_json& json, const LevelConfig& config);
void from_json(const nlohmann::ordered_json& json, LevelConfig& config);
} // namespace VornFramework
