#pragma once

#include "GameData/Config/RemoteConfig.h"
#include "GameData/Reward/ProbabilityItem.h"
#include "GameData/Reward/RewardItem.h"
#include "GameData/Reward/RewardUtil.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VornFramework
{
// A chest of the fixed level table: the level and its reward text.
class LevelRewardItem
{
public:
    int32_t Level = 0;
    std::string Rewards;

    // The parsed Rewards; empty for an empty text.
    std::vector<RewardItem> GetRewards() const { return RewardUtil::GetRewardList(Rewards); }
};

// The level chest: a fixed table for the first levels (up to FixLevel), then a chest every
// FixRequency levels with FixRewards and one weighted extra from FixProbs.
class LevelRewardConfig final : public RemoteConfig<LevelRewardConfig>
{
public:
    static constexpr std::string_view remoteKey = "level_reward";

    // Ascending by Level.
    std::vector<LevelRewardItem> NewRewards;
    int32_t FixLevel = 0;
    int32_t FixRequency = 0;
    std::string FixRewards;
    std::vector<ProbabilityItem> FixProbs;

    LevelRewardConfig() { InitDefaultValue(); }
    void InitDefaultValue() override;

    // The chest of the level (its random extra drawn anew at every call); nullopt when the level
    // has none.
    std::optional<std::vector<RewardItem>> GetRewardList(int32_t level) const;
    // The level-chest bar for the player standing at level (the next level to play).
    void GetSliderValue(int32_t level, int32_t& sliderValue, int32_t& sliderTotalValue) const;

    // A fetched table is taken only when its lookups stay in range: a positive period and a fixed
    // table that reaches FixLevel.
    bool Validate(std::string& reason) const;
};

void to_json(nlohmann::ordered_json& json, const LevelRewardItem& item);
void from_json(const nlohmann::ordered_json& json, LevelRewardItem& item);
void to_json(nlohmann::ordered_json& json, const LevelRewardConfig& config);
void from_json(const nlohmann::ordered_json& json, LevelRewardConfig& config);
} // namespace VornFramework
