#pragma once

#include "Engine/LaunchOptions.h"

namespace App
{
// Brings the engine up (window or headless, the component types of every layer, audio, the
// content host, the hooks the lower layers read), loads the splash scene and hands over to the
// game's launch (GameLaunch). Main thread only.
class GameBoot
{
public:
    static constexpr int kFrameRate = 60;

    // False (logged) when the engine cannot draw or the splash scene has no splash view; nothing
    // of the game is started then.
    static bool Start(const Engine::LaunchOptions& options);
    // Every object, audio, then the engine.
    static void Shutdown();
};
} // namespace App
