#pragma once

#include "Features/DiaHunt/DiaHuntConfig.h"
#include "Features/DiaHunt/DiaHuntData.h"
#include "Views/Level/DiaHuntEvent.h"
#include "Vorn.Runtime/Utils/Singleton.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Vorn
{
class Random;
}

// The collection event: each period draws hunt types; levels may carry a gift pair per type,
// each pair matched in a won level adds 2 to its count, and every threshold of the ladder pays
// its reward (credited by the reward popup the level-end screen opens). A period ends when its
// window runs out or every type is at the top.
class DiaHuntModule : public Vorn::Singleton<DiaHuntModule>, public DiaHuntEvent
{
public:
    // The developer tools' switch: open whatever the remote switch says. Off at every launch.
    static inline bool CheatEnable = false;

    // What the module reads; the defaults are the game's (tests give their own).
    struct Sources
    {
        std::function<std::shared_ptr<const DiaHuntConfig>()> config;
        std::function<int32_t()> playerLevel;
        std::function<int64_t()> now;
        std::function<std::filesystem::path()> file;
        // The level's generator for the per-level draw.
        std::function<Vorn::Random&()> levelRandom;
    };
    static Sources GameSources();

    // The start-up step: registers the settings with the config registry, loads the period file
    // and checks the period; from then on the screens ask this module.
    static void Start();
    // Loads the period file and checks the period.
    void InitModule(Sources sources = GameSources());

    std::shared_ptr<const DiaHuntConfig> Config() const;
    DiaHuntData& Data() { return _data; }
    bool Enable() const;

    bool IsDiamondHuntOpen() const override;
    void CheckCondition() override;
    bool IsOver() const;
    // A new period: fresh draw of types, counts at 0, a window from now.
    void ResetData();
    bool IsAllFinish() const override;
    int32_t FinishCollectNum() const override { return Config()->TotalCollectNum(); }
    int64_t GetRemainTime() const override;
    std::vector<DiaHuntItemData> GetDiaHuntDatas() const override { return _data.CollectDatas; }
    std::optional<DiaHuntItemData> GetDiaHuntData(DiaHuntItemType type) const override;
    std::vector<DiaHuntReward> GetRewardRows() const override { return Config()->rewards; }
    std::optional<std::vector<RewardItem>> GetRewards(int32_t count) const override;
    int32_t GetNextRewardNum(int32_t count) const override { return Config()->GetNextRewardNum(count); }
    void StartLevel(std::vector<DiaHuntItemType>& levelHuntTypeList) override;
    void CollectHunt(DiaHuntItemType type, int32_t num) override;
    void SpendHunt(DiaHuntItemType type, const std::optional<std::vector<RewardItem>>& rewards, int32_t num,
                   int32_t balance) override;

    // The developer tools' write of a count: into the running period's entry of that type.
    void CheatSetCollectNum(DiaHuntItemType type, int32_t num);
    // Writes the period file; false (logged) when it was not written.
    bool SaveLocalData();

private:
    friend class Vorn::Singleton<DiaHuntModule>;
    DiaHuntModule() = default;

    int64_t PeriodSeconds() const;
    int32_t PlayerLevel() const;
    // A stored end further away than one period (shorter remote period, clock set back) comes
    // back to one period from now.
    void CheckTimeMore();

    Sources _sources;
    DiaHuntData _data;
};
