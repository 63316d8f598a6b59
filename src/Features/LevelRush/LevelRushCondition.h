#pragma once

#include "Features/LevelRush/LevelRushConfig.h"

#include <cstdint>

// The win-streak's tests, against the settings they are given.
class LevelRushCondition
{
public:
    static bool CheckLevel(const LevelRushConfig& config, int32_t playerLevel)
    {
        return playerLevel >= config.level;
    }
    static bool CheckFinish(const LevelRushConfig& config, int32_t playerRushLevel)
    {
        return playerRushLevel >= config.total_level;
    }
    // The window still runs at its last second.
    static bool CheckEndTimeStamp(int64_t current, int64_t end) { return end >= current; }
    static bool CheckInRushLevelQuit(bool flag) { return flag; }
};
