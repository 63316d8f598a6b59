#pragma once

#include "GameData/Config/RemoteConfig.h"
#include "Views/Level/LevelRushEvent.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The win-streak event's settings, from the remote key "level_rush".
class LevelRushConfig final : public VornFramework::RemoteConfig<LevelRushConfig>
{
public:
    static constexpr std::string_view remoteKey = "level_rush";

    bool enable = false;
    // Player level from which the event is open.
    int32_t level = 11;
    // Hours of one window.
    int32_t duration = 48;
    // Rush level at which the streak is complete.
    int32_t total_level = 100;
    std::vector<LevelRushReward> rewards;

    LevelRushConfig() { InitDefaultValue(); }
    void InitDefaultValue() override;

    // The first row at exactly that rush level.
    std::optional<LevelRushReward> GetReward(int32_t rushLevel) const;
    // Its index, -1 when there is none.
    int32_t GetRewardIndex(int32_t rushLevel) const;
    // A window or a streak shorter than one would end before it starts.
    bool Validate(std::string& reason) const;
};

void to_json(nlohmann::ordered_json& json, const LevelRushReward& row);
void from_json(const nlohmann::ordered_json& json, LevelRushReward& row);
void to_json(nlohmann::ordered_json& json, const LevelRushConfig& config);
void from_json(const nlohmann::ordered_json& json, LevelRushConfig& config);
