#pragma once

#include "Engine/Render/Color.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/IRenderBackend.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine
{
// The current render backend and the frame's draw list. The UI fills FrameList() during the
// Render phase; EndFrame draws it, writes a requested screenshot and presents. A frame whose list
// is the one last presented (a still screen) is neither drawn nor presented: the window keeps
// showing it. In a paced frame loop the present waits for the frame's slot.
class Renderer
{
public:
    // Replaces the backend. Textures made in the old one read as invalid from here on and the
    // caches of loaded pictures and texts are emptied, so switch before loading anything.
    static void SetBackend(std::unique_ptr<IRenderBackend> backend);
    // The current backend; a null backend is made on first use when none was set.
    static IRenderBackend& Backend();
    static bool HasBackend();
    // Grows with every SetBackend.
    static uint64_t Generation();
    // Drops the backend and every cached picture (shutdown).
    static void Shutdown();

    static DrawList& FrameList();
    static Color ClearColor();
    static void SetClearColor(const Color& color);

    // The next EndFrame saves its picture to path before presenting.
    static void RequestScreenshot(std::string path);
    static bool HasPendingScreenshot();
    // Whether the last screenshot taken was written (false when none was taken).
    static bool LastScreenshotSucceeded();
    // Draws FrameList(), saves a requested screenshot and presents, unless the picture would be
    // the one on screen. False when a requested screenshot could not be written.
    static bool EndFrame();
    // The next EndFrame draws and presents whatever its list (the window was uncovered or
    // resized, a texture came or went).
    static void Invalidate();
    // Frames drawn and presented, and frames that kept the picture on screen.
    static int64_t FramesDrawn();
    static int64_t FramesKept();
};
} // namespace Engine
