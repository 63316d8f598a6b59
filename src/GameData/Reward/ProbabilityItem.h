#pragma once

#include "GameData/Reward/RewardItem.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace VornFramework
{
// One entry of a chest's random extra: its weight, the count given, and the candidate item ids
// ("90003|90004|90005"), of which one is picked uniformly.
class ProbabilityItem
{
public:
    int32_t Probability = 0;
    int32_t Count = 0;
    std::string IDs;

    // One candidate, drawn from a new time-seeded generator; a candidate that is no number gives
    // id 0.
    RewardItem GetReward() const;
    // "Probability: 20, Count: 1, IDs: 90003|90004|90005".
    std::string ToString() const;

    // The weighted pick over the entries' Probability (the game's shared generator), or nullopt
    // when the list is empty or the weights sum to 0.
    static std::optional<RewardItem> PickExtra(const std::vector<ProbabilityItem>& probs);
};

void to_json(nlohmann::ordered_json& json, const ProbabilityItem& item);
void from_json(const nlohmann::ordered_json& json, ProbabilityItem& item);
} // namespace VornFramework
