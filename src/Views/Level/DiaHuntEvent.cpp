/*
 * Turns a ladder row's reward text into items on each call.
 */
#include "Views/Level/DiaHuntEvent.h"

#include "GameData/Reward/RewardUtil.h"

std::vector<RewardItem> DiaHuntReward::GetRewards() const
{
    return VornFramework::RewardUtil::GetRewardList(reward);
}
