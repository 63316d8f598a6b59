/*
 * Converts the tile feature switches to and from JSON and sets their built-in state. The writer
 * supplies the remote default, and the reader fills a fresh object from a fetched value.
 */
#include "GameData/Config/LevelConfig.h"

#include "GameData/Internal/JsonFields.h"

#include <nlohmann/json.hpp>

namespace VornFramework
{
// The constructor calls this, so a switch that a remote value leaves out is off after parsing.
void LevelConfig::InitDefaultValue()
{
    move_enable = false;
    bomb_enable = false;
    obstacle_enable = false;
    spawn_enable = false;
    gold_tile_enable = false;
    energy_ball_enable = false;
}

void to_json(nlohmann::ordered_json& json, const LevelConfig& config)
{
    // The keys must match those in from_json, since the default written here has the same form as
    // the value read back. ordered_json keeps them in this order.
    json = nlohmann::ordered_json{
        {"move_enable", config.move_enable},           {"bomb_enable", config.bomb_enable},
        {"obstacle_enable", config.obstacle_enable},   {"spawn_enable", config.spawn_enable},
        {"gold_tile_enable", config.gold_tile_enable}, {"energy_ball_enable", config.energy_ball_enable}};
}

void from_json(const nlohmann::ordered_json& json, LevelConfig& config)
{
    const auto& object = Internal::RequireObject(json);
    Internal::ReadField(object, "move_enable", config.move_enable);
    Internal::ReadField(object, "bomb_enable", config.bomb_enable);
    Internal::ReadField(object, "obstacle_enable", config.obstacle_enable);
    Internal::ReadField(object, "spawn_enable", config.spawn_enable);
    Internal::ReadField(object, "gold_tile_enable", config.gold_tile_enable);
    Internal::ReadField(object, "energy_ball_enable", config.energy_ball_enable);
}
} // namespace VornFramework
