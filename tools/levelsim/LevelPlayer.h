#pragma once

#include "TileGamePlay/DiaHuntItemType.h"
#include "TileGamePlay/LevelData.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace LevelSim
{
struct PlayOptions
{
    uint64_t Seed = 1;
    // Sprite count of the picture style the level is dealt with.
    int32_t SpriteCount = 30;
    // The "level_config" switch that lets the level's gravity rule run.
    bool MoveEnable = false;
    std::vector<DiaHuntItemType> HuntTypes;
    // Play time between two matches, seconds.
    double MoveSeconds = 1.0;
    // Booster shuffles in a row without a match before the board counts as stuck.
    int32_t MaxShufflesInRow = 20;
    // Per-move lines; the board and the result line are printed whenever out is set.
    bool Verbose = true;
    std::ostream* Out = nullptr;
};

struct PlayResult
{
    bool Dealt = false;
    bool Cleared = false;
    int32_t Tiles = 0;
    int32_t Moves = 0;
    int32_t AutoShuffles = 0;
    int32_t BoosterShuffles = 0;
    int32_t Stars = 0;
    int32_t MaxCombo = 0;
    int32_t ArrangePasses = 0;
    std::string Reason;
};

// Deals a level and plays it out the way a player following the hints would: match the hinted
// pair, use the shuffle booster when no pair connects, until the board is empty. The tutorial
// level, which is dealt empty, plays the last board of its script instead.
PlayResult PlayLevel(const TileGamePlay::LevelData& level, const PlayOptions& options);

// One line: "RESULT level=5 seed=1 cleared=1 moves=12 ...".
std::string ResultLine(const TileGamePlay::LevelData& level, const PlayOptions& options,
                       const PlayResult& result);
} // namespace LevelSim
