/*
 * Checks that the renderer presents a frame only when something could have changed the picture.
 * Each step makes one change, ends a frame and compares the backend's count of presented frames
 * with the renderer's count of kept ones. The steps build on each other, since every frame is
 * judged against the one before it, so their order matters.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/SurfaceOps.h"
#include "Engine/Render/Texture.h"

#include <SDL2/SDL_surface.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{
using namespace Engine;

TEST(RendererTest, AStillPictureIsNeitherDrawnNorPresentedAgain)
{
    auto owned = std::make_unique<NullRenderBackend>(100, 100);
    // Taken before ownership moves to the renderer; it stays usable until Shutdown at the end.
    NullRenderBackend& backend = *owned;
    Renderer::SetBackend(std::move(owned));
    Renderer::SetClearColor(Color::Black());
    auto frame = [](uint32_t color)
    {
        DrawList& list = Renderer::FrameList();
        list.Clear();
        list.AddRect({0, 0, 10, 10}, color);
    };
    // Declared outside the steps because one step creates the texture and the next one frees it.
    std::shared_ptr<Texture> texture;
    struct Step
    {
        const char* what;
        std::function<void()> change;
        bool presented;
    };
    // "same list" clears and refills the list with equal content, which must count as unchanged;
    // "still again" does not touch it at all.
    const Step steps[] = {
        {"first frame", [&] { frame(0xff0000ff); }, true},
        {"same list", [&] { frame(0xff0000ff); }, false},
        {"other colour", [&] { frame(0x00ff00ff); }, true},
        {"still again", [] {}, false},
        {"clear colour", [] { Renderer::SetClearColor(Color::White()); }, true},
        {"marked stale", [] { Renderer::Invalidate(); }, true},
        {"backend resized", [&] { backend.SetSize(50, 50); }, true},
        {"screenshot asked", [] { Renderer::RequestScreenshot("unused.png"); }, true},
        {"texture made",
         [&]
         {
             SDL_Surface* surface = SurfaceOps::CreateSurface(2, 2);
             texture = Texture::FromSurface(surface, "t");
             SDL_FreeSurface(surface);
         },
         true},
        {"texture gone", [&] { texture.reset(); }, true},
        {"nothing", [] {}, false},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        const int before = backend.PresentedFrames();
        const int64_t kept = Renderer::FramesKept();
        step.change();
        Renderer::EndFrame();
        // Exactly one of the two counters goes up by one per step: presented or kept.
        EXPECT_EQ(backend.PresentedFrames() - before, step.presented ? 1 : 0);
        EXPECT_EQ(Renderer::FramesKept() - kept, step.presented ? 0 : 1);
    }
    Renderer::Shutdown();
}
} // namespace
