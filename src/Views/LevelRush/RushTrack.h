#pragma once

#include <algorithm>
#include <cstdint>

// How the win-streak popup lays the streak out in cells: the first cell holds levels 1 and 2,
// every middle cell i holds 3i to 3i + 2, and the last cell two more from 3 x (cells - 1), with
// as many cells as it takes for every level up to the total to have a node.
struct RushTrack
{
    static constexpr int32_t LevelsPerCell = 3;

    static int32_t CellCount(int32_t totalLevel)
    {
        // The last cell ends at 3 x (cells - 1) + 1.
        return std::max(1, (totalLevel + 2 + LevelsPerCell - 1) / LevelsPerCell);
    }
    static int32_t CellStartLevel(int32_t index) { return index == 0 ? 1 : index * LevelsPerCell; }
    // The cell shown first for a streak: the one holding its level.
    static int32_t JumpIndex(int32_t rushLevel, int32_t cellCount)
    {
        const int32_t last = cellCount - 1;
        if (rushLevel < LevelsPerCell)
            return 0;
        if (rushLevel >= last * LevelsPerCell)
            return last;
        return rushLevel / LevelsPerCell;
    }
};
