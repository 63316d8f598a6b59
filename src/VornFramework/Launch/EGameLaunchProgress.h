#pragma once

#include <cstdint>

namespace VornFramework
{
// The start-up steps, each reported once when it has finished. Start and End are never reported;
// a normal start reports the ten values between them.
enum class EGameLaunchProgress : int32_t
{
    Start = -1,
    GameSetting = 0,
    GameScene = 1,
    GameView = 2,
    GameConfig = 3,
    GameSound = 4,
    GameData = 5,
    SDK = 6,
    GameTheme = 7,
    Firebase = 8,
    GameModule = 9,
    End = 10,
};

const char* ToString(EGameLaunchProgress progress);
} // namespace VornFramework
