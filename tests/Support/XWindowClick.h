#pragma once

// Include last: it brings in X11's headers, whose macros (None, Bool, Below...) clash with
// GoogleTest's and the project's names.

#include "App/GameBoot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Vector2.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SdlRenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace TestSupport
{
// Frames of 1/60 s until done() or the wall-clock bound, for work that waits on the X server.
template <class Done> bool TickUntil(Done done, int seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline)
    {
        Engine::Application::Tick(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

enum class EWindowBoot
{
    Failed,
    NoWindow,
    Ready,
};

// Starts the game in a window on its data folder; with no window to be had the game is shut
// down again.
inline EWindowBoot BootInWindow(const Engine::LaunchOptions& options)
{
    if (!App::GameBoot::Start(options))
        return EWindowBoot::Failed;
    if (Engine::EngineBootstrap::HasWindow())
        return EWindowBoot::Ready;
    App::GameBoot::Shutdown();
    return EWindowBoot::NoWindow;
}

inline EWindowBoot BootInWindow(const std::filesystem::path& dataDir)
{
    Engine::LaunchOptions options;
    options.dataDir = dataDir.string();
    return BootInWindow(options);
}

inline bool CanClickWindows()
{
    return std::getenv("DISPLAY") && std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

// Moves the game's window beside where other window tests open theirs, then has xdotool click
// the screen point (window pixels, y up) after hovering 0.2 s; the click lands while the caller
// ticks. False when the window or xdotool could not be reached.
inline bool ClickWindowAt(Engine::Vector2 screenPoint)
{
    auto& backend = static_cast<Engine::SdlRenderBackend&>(Engine::Renderer::Backend());
    SDL_SetWindowPosition(backend.Window(), 700, 40);
    for (int i = 0; i < 10; ++i)
        Engine::Application::Tick(1.0f / 60.0f);
    int width = 0, height = 0;
    SDL_GetWindowSize(backend.Window(), &width, &height);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(backend.Window(), &info))
        return false;
    const std::string command = "xdotool mousemove --window " + std::to_string(info.info.x11.window) + " " +
                                std::to_string(std::lround(screenPoint.x)) + " " +
                                std::to_string(std::lround(height - screenPoint.y)) +
                                " sleep 0.2 click 1 >/dev/null 2>&1 &";
    return std::system(command.c_str()) == 0;
}
} // namespace TestSupport
