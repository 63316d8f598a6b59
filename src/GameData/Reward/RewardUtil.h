#pragma once

#include "GameData/Reward/RewardItem.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace VornFramework
{
// Reward texts ("90001,15|90003,1": pairs of item id and count, the pairs joined by "|") and
// questions about theme rewards.
class RewardUtil
{
public:
    static constexpr int32_t ThemeIdMin = 70000;
    static constexpr int32_t ThemeIdMax = 79999;

    // One item per pair, in text order; empty pairs (an empty text, "||", a bar at either end)
    // give no item.
    static std::vector<RewardItem> GetRewardList(std::string_view fixRewards);
    static bool IsThemeItemID(int32_t id) { return id >= ThemeIdMin && id <= ThemeIdMax; }
    // Index of the first theme item, -1 when there is none.
    static int GetThemeRewardIndex(const std::vector<RewardItem>& rewards);
    static bool ContainThemeReward(const std::vector<RewardItem>& rewards)
    {
        return GetThemeRewardIndex(rewards) >= 0;
    }
};
} // namespace VornFramework
