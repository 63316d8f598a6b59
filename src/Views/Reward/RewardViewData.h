#pragma once

#include "Engine/Core/Vector3.h"
#include "GameData/Reward/RewardItem.h"
#include "GameServices/AppAnalyticsEnums.h"
#include "VornFramework/UIModule/ViewData.h"

#include <cstdint>
#include <utility>
#include <vector>

// Which chest a reward popup opens; the names are the analytics scenes of the credit.
enum class ERewardCategory : int32_t
{
    level = 0,
    star = 1,
    level_rush = 2,
    diamond_hunt = 3,
};

const char* ToString(ERewardCategory category);
// The chest's analytics name; none for a category that names no chest.
VornFramework::EChestType GetChestType(ERewardCategory category);

// Which animated object the popup flies in: a box or a bag.
enum class ESpineType : int32_t
{
    Box = 0,
    Bag = 1,
};

// What a reward popup shows: the rewards in display order, where its box or bag starts, and
// whether a rewarded ad may double them.
class RewardViewData : public VornFramework::UIModule::ViewData
{
public:
    RewardViewData(ERewardCategory category, Engine::Vector3 startPos, Engine::Vector3 startScale,
                   std::vector<RewardItem> rewardList, ESpineType spineType, bool isShowAD, int32_t adMul = 2)
        : RewardList(std::move(rewardList)), RewardCategory(category), StartPos(startPos),
          StartScale(startScale), IsShowAD(isShowAD), SpineType(spineType), ADMul(adMul)
    {
    }

    std::vector<RewardItem> RewardList;
    ERewardCategory RewardCategory = ERewardCategory::level;
    Engine::Vector3 StartPos;
    Engine::Vector3 StartScale{1.0f, 1.0f, 1.0f};
    bool IsShowAD = false;
    ESpineType SpineType = ESpineType::Box;
    int32_t ADMul = 2;
    // The caller has already credited the rewards (in the same record write that opened the
    // chest): the popup only shows them. Otherwise the popup credits them when it opens.
    bool IsRewardCredited = false;
};
