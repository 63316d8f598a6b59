#pragma once

#include "Engine/Version.h"

#include <string>
#include <vector>

namespace Engine
{
// Registers every engine component type (core, UI, widgets) with ComponentRegistry.
void RegisterBuiltinComponents();

struct EngineConfig
{
    // No window: an offscreen software renderer when pictures are wanted, else the null one.
    bool headless = false;
    bool offscreenPictures = false;
    int width = 540;
    int height = 960;
    std::string title = kGameName;
    // Audio is optional: when it cannot start the game runs silent.
    bool audio = true;
    // Atlases the first screen shows: their pictures decode while SDL and the window start.
    std::vector<std::string> prefetchAtlases;
};

// Engine start-up and shutdown: SDL (video for a window, audio when it can), SDL_image and
// SDL_ttf, the render backend, the component types, and the frame hooks that read input
// (EarlyUpdate) and draw the canvases (Render).
class EngineBootstrap
{
public:
    // False when no way to draw could be set up (logged). A window that cannot be opened falls
    // back to the offscreen renderer.
    static bool Start(const EngineConfig& config);
    // Destroys every object (Application::Reset), then the renderer, the fonts and SDL.
    static void Shutdown();
    // Called when the process ends after the next Shutdown: SDL's audio (the device and the
    // driver's threads, whose closing waits up to 100 ms on their sleeps) is left to the process
    // end; the device is silenced first.
    static void PrepareForProcessExit();
    static bool IsStarted();
    static bool AudioAvailable();
    static bool HasWindow();

    // One EarlyUpdate's input: SDL events (quit, resize, focus, keys, pointer) and injected
    // input, then the UI events.
    static void PumpInput();
    // One Render phase: the canvases into the draw list, drawn and presented.
    static void RenderFrame();
};
} // namespace Engine
