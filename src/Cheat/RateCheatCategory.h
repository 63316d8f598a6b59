#pragma once

class CheatController;

namespace VornFramework
{
// "Rate": opens the rating prompt, switches it to the test settings (RateCheat) and shows and
// changes its stored counters.
struct RateCheatCategory
{
    static constexpr const char* Category = "Rate";
    static void CheatInit(CheatController& manager);
};
} // namespace VornFramework
