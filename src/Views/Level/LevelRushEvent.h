#pragma once

#include "GameData/Reward/RewardItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One row of the win-streak ladder: the chest reached at rush level `level`.
struct LevelRushReward
{
    int32_t level = 0;
    std::vector<RewardItem> rewards;

    const std::vector<RewardItem>& GetRewards() const { return rewards; }
};

// The win-streak event as the level screens ask it. This base answers "closed": no streak, no
// warning, no reward; the event, which sits above the screens, installs its own answers (tests
// script one).
class LevelRushEvent
{
public:
    using QuitActions = std::vector<std::function<void()>>;

    virtual ~LevelRushEvent() = default;

    static LevelRushEvent& Current();
    // Null puts the closed answers back.
    static void Install(std::unique_ptr<LevelRushEvent> event);

    virtual bool IsLevelRushOpen() const { return false; }
    // Re-reads whether the streak still runs (its time may have run out).
    virtual void CheckCondition() {}
    // Seconds left of the streak.
    virtual int64_t GetRemainTime() const { return 0; }
    // The streak is complete.
    virtual bool IsFinish() const { return false; }
    virtual int32_t TotalLevel() const { return 0; }
    virtual int32_t RushLevel() const { return 0; }
    virtual bool IsEndViewCanShowLevelRush() const { return false; }
    virtual bool IsCanShowRushLabelTip() const { return false; }
    virtual void AddRushLevel() {}
    // The ladder row reached at that rush level, or none.
    virtual std::optional<LevelRushReward> GetReward(int32_t /*rushLevel*/) const { return std::nullopt; }
    virtual int32_t GetCurrentRewardIndex() const { return -1; }
    // True when leaving now would break a running streak; the streak reset is then appended to
    // actions (when given), to run on confirmation.
    virtual bool CheckShowQuitWarning(QuitActions* /*actions*/) { return false; }

    std::optional<LevelRushReward> GetCurrentReward() const { return GetReward(RushLevel()); }
};
