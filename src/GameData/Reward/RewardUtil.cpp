/*
 * Splits reward texts into items and finds the first theme item among them by its id range.
 */
#include "GameData/Reward/RewardUtil.h"

namespace VornFramework
{
std::vector<RewardItem> RewardUtil::GetRewardList(std::string_view fixRewards)
{
    std::vector<RewardItem> items;
    size_t start = 0;
    // After a closing bar start equals the size; find and substr accept that position and yield an
    // empty pair.
    while (start <= fixRewards.size())
    {
        size_t bar = fixRewards.find('|', start);
        std::string_view pair = fixRewards.substr(start, bar == std::string_view::npos ? bar : bar - start);
        // A blank pair would otherwise become an item with id 0 and count 0.
        if (pair.find_first_not_of(" \t\r\n") != std::string_view::npos)
            items.emplace_back(pair);
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    return items;
}

int RewardUtil::GetThemeRewardIndex(const std::vector<RewardItem>& rewards)
{
    for (size_t i = 0; i < rewards.size(); ++i)
        if (IsThemeItemID(rewards[i].id))
            return static_cast<int>(i);
    return -1;
}
} // namespace VornFramework
