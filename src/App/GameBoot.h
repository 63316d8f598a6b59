#pragma once

#include "Engine/LaunchOptions.h"

namespace App
{
// Brings the game up in the order of its launch: the engine, the component types of every
// layer, audio, the device facts and the game language, the first scene, then the view root with
// the view manager. Each area has one step in GameBoot.cpp; areas not wired yet have their place
// there. Main thread only.
class GameBoot
{
public:
    static constexpr int kFrameRate = 60;

    // False (logged) when the engine cannot draw; nothing of the game is started then.
    static bool Start(const Engine::LaunchOptions& options);
    // Every object, audio, then the engine.
    static void Shutdown();
};
} // namespace App
