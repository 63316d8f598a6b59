#pragma once

#include <cstdint>

class CheatController;

namespace VornFramework
{
// The rows a developer build adds to "Info" after the level: coins, stars, star-chest openings
// and the three boosters, each set by typing a count or stepped by buttons.
void AddInfoGrantRows(CheatController& manager, const char* category);

// The change that makes current into wanted, inside the 32-bit range the grants take.
int32_t GrantDelta(int32_t wanted, int32_t current);
} // namespace VornFramework
