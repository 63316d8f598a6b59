/*
 * Keeps the running counters of the current level in static fields shared by all callers, with no
 * locking, and clears them for the next level.
 */
#include "TileGamePlay/LevelStatistics.h"

#include <cmath>
#include <limits>

namespace TileGamePlay
{
void LevelStatistics::ResetLevelStatistics()
{
    // StarMul, BoardArrangeDuration and BoardArrangeTimes are left out on purpose and carry over.
    LevelMaxCombo = 0;
    ShowStarCount = 0;
    StarCount = 0;
    HintCount = 0;
    ShuffleCount = 0;
    RefillCount = 0;
    AutoShuffleCount = 0;
    Duration = 0.0;
    CollectHuntTypeList.clear();
}

void LevelStatistics::UpdateLevelCombo(int32_t combo)
{
    if (combo > LevelMaxCombo)
        LevelMaxCombo = combo;
}

void LevelStatistics::UpdateShowStarCount(int32_t addNum)
{
    ShowStarCount += addNum;
}

void LevelStatistics::CollectDiaHunt(DiaHuntItemType itemType)
{
    CollectHuntTypeList.push_back(itemType);
}

int32_t LevelStatistics::GetDurationMS()
{
    // Fractions are cut toward zero, so 1.2345 seconds give 1234.
    const double ms = std::trunc(Duration * 1000.0);
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(ms))
        return 0;
    if (ms >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (ms <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(ms);
}
} // namespace TileGamePlay
