#pragma once

#include <functional>
#include <string>

union SDL_Event;

namespace Engine
{
class IRenderBackend;

// The immediate-mode GUI over the game (Dear ImGui): developer windows drawn after the frame's
// draw list and before a screenshot is read, so screenshots show them. Each window registers a
// draw function and tells whether it is open; with none open no GUI frame is built at all.
// While the GUI wants the pointer or the keys, the game's event system gets none of them.
// Headless without pictures, frames are built but not drawn, and pointer input is injected.
// Main thread only.
class GuiLayer
{
public:
    using DrawFunction = std::function<void()>;
    using OpenQuery = std::function<bool()>;

    // Returns an id for RemoveWindow.
    static int AddWindow(DrawFunction draw, OpenQuery isOpen);
    static void RemoveWindow(int id);
    static bool AnyOpen();

    // The text's characters are added to the fonts (the CJK face is large: only the glyphs a
    // window shows are baked).
    static void AddGlyphs(const std::string& utf8);

    // SDL events go here first: true when the GUI takes this one from the game.
    static bool HandleSdlEvent(const SDL_Event& event);
    // Injected pointer input (tests, headless runs): position in drawable pixels.
    static void InjectPointer(float x, float y, bool down);

    // The GUI pass of a frame: builds the open windows and draws them over what backend drew.
    static void RenderPass(IRenderBackend& backend, float deltaSeconds);
    // How many GUI frames were built (tests: nothing open costs nothing).
    static int FramesBuilt();

    // Ends the GUI (engine shutdown); windows stay registered.
    static void Shutdown();
};
} // namespace Engine
