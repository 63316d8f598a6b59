#pragma once

#include "GameData/Config/RemoteConfig.h"
#include "Views/Level/DiaHuntEvent.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Weights of drawing one, two or three hunt types for a period.
struct DiamondNumProp
{
    double one = 0.0;
    double two = 1.0;
    double three = 0.0;
};

// Weights of a level carrying no, one or two hunt types.
struct LevelNumProp
{
    double none = 0.5;
    double one_pair = 0.4;
    double two_pair = 0.1;
};

// The collection event's settings, from the remote key "diamond_hunt".
class DiaHuntConfig final : public VornFramework::RemoteConfig<DiaHuntConfig>
{
public:
    static constexpr std::string_view remoteKey = "diamond_hunt";

    bool enable = true;
    // Player level from which the event is open.
    int32_t open_level = 11;
    // Player level from which levels carry hunt tiles.
    int32_t show_level = 11;
    // Hours of one period.
    int32_t duration = 96;
    // The threshold ladder, rising.
    std::vector<DiaHuntReward> rewards;
    DiamondNumProp diamond_num_prop;
    LevelNumProp level_num_prop;

    DiaHuntConfig() { InitDefaultValue(); }
    void InitDefaultValue() override;

    // The top threshold: the last row's.
    int32_t TotalCollectNum() const { return rewards.empty() ? 0 : rewards.back().num; }
    // The first threshold above count; the top one when count is at or above it.
    int32_t GetNextRewardNum(int32_t count) const;
    // The row whose threshold is exactly count.
    const DiaHuntReward* GetRow(int32_t count) const;
    // The ladder and the draws must make sense before a remote value replaces the current one.
    bool Validate(std::string& reason) const;
};

void to_json(nlohmann::ordered_json& json, const DiaHuntReward& row);
void from_json(const nlohmann::ordered_json& json, DiaHuntReward& row);
void to_json(nlohmann::ordered_json& json, const DiamondNumProp& prop);
void from_json(const nlohmann::ordered_json& json, DiamondNumProp& prop);
void to_json(nlohmann::ordered_json& json, const LevelNumProp& prop);
void from_json(const nlohmann::ordered_json& json, LevelNumProp& prop);
void to_json(nlohmann::ordered_json& json, const DiaHuntConfig& config);
void from_json(const nlohmann::ordered_json& json, DiaHuntConfig& config);
