/*
 * Turns the rating settings into readable text and to and from JSON, with the same four keys both
 * ways.
 */
#include "Features/Rate/RateConfig.h"

#include "GameData/Internal/JsonFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using namespace VornFramework;

std::string RateConfig::ToString() const
{
    return fmt::format("enable:{0}, gap_days:{1}, last_pop_gap_days:{2}, finish_games:{3}", enable, gap_days,
                       last_pop_gap_days, finish_games);
}

void to_json(nlohmann::ordered_json& json, const RateConfig& config)
{
    json = nlohmann::ordered_json{{"enable", config.enable},
                                  {"gap_days", config.gap_days},
                                  {"last_pop_gap_days", config.last_pop_gap_days},
                                  {"finish_games", config.finish_games}};
}

void from_json(const nlohmann::ordered_json& json, RateConfig& config)
{
    // Stands before the reset, so an exception here leaves config as it was.
    const auto& object = Internal::RequireObject(json);
    // Clears what a reused config held, so a left-out key gets its default: {"gap_days":5} gives
    // enable true, 5, 10 and 100.
    config = RateConfig{};
    Internal::ReadField(object, "enable", config.enable);
    Internal::ReadField(object, "gap_days", config.gap_days);
    Internal::ReadField(object, "last_pop_gap_days", config.last_pop_gap_days);
    Internal::ReadField(object, "finish_games", config.finish_games);
}
