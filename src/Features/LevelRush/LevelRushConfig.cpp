/*
 * Supplies the win-streak settings: built-in values, reward lookup by rush level, a range check
 * and the JSON conversion. The constructor runs InitDefaultValue, so an object is already filled
 * when from_json reads into it. GetReward goes through GetRewardIndex, so both pick the same row
 * for a rush level. Each to_json and from_json pair shares its key names, which have to change
 * together.
 */
#include "Features/LevelRush/LevelRushConfig.h"

#include "GameData/Internal/JsonFields.h"
#include "VornFramework/Define/GameDefine.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

void LevelRushConfig::InitDefaultValue()
{
    enable = false;
    level = 11;
    duration = 48;
    total_level = 100;
    const int32_t coin = GameDefine::ItemCoin;
    const int32_t change = GameDefine::ItemRefill;
    const int32_t shuffle = GameDefine::ItemShuffle;
    const int32_t hint = GameDefine::ItemHint;
    // Each row holds a rush level and a string of "id,number" entries split by "|"; the row at 25
    // has two, ItemCoin with 5 and ItemRefill with 1. The assignment replaces the whole list, so a
    // repeated call does not append. The last row sits at 100, equal to total_level above, so
    // completing the streak lands on a reward.
    rewards = {
        {3, fmt::format("{},5", coin)},
        {8, fmt::format("{},5", coin)},
        {16, fmt::format("{},5", coin)},
        {25, fmt::format("{},5|{},1", coin, change)},
        {32, fmt::format("{},10", coin)},
        {40, fmt::format("{},10", coin)},
        {50, fmt::format("{},10|{},1", coin, shuffle)},
        {58, fmt::format("{},15", coin)},
        {66, fmt::format("{},15", coin)},
        {75, fmt::format("{},15|{},1", coin, hint)},
        {85, fmt::format("{},20", coin)},
        {100, fmt::format("{},20|{},1|{},1|{},1", coin, change, shuffle, hint)},
    };
}

int32_t LevelRushConfig::GetRewardIndex(int32_t rushLevel) const
{
    // Only an exact level matches: with the built-in rows 8 gives index 1, while 9 gives -1.
    for (size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i].level == rushLevel)
            return static_cast<int32_t>(i);
    return -1;
}

std::optional<LevelRushReward> LevelRushConfig::GetReward(int32_t rushLevel) const
{
    const int32_t index = GetRewardIndex(rushLevel);
    // Tested before the cast below, which would turn -1 into a huge index.
    if (index < 0)
        return std::nullopt;
    return rewards[static_cast<size_t>(index)];
}

bool LevelRushConfig::Validate(std::string& reason) const
{
    // The checks stop at the first failure, so reason names the duration when both values are bad;
    // it is left untouched on success.
    if (duration < 1)
    {
        reason = fmt::format("duration {} is below one hour", duration);
        return false;
    }
    // With a total of 0, CheckFinish would call a streak of 0 complete, since 0 >= 0.
    if (total_level < 1)
    {
        reason = fmt::format("total_level {} is below one", total_level);
        return false;
    }
    return true;
}

void to_json(nlohmann::ordered_json& json, const LevelRushReward& row)
{
    json = nlohmann::ordered_json{{"level", row.level}, {"reward", row.reward}};
}

void from_json(const nlohmann::ordered_json& json, LevelRushReward& row)
{
    const auto& object = VornFramework::Internal::RequireObject(json);
    VornFramework::Internal::ReadField(object, "level", row.level);
    VornFramework::Internal::ReadField(object, "reward", row.reward);
}

void to_json(nlohmann::ordered_json& json, const LevelRushConfig& config)
{
    // The rewards are converted row by row through the LevelRushReward overload above.
    json = nlohmann::ordered_json{{"enable", config.enable},
                                  {"level", config.level},
                                  {"duration", config.duration},
                                  {"total_level", config.total_level},
                                  {"rewards", config.rewards}};
}

void from_json(const nlohmann::ordered_json& json, LevelRushConfig& config)
{
    const auto& object = VornFramework::Internal::RequireObject(json);
    VornFramework::Internal::ReadField(object, "enable", config.enable);
    VornFramework::Internal::ReadField(object, "level", config.level);
    VornFramework::Internal::ReadField(object, "duration", config.duration);
    VornFramework::Internal::ReadField(object, "total_level", config.total_level);
    VornFramework::Internal::ReadField(object, "rewards", config.rewards);
}
