#pragma once

#include "GameData/Reward/RewardItem.h"
#include "TileGamePlay/DiaHuntItemType.h"
#include "Views/Level/InstalledEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One hunt type of the running period and how many of it were collected.
struct DiaHuntItemData
{
    int32_t CollectNum = 0;
    DiaHuntItemType Type = DiaHuntItemType::start;

    bool operator==(const DiaHuntItemData&) const = default;
};

// One threshold of the hunt ladder: reaching `num` pays the reward text `reward`.
struct DiaHuntReward
{
    int32_t num = 0;
    std::string reward;

    std::vector<RewardItem> GetRewards() const;
    bool operator==(const DiaHuntReward&) const = default;
};

// The collection event as the screens and the level flow ask it. This base answers "closed": no
// period, no types, no ladder. The event module puts itself in at start-up (tests script their own).
class DiaHuntEvent
{
public:
    // A matched gift pair counts two.
    static constexpr int32_t PairCollectNum = 2;

    virtual ~DiaHuntEvent() = default;

    static DiaHuntEvent& Current() { return InstalledEvent<DiaHuntEvent>::Current(); }
    static void Install(std::unique_ptr<DiaHuntEvent> event)
    {
        InstalledEvent<DiaHuntEvent>::Install(std::move(event));
    }
    static void Use(DiaHuntEvent& event) { InstalledEvent<DiaHuntEvent>::Use(event); }

    virtual bool IsDiamondHuntOpen() const { return false; }
    // Starts a new period when the running one is over or done.
    virtual void CheckCondition() {}
    // Every type of the period has reached the top of the ladder (true for no period).
    virtual bool IsAllFinish() const { return true; }
    // The top threshold.
    virtual int32_t FinishCollectNum() const { return 0; }
    virtual int64_t GetRemainTime() const { return 0; }
    virtual std::vector<DiaHuntItemData> GetDiaHuntDatas() const { return {}; }
    virtual std::optional<DiaHuntItemData> GetDiaHuntData(DiaHuntItemType /*type*/) const
    {
        return std::nullopt;
    }
    // The ladder, lowest threshold first.
    virtual std::vector<DiaHuntReward> GetRewardRows() const { return {}; }
    // The rewards of the row whose threshold is exactly count, or none.
    virtual std::optional<std::vector<RewardItem>> GetRewards(int32_t /*count*/) const
    {
        return std::nullopt;
    }
    // The first threshold above count.
    virtual int32_t GetNextRewardNum(int32_t /*count*/) const { return 0; }
    // Fills the hunt types a level starting now carries (empties it first).
    virtual void StartLevel(std::vector<DiaHuntItemType>& levelHuntTypeList) { levelHuntTypeList.clear(); }
    virtual void CollectHunt(DiaHuntItemType /*type*/, int32_t /*num*/) {}
    // Reports a threshold paid out; counts are never lowered.
    virtual void SpendHunt(DiaHuntItemType /*type*/,
                           const std::optional<std::vector<RewardItem>>& /*rewards*/, int32_t /*num*/,
                           int32_t /*balance*/)
    {
    }
};
