#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

// The rating prompt's settings, the JSON of the remote key "app_rate"; keys a value leaves out
// keep these defaults.
struct RateConfig
{
    bool enable = true;
    // Days with play before the first prompt.
    int32_t gap_days = 3;
    // Days after a dismissed prompt before it may show again.
    int32_t last_pop_gap_days = 10;
    // The player level needed.
    int32_t finish_games = 100;

    std::string ToString() const;
};

void to_json(nlohmann::ordered_json& json, const RateConfig& config);
void from_json(const nlohmann::ordered_json& json, RateConfig& config);
