#pragma once

#include "GameData/Config/RemoteConfig.h"
#include "GameData/Reward/ProbabilityItem.h"
#include "GameData/Reward/RewardItem.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace VornFramework
{
// What one star chest gives: fixed rewards and an optional weighted extra.
class StarRewardItem
{
public:
    std::string FixRewards;
    std::vector<ProbabilityItem> Probs;

    // FixRewards, then the extra drawn anew at every call.
    std::vector<RewardItem> GetRewards() const;
    // "FixRewards: 90001,10, Probs: Probability: 20, Count: 1, IDs: 90003|90004|90005".
    std::string ToString() const;
};

// The star chest: the stars each successive chest needs and what it gives; the chest index is
// the number of star chests already opened, and indexes past a list take its last entry.
class StarRewardConfig final : public RemoteConfig<StarRewardConfig>
{
public:
    static constexpr std::string_view remoteKey = "star_reward";

    std::vector<int32_t> StarsConfig;
    std::vector<StarRewardItem> RewardsConfig;

    StarRewardConfig() { InitDefaultValue(); }
    void InitDefaultValue() override;

    // 0 for an empty list.
    int32_t GetStarCount(int32_t rewardIndex) const;
    // Empty for an empty list.
    std::vector<RewardItem> GetRewardList(int32_t rewardIndex) const;

    // A fetched table is taken only when both lists have entries.
    bool Validate(std::string& reason) const;
};

void to_json(nlohmann::ordered_json& json, const StarRewardItem& item);
void from_json(const nlohmann::ordered_json& json, StarRewardItem& item);
void to_json(nlohmann::ordered_json& json, const StarRewardConfig& config);
void from_json(const nlohmann::ordered_json& json, StarRewardConfig& config);
} // namespace VornFramework
