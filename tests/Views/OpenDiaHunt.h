/*
 * Supplies a collection event whose answers come from public fields, so a test can set the counts,
 * reward rows and remaining time and then install it in place of the real one. The finish goal and
 * the next reward are both worked out from the rows.
 */
#pragma once

#include "GameData/Reward/RewardUtil.h"
#include "Views/Level/DiaHuntEvent.h"

#include <cstdint>
#include <vector>

namespace ViewsTest
{
// The collection event scripted open: a period of the given entries on a ladder of rows.
class OpenDiaHunt : public DiaHuntEvent
{
public:
    std::vector<DiaHuntItemData> entries{{0, DiaHuntItemType::clover}, {0, DiaHuntItemType::feather}};
    // Keep the rows in ascending order: the last one is taken as the finish goal, and the search
    // for the next reward stops at the first larger number.
    std::vector<DiaHuntReward> rows{{20, "90001,10|90003,1"}, {50, "90001,20|90003,1|90004,1"},
                                    {100, "90001,50|90003,1|90004,1|90005,1"}};
    int64_t remain = 50 * 3600;
    int checks = 0;

    bool IsDiamondHuntOpen() const override { return true; }
    void CheckCondition() override { ++checks; }
    bool IsAllFinish() const override
    {
        for (const DiaHuntItemData& entry : entries)
            if (entry.CollectNum < FinishCollectNum())
                return false;
        return true;
    }
    int32_t FinishCollectNum() const override { return rows.empty() ? 0 : rows.back().num; }
    int64_t GetRemainTime() const override { return remain; }
    std::vector<DiaHuntItemData> GetDiaHuntDatas() const override { return entries; }
    std::optional<DiaHuntItemData> GetDiaHuntData(DiaHuntItemType type) const override
    {
        for (const DiaHuntItemData& entry : entries)
            if (entry.Type == type)
                return entry;
        return std::nullopt;
    }
    std::vector<DiaHuntReward> GetRewardRows() const override { return rows; }
    // Only an exact count earns a row: 20 finds the first one, 21 finds nothing.
    std::optional<std::vector<RewardItem>> GetRewards(int32_t count) const override
    {
        for (const DiaHuntReward& row : rows)
            if (row.num == count)
                return row.GetRewards();
        return std::nullopt;
    }
    // The comparison is strict, so 20 leads to 50, and 100 or more stays at the finish goal of
    // 100.
    int32_t GetNextRewardNum(int32_t count) const override
    {
        for (const DiaHuntReward& row : rows)
            if (row.num > count)
                return row.num;
        return FinishCollectNum();
    }
};
} // namespace ViewsTest
