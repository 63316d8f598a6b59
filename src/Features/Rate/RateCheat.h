#pragma once

#include "Features/Rate/RateConfig.h"

// The developer tools' rating settings; while the switch is on the prompt takes them instead of
// the remote ones. Written by the cheat menu.
struct RateCheat
{
    static inline bool IsEnableCheatRateConfig = false;
    static inline RateConfig CheatRateConfig{};
};
