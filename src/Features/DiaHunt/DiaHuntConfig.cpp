/*
 * Supplies the event's built-in settings, answers questions about its reward ladder, checks a
 * candidate config and converts the settings to and from JSON. The converters are free functions
 * beside their types, where nlohmann::json finds them by argument type, so the one for the whole
 * config builds on those for its parts. Reading does not judge the ladder or the weights; that is
 * left to Validate, and the ladder lookups count on the rising order it demands.
 */
#include "Features/DiaHunt/DiaHuntConfig.h"

#include "GameData/Internal/JsonFields.h"
#include "VornFramework/Define/GameDefine.h"

#include <fmt/format.h>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace Fields = VornFramework::Internal;

// The constructor runs this too, and it assigns every setting, so calling it on a used config
// leaves nothing of the earlier values.
void DiaHuntConfig::InitDefaultValue()
{
    enable = true;
    open_level = 11;
    show_level = 11;
    duration = 96;
    const int32_t coin = GameDefine::ItemCoin;
    const int32_t change = GameDefine::ItemRefill;
    const int32_t shuffle = GameDefine::ItemShuffle;
    const int32_t hint = GameDefine::ItemHint;
    // Each reward is a text of pairs split by "|", an item id and a number joined by a comma. The
    // thresholds 20, 50 and 100 rise strictly, as Validate requires.
    rewards = {
        {20, fmt::format("{},10|{},1", coin, change)},
        {50, fmt::format("{},20|{},1|{},1", coin, change, shuffle)},
        {100, fmt::format("{},50|{},1|{},1|{},1", coin, change, shuffle, hint)},
    };
    // Empty braces bring back the initial values declared in the struct, not zeros: here 0, 1 and
    // 0.
    diamond_num_prop = {};
    level_num_prop = {};
}

int32_t DiaHuntConfig::GetNextRewardNum(int32_t count) const
{
    // The comparison is strict, so with the default ladder a count of 20 gives 50, and 100 falls
    // through to the top threshold, 100. An empty ladder gives 0. The first match is the nearest
    // threshold only because the rows rise.
    for (const DiaHuntReward& row : rewards)
        if (row.num > count)
            return row.num;
    return TotalCollectNum();
}

const DiaHuntReward* DiaHuntConfig::GetRow(int32_t count) const
{
    // Only an exact hit counts: with the default ladder 50 finds a row and 35 gives null. The
    // pointer leads into rewards, so it must not be kept across a change to that list.
    for (const DiaHuntReward& row : rewards)
        if (row.num == count)
            return &row;
    return nullptr;
}

// Stops at the first problem and describes it in reason; on success reason is left as it was.
bool DiaHuntConfig::Validate(std::string& reason) const
{
    if (duration < 1)
    {
        reason = fmt::format("duration {} is below one hour", duration);
        return false;
    }
    if (rewards.empty())
    {
        reason = "rewards has no rows";
        return false;
    }
    // Starting from 0 forces the first threshold to be at least 1. A ladder of 20, 50, 50 fails on
    // its third row.
    int32_t previous = 0;
    for (const DiaHuntReward& row : rewards)
    {
        // A threshold at or below the one before it could never be reached on the way up.
        if (row.num <= previous)
        {
            reason = fmt::format("threshold {} does not rise above {}", row.num, previous);
            return false;
        }
        previous = row.num;
    }
    for (double weight : {diamond_num_prop.one, diamond_num_prop.two, diamond_num_prop.three,
                          level_num_prop.none, level_num_prop.one_pair, level_num_prop.two_pair})
    {
        // Written as a negated test so that NaN, for which every comparison is false, is refused
        // as well.
        if (!(weight >= 0.0))
        {
            reason = fmt::format("weight {} is negative", weight);
            return false;
        }
    }
    return true;
}

void to_json(nlohmann::ordered_json& json, const DiaHuntReward& row)
{
    json = nlohmann::ordered_json{{"num", row.num}, {"reward", row.reward}};
}

void from_json(const nlohmann::ordered_json& json, DiaHuntReward& row)
{
    const auto& object = Fields::RequireObject(json);
    Fields::ReadField(object, "num", row.num);
    Fields::ReadField(object, "reward", row.reward);
}

void to_json(nlohmann::ordered_json& json, const DiamondNumProp& prop)
{
    json = nlohmann::ordered_json{{"one", prop.one}, {"two", prop.two}, {"three", prop.three}};
}

void from_json(const nlohmann::ordered_json& json, DiamondNumProp& prop)
{
    const auto& object = Fields::RequireObject(json);
    Fields::ReadField(object, "one", prop.one);
    Fields::ReadField(object, "two", prop.two);
    Fields::ReadField(object, "three", prop.three);
}

void to_json(nlohmann::ordered_json& json, const LevelNumProp& prop)
{
    json =
        nlohmann::ordered_json{{"none", prop.none}, {"one_pair", prop.one_pair}, {"two_pair", prop.two_pair}};
}

void from_json(const nlohmann::ordered_json& json, LevelNumProp& prop)
{
    const auto& object = Fields::RequireObject(json);
    Fields::ReadField(object, "none", prop.none);
    Fields::ReadField(object, "one_pair", prop.one_pair);
    Fields::ReadField(object, "two_pair", prop.two_pair);
}

void to_json(nlohmann::ordered_json& json, const DiaHuntConfig& config)
{
    // The ordered type writes the keys in the sequence listed here. They must match the names
    // from_json looks up, or a written config would not read back.
    json = nlohmann::ordered_json{{"enable", config.enable},
                                  {"open_level", config.open_level},
                                  {"show_level", config.show_level},
                                  {"duration", config.duration},
                                  {"rewards", config.rewards},
                                  {"diamond_num_prop", config.diamond_num_prop},
                                  {"level_num_prop", config.level_num_prop}};
}

void from_json(const nlohmann::ordered_json& json, DiaHuntConfig& config)
{
    const auto& object = Fields::RequireObject(json);
    Fields::ReadField(object, "enable", config.enable);
    Fields::ReadField(object, "open_level", config.open_level);
    Fields::ReadField(object, "show_level", config.show_level);
    Fields::ReadField(object, "duration", config.duration);
    Fields::ReadField(object, "rewards", config.rewards);
    // Without this key the pointer is null and the weights already in config stay.
    if (const auto* prop = Fields::FindField(object, "diamond_num_prop"))
        from_json(*prop, config.diamond_num_prop);
    if (const auto* prop = Fields::FindField(object, "level_num_prop"))
        from_json(*prop, config.level_num_prop);
}
