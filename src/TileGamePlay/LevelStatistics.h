#pragma once

#include "TileGamePlay/DiaHuntItemType.h"

#include <cstdint>
#include <vector>

namespace TileGamePlay
{
// Counters of the level being played; there is one level at a time, so one static set serves.
class LevelStatistics
{
public:
    static inline int32_t LevelMaxCombo = 0;
    static inline int32_t ShowStarCount = 0;
    static inline int32_t StarCount = 0;
    static inline double StarMul = 0.0;
    static inline int32_t HintCount = 0;
    static inline int32_t ShuffleCount = 0;
    static inline int32_t RefillCount = 0;
    static inline int32_t AutoShuffleCount = 0;
    static inline int32_t BoardArrangeDuration = 0;
    static inline int32_t BoardArrangeTimes = 0;
    static inline double Duration = 0.0;
    static inline std::vector<DiaHuntItemType> CollectHuntTypeList;

    // Level set-up and restart; the arrangement cost and the last multiplier are kept.
    static void ResetLevelStatistics();
    static void UpdateLevelCombo(int32_t combo);
    static void UpdateShowStarCount(int32_t addNum);
    static void CollectDiaHunt(DiaHuntItemType itemType);
    // Leaving now would lose stars.
    static bool IsShowCommonQuitWarning() { return StarCount > 0; }
    static int32_t GetDurationMS();
};
} // namespace TileGamePlay
