/*
 * Owns the process-wide render state and decides at the end of each frame whether anything must be
 * drawn. The backend, the frame list and a copy of what was last presented live in one shared
 * state object. EndFrame compares the two lists and either keeps the picture or draws, captures
 * and presents it. Changing or dropping the backend empties the picture caches, raises the
 * generation and forces the next frame to be drawn.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Gui/GuiLayer.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/Render/TextCache.h"
#include "Engine/Render/TextureCache.h"

namespace Engine
{
namespace
{
struct RendererState
{
    std::unique_ptr<IRenderBackend> backend;
    uint64_t generation = 1;
    DrawList frame;
    Color clear = Color::Black();
    std::string screenshot;
    bool screenshotWritten = false;
    int64_t framesDrawn = 0;
    int64_t framesKept = 0;
    // What is on screen, to tell a still frame from a changed one.
    DrawList presented;
    Color presentedClear;
    int presentedWidth = 0;
    int presentedHeight = 0;
    // Starts true so that the first frame is drawn even if its list is empty and would equal the
    // empty presented one.
    bool stale = true;
    // The GUI was drawn over the last frame: the frame after it closes is drawn anew.
    bool guiShown = false;
};

RendererState& State()
{
    // Never destroyed: textures held by other static objects may be released during exit.
    static RendererState* state = new RendererState();
    return *state;
}

// Everything that holds textures of the old backend.
void DropCachedPictures()
{
    TextCache::Clear();
    SpriteAtlas::ClearCache();
    TextureCache::Clear();
}
} // namespace

void Renderer::SetBackend(std::unique_ptr<IRenderBackend> backend)
{
    RendererState& state = State();
    // The caches are emptied while the old backend still exists, because their textures belong to
    // it. Only then does the generation move on and the backend get replaced.
    DropCachedPictures();
    ++state.generation;
    state.backend = std::move(backend);
    state.stale = true;
}

IRenderBackend& Renderer::Backend()
{
    RendererState& state = State();
    // Callers can rely on a reference even before SetBackend or after Shutdown; they then get a
    // backend that draws nothing.
    if (!state.backend)
        state.backend = std::make_unique<NullRenderBackend>();
    return *state.backend;
}

bool Renderer::HasBackend()
{
    return State().backend != nullptr;
}

uint64_t Renderer::Generation()
{
    return State().generation;
}

void Renderer::Shutdown()
{
    RendererState& state = State();
    DropCachedPictures();
    TextureCache::DropPrefetched();
    ++state.generation;
    // A later Backend call would make a null backend. The frame counters and the clear colour keep
    // their values.
    state.backend.reset();
    state.frame.Clear();
    state.presented.Clear();
    state.stale = true;
    state.screenshot.clear();
}

DrawList& Renderer::FrameList()
{
    return State().frame;
}

Color Renderer::ClearColor()
{
    return State().clear;
}

void Renderer::SetClearColor(const Color& color)
{
    State().clear = color;
}

void Renderer::RequestScreenshot(std::string path)
{
    // An empty path means no request. A second request before EndFrame replaces the first.
    State().screenshot = std::move(path);
}

bool Renderer::HasPendingScreenshot()
{
    return !State().screenshot.empty();
}

void Renderer::Invalidate()
{
    State().stale = true;
}

bool Renderer::EndFrame()
{
    RendererState& state = State();
    IRenderBackend& backend = Backend();
    const int width = backend.Width();
    const int height = backend.Height();
    const bool gui = GuiLayer::AnyOpen();
    // The list comparison comes last, so the cheap checks can spare walking every command and
    // vertex. An open GUI rules out a still frame because its drawing is not part of the list.
    const bool still = !gui && !state.guiShown && !state.stale && state.screenshot.empty() &&
                       width == state.presentedWidth && height == state.presentedHeight &&
                       state.clear == state.presentedClear && state.frame.SameAs(state.presented);
    if (still)
    {
        ++state.framesKept;
        return true;
    }
    backend.Draw(state.frame, state.clear);
    if (gui)
        GuiLayer::RenderPass(backend, Time::UnscaledDeltaTime());
    // Remembered so that the first frame after the GUI closes is redrawn even with an unchanged
    // list; otherwise the GUI would remain on screen.
    state.guiShown = gui;
    bool ok = true;
    if (!state.screenshot.empty())
    {
        // Taken after the GUI pass, so an open GUI is in the picture, and before Present, after
        // which the frame need not be readable. The request is cleared even on failure, so it is
        // not retried.
        ok = backend.SaveScreenshot(state.screenshot);
        state.screenshotWritten = ok;
        state.screenshot.clear();
    }
    // Held to the frame's slot, so the time taken to draw it does not show as uneven motion.
    Application::WaitForFrameDeadline();
    backend.Present();
    ++state.framesDrawn;
    // A copy, not a swap: the frame list is left as it was, and its owner clears it before
    // building the next one.
    state.presented = state.frame;
    state.presentedClear = state.clear;
    state.presentedWidth = width;
    state.presentedHeight = height;
    state.stale = false;
    return ok;
}

bool Renderer::LastScreenshotSucceeded()
{
    return State().screenshotWritten;
}

int64_t Renderer::FramesDrawn()
{
    return State().framesDrawn;
}

int64_t Renderer::FramesKept()
{
    return State().framesKept;
}
} // namespace Engine
