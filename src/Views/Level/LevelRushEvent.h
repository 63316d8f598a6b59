#pragma once

#include "GameData/Reward/RewardItem.h"
#include "Views/Level/InstalledEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One row of the win-streak ladder: the chest reached at rush level `level`, its reward text
// ("90001,5|90003,1").
struct LevelRushReward
{
    int32_t level = 0;
    std::string reward;

    // The reward text's items, in text order.
    std::vector<RewardItem> GetRewards() const;
    bool operator==(const LevelRushReward&) const = default;
};

// The win-streak event as the screens and the level flow ask it. This base answers "closed": no
// streak, no warning, no reward. The event module, which sits above the screens, puts itself in
// at start-up (tests script their own).
class LevelRushEvent
{
public:
    using QuitActions = std::vector<std::function<void()>>;

    virtual ~LevelRushEvent() = default;

    static LevelRushEvent& Current() { return InstalledEvent<LevelRushEvent>::Current(); }
    static void Install(std::unique_ptr<LevelRushEvent> event)
    {
        InstalledEvent<LevelRushEvent>::Install(std::move(event));
    }
    static void Use(LevelRushEvent& event) { InstalledEvent<LevelRushEvent>::Use(event); }

    virtual bool IsLevelRushOpen() const { return false; }
    // Re-reads whether the streak still runs (its time may have run out).
    virtual void CheckCondition() {}
    // Seconds left of the streak's window.
    virtual int64_t GetRemainTime() const { return 0; }
    // The streak is complete.
    virtual bool IsFinish() const { return false; }
    virtual int32_t TotalLevel() const { return 0; }
    virtual int32_t RushLevel() const { return 0; }
    virtual bool IsEndViewCanShowLevelRush() const { return false; }
    virtual bool IsCanShowRushLabelTip() const { return false; }
    virtual void AddRushLevel() {}
    // A level starts: until it ends, leaving the game counts as a break of the streak.
    virtual void StartLevel() {}
    // A level ended (won, restarted or quit).
    virtual void EndLevel(bool /*success*/) {}
    // The ladder row reached at that rush level, or none.
    virtual std::optional<LevelRushReward> GetReward(int32_t /*rushLevel*/) const { return std::nullopt; }
    virtual int32_t GetCurrentRewardIndex() const { return -1; }
    // True when leaving now would break a running streak; the streak reset is then appended to
    // actions (when given), to run on confirmation.
    virtual bool CheckShowQuitWarning(QuitActions* /*actions*/) { return false; }

    std::optional<LevelRushReward> GetCurrentReward() const { return GetReward(RushLevel()); }
};
