/*
 * Turns a ladder row's reward text into items through RewardUtil.
 */
#include "Views/Level/LevelRushEvent.h"

#include "GameData/Reward/RewardUtil.h"

std::vector<RewardItem> LevelRushReward::GetRewards() const
{
    return VornFramework::RewardUtil::GetRewardList(reward);
}
