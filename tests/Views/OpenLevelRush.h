/*
 * Supplies a win-streak event driven by public fields, so a test can place the streak at a chosen
 * level and count the calls made to it. Adding a level does not stop at the total, and the finish
 * test accepts values beyond it.
 */
#pragma once

#include "Views/Level/LevelRushEvent.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ViewsTest
{
// The win-streak event scripted open: a streak of TotalLevel levels at RushLevel.
class OpenLevelRush : public LevelRushEvent
{
public:
    int32_t total = 100;
    int32_t rushLevel = 0;
    bool quitWarning = false;
    int resets = 0;
    int64_t remain = 10 * 3600;
    int checks = 0;
    // Rush level -> reward text of the ladder rows.
    std::map<int32_t, std::string> rewards;

    bool IsLevelRushOpen() const override { return true; }
    bool IsFinish() const override { return rushLevel >= total; }
    int32_t TotalLevel() const override { return total; }
    int32_t RushLevel() const override { return rushLevel; }
    bool IsEndViewCanShowLevelRush() const override { return true; }
    void AddRushLevel() override { ++rushLevel; }
    void CheckCondition() override { ++checks; }
    int64_t GetRemainTime() const override { return remain; }
    std::optional<LevelRushReward> GetReward(int32_t level) const override
    {
        auto row = rewards.find(level);
        if (row == rewards.end())
            return std::nullopt;
        return LevelRushReward{row->first, row->second};
    }
    // The reset is queued, not run: the counter moves only when the caller runs the action. The
    // action holds this object's pointer, so the event must outlive the list.
    bool CheckShowQuitWarning(QuitActions* actions) override
    {
        if (quitWarning && actions)
            actions->push_back([this] { ++resets; });
        return quitWarning;
    }
};

} // namespace ViewsTest
