/*
 * Decides which levels carry a chest, what it holds and how far the progress bar has moved. Levels
 * up to FixLevel are looked up in NewRewards; later ones follow a period of FixRequency levels
 * counted from FixLevel. The constructor sets the defaults, from_json writes over them and
 * Validate judges the result. Rewards stay as text in the config and are parsed when a chest is
 * asked for.
 */
#include "GameData/Reward/LevelRewardConfig.h"

#include "GameData/Internal/JsonFields.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace VornFramework
{
void LevelRewardConfig::InitDefaultValue()
{
    // The last entry sits exactly at FixLevel, which satisfies Validate; with a period of 20 the
    // repeating chests then fall on levels 70, 90, 110 and so on.
    NewRewards = {{5, "90001,5|90005,1"},   {10, "90001,5|90003,1"},  {20, "90001,10|90004,1"},
                  {30, "90001,10|90003,1"}, {40, "90001,15|90004,1"}, {50, "90001,15|90003,1|90004,1"}};
    FixLevel = 50;
    FixRequency = 20;
    FixRewards = "90001,20";
    FixProbs = {ProbabilityItem{20, 1, "90003|90004|90005"}};
}

std::optional<std::vector<RewardItem>> LevelRewardConfig::GetRewardList(int32_t level) const
{
    if (level <= FixLevel)
    {
        // Only an exact level has a chest: with the defaults 10 finds one, 7 gives nullopt.
        for (const auto& item : NewRewards)
            if (item.Level == level)
                return item.GetRewards();
        return std::nullopt;
    }
    // Level 70 gives (70 - 50) % 20 = 0 and has a chest; 71 gives 1 and has none. The period is
    // tested first because a remainder by zero is undefined, and the 64-bit subtraction cannot
    // overflow when FixLevel is negative.
    if (FixRequency <= 0 || (static_cast<int64_t>(level) - FixLevel) % FixRequency != 0)
        return std::nullopt;
    std::vector<RewardItem> rewards = RewardUtil::GetRewardList(FixRewards);
    if (auto extra = ProbabilityItem::PickExtra(FixProbs))
        rewards.push_back(*extra);
    return rewards;
}

void LevelRewardConfig::GetSliderValue(int32_t level, int32_t& sliderValue, int32_t& sliderTotalValue) const
{
    // The fallbacks below are reached only by tables that a fetch refuses (Validate); they keep
    // the bar drawable instead of dividing by zero or reading past the table.
    sliderValue = 0;
    sliderTotalValue = 1;
    if (level > FixLevel)
    {
        if (FixRequency <= 0)
            return;
        auto r = static_cast<int32_t>((static_cast<int64_t>(level) - FixLevel) % FixRequency);
        // The level itself is still to be played, hence the minus one. Level 51 has r = 1 and
        // shows 0 of 20; level 70 has r = 0, which counts as a full period, and shows 19 of 20.
        sliderValue = (r != 0 ? r : FixRequency) - 1;
        sliderTotalValue = FixRequency;
        return;
    }
    // The first entry at or above the level is the next chest only because the table ascends.
    // Level 7 finds 10, the entry before it is 5, so the bar shows 7 - 5 - 1 = 1 of 5.
    auto found = std::find_if(NewRewards.begin(), NewRewards.end(),
                              [level](const LevelRewardItem& item) { return item.Level >= level; });
    if (found == NewRewards.end())
        return;
    if (found == NewRewards.begin())
    {
        // Before the first chest the count starts at level 1: level 3 with a first chest at 5
        // shows 2 of 5.
        sliderValue = level - 1;
        sliderTotalValue = found->Level;
        return;
    }
    int32_t previous = std::prev(found)->Level;
    sliderValue = level - previous - 1;
    sliderTotalValue = found->Level - previous;
}

bool LevelRewardConfig::Validate(std::string& reason) const
{
    if (FixRequency <= 0)
    {
        reason = "FixRequency must be above 0";
        return false;
    }
    // GetSliderValue searches this table for every level up to FixLevel; without such an entry the
    // levels after the last chest would find no next one.
    bool reachesFixLevel =
        std::any_of(NewRewards.begin(), NewRewards.end(),
                    [this](const LevelRewardItem& item) { return item.Level >= FixLevel; });
    if (!reachesFixLevel)
    {
        reason = "NewRewards must have an entry at or above FixLevel";
        return false;
    }
    return true;
}

void to_json(nlohmann::ordered_json& json, const LevelRewardItem& item)
{
    json = nlohmann::ordered_json{{"Level", item.Level}, {"Rewards", item.Rewards}};
}

void from_json(const nlohmann::ordered_json& json, LevelRewardItem& item)
{
    const auto& object = Internal::RequireObject(json);
    Internal::ReadField(object, "Level", item.Level);
    Internal::ReadField(object, "Rewards", item.Rewards);
}

void to_json(nlohmann::ordered_json& json, const LevelRewardConfig& config)
{
    json = nlohmann::ordered_json::object();
    json["NewRewards"] = config.NewRewards;
    json["FixLevel"] = config.FixLevel;
    json["FixRequency"] = config.FixRequency;
    json["FixRewards"] = config.FixRewards;
    json["FixProbs"] = config.FixProbs;
}

void from_json(const nlohmann::ordered_json& json, LevelRewardConfig& config)
{
    const auto& object = Internal::RequireObject(json);
    Internal::ReadField(object, "NewRewards", config.NewRewards);
    Internal::ReadField(object, "FixLevel", config.FixLevel);
    Internal::ReadField(object, "FixRequency", config.FixRequency);
    Internal::ReadField(object, "FixRewards", config.FixRewards);
    Internal::ReadField(object, "FixProbs", config.FixProbs);
}
} // namespace VornFramework
