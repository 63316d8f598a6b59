#include "Engine/Render/Renderer.h"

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
    DropCachedPictures();
    ++state.generation;
    state.backend = std::move(backend);
}

IRenderBackend& Renderer::Backend()
{
    RendererState& state = State();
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
    ++state.generation;
    state.backend.reset();
    state.frame.Clear();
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
    State().screenshot = std::move(path);
}

bool Renderer::HasPendingScreenshot()
{
    return !State().screenshot.empty();
}

bool Renderer::EndFrame()
{
    RendererState& state = State();
    IRenderBackend& backend = Backend();
    backend.Draw(state.frame, state.clear);
    bool ok = true;
    if (!state.screenshot.empty())
    {
        ok = backend.SaveScreenshot(state.screenshot);
        state.screenshotWritten = ok;
        state.screenshot.clear();
    }
    backend.Present();
    ++state.framesDrawn;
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
} // namespace Engine
