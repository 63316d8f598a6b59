#pragma once

#include "Views/Level/LevelRushEvent.h"

#include <cstdint>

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

    bool IsLevelRushOpen() const override { return true; }
    bool IsFinish() const override { return rushLevel >= total; }
    int32_t TotalLevel() const override { return total; }
    int32_t RushLevel() const override { return rushLevel; }
    bool IsEndViewCanShowLevelRush() const override { return true; }
    void AddRushLevel() override { ++rushLevel; }
    bool CheckShowQuitWarning(QuitActions* actions) override
    {
        if (quitWarning && actions)
            actions->push_back([this] { ++resets; });
        return quitWarning;
    }
};

} // namespace ViewsTest
