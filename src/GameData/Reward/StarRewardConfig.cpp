/*
 * Answers how many stars the chest at an index needs and what it gives, from two lists that are
 * looked up separately and may differ in length. A reward request parses the entry's fixed text
 * and draws a new extra. InitDefaultValue fills both lists, from_json writes over them and
 * Validate demands that neither is empty.
 */
#include "GameData/Reward/StarRewardConfig.h"

#include "GameData/Internal/JsonFields.h"
#include "GameData/Reward/RewardUtil.h"

#include <nlohmann/json.hpp>

namespace VornFramework
{
namespace
{
// Gives a pointer into the list, valid while the list is unchanged, or null for an empty one. A
// negative index takes the last entry, just as one past the end does.
template <class L> const auto* EntryOrLast(const L& list, int32_t index)
{
    // The cast gives every return the same pointer type; a bare nullptr would not let the return
    // type be deduced.
    if (list.empty())
        return static_cast<const typename L::value_type*>(nullptr);
    if (index >= 0 && static_cast<size_t>(index) < list.size())
        return &list[static_cast<size_t>(index)];
    return &list.back();
}
} // namespace

std::vector<RewardItem> StarRewardItem::GetRewards() const
{
    std::vector<RewardItem> rewards = RewardUtil::GetRewardList(FixRewards);
    if (auto extra = ProbabilityItem::PickExtra(Probs))
        rewards.push_back(*extra);
    return rewards;
}

std::string StarRewardItem::ToString() const
{
    std::string probs;
    for (size_t i = 0; i < Probs.size(); ++i)
    {
        if (i > 0)
            probs += ";";
        probs += Probs[i].ToString();
    }
    return "FixRewards: " + FixRewards + ", Probs: " + probs;
}

void StarRewardConfig::InitDefaultValue()
{
    // Eleven star counts stand beside five rewards, so index 7 needs 2600 stars but already takes
    // the fifth reward. From index 10 on both lists stay at their last entry, 4000 stars each
    // time.
    StarsConfig = {500, 1000, 1500, 1800, 2000, 2200, 2400, 2600, 2800, 3000, 4000};
    RewardsConfig = {{"90001,5", {}},
                     {"90001,5", {}},
                     {"90001,5", {}},
                     {"90001,5", {}},
                     {"90001,10", {ProbabilityItem{20, 1, "90003|90004|90005"}}}};
}

int32_t StarRewardConfig::GetStarCount(int32_t rewardIndex) const
{
    const int32_t* stars = EntryOrLast(StarsConfig, rewardIndex);
    return stars ? *stars : 0;
}

std::vector<RewardItem> StarRewardConfig::GetRewardList(int32_t rewardIndex) const
{
    const StarRewardItem* item = EntryOrLast(RewardsConfig, rewardIndex);
    return item ? item->GetRewards() : std::vector<RewardItem>{};
}

bool StarRewardConfig::Validate(std::string& reason) const
{
    // With no entries GetStarCount would give 0, a chest that needs no stars.
    if (StarsConfig.empty())
    {
        reason = "StarsConfig is empty";
        return false;
    }
    // With no entries each chest would be opened for nothing, as GetRewardList would return an
    // empty list.
    if (RewardsConfig.empty())
    {
        reason = "RewardsConfig is empty";
        return false;
    }
    return true;
}

void to_json(nlohmann::ordered_json& json, const StarRewardItem& item)
{
    json = nlohmann::ordered_json::object();
    json["FixRewards"] = item.FixRewards;
    json["Probs"] = item.Probs;
}

void from_json(const nlohmann::ordered_json& json, StarRewardItem& item)
{
    const auto& object = Internal::RequireObject(json);
    Internal::ReadField(object, "FixRewards", item.FixRewards);
    Internal::ReadField(object, "Probs", item.Probs);
}

void to_json(nlohmann::ordered_json& json, const StarRewardConfig& config)
{
    json = nlohmann::ordered_json::object();
    json["StarsConfig"] = config.StarsConfig;
    json["RewardsConfig"] = config.RewardsConfig;
}

void from_json(const nlohmann::ordered_json& json, StarRewardConfig& config)
{
    const auto& object = Internal::RequireObject(json);
    Internal::ReadField(object, "StarsConfig", config.StarsConfig);
    Internal::ReadField(object, "RewardsConfig", config.RewardsConfig);
}
} // namespace VornFramework
