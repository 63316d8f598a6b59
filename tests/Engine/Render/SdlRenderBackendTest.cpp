/*
 * Draws real pixels with the SDL backend into an offscreen target and checks them. A test usually
 * fills the renderer's frame list, requests a screenshot, ends the frame, then loads the saved PNG
 * and reads single pixels. The fixture installs a fresh 200 by 100 backend with a black clear
 * colour for each test and shuts the renderer down afterwards. Colours given to the draw list are
 * packed RRGGBBAA, while surfaces and the pixels read back are AARRGGBB.
 */
#include "Engine/Render/SdlRenderBackend.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Render/SurfaceOps.h"
#include "Engine/Render/Texture.h"
#include "Support/TempDir.h"

#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
using namespace Engine;

uint32_t PixelAt(SDL_Surface* surface, int x, int y)
{
    // Converted first, so the result does not depend on the format of the loaded image. The caller
    // keeps ownership of the surface passed in; only the copy is freed.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // The pitch is the row length in bytes, so it is divided by 4 to step in 32-bit pixels.
    uint32_t pixel = static_cast<uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x];
    SDL_FreeSurface(argb);
    return pixel;
}

class SdlRenderBackendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto backend = SdlRenderBackend::CreateOffscreen(200, 100);
        // A fatal failure in SetUp keeps the test body from running without a backend.
        ASSERT_TRUE(backend);
        Renderer::SetBackend(std::move(backend));
        Renderer::SetClearColor(Color::Black());
    }
    void TearDown() override { Renderer::Shutdown(); }

    EngineTest::TempDir dir;
};

TEST_F(SdlRenderBackendTest, DrawsTheListOffscreenAndSavesItAsPng)
{
    SDL_Surface* green = SurfaceOps::CreateSurface(4, 4);
    SDL_FillRect(green, nullptr, 0xff00ff00);
    auto texture = Texture::FromSurface(green, "green");
    SDL_FreeSurface(green);
    ASSERT_TRUE(texture);

    DrawList& list = Renderer::FrameList();
    list.Clear();
    list.AddRect({0, 0, 50, 100}, 0xff0000ff);
    // The 4 by 4 texture is stretched to 50 by 50; a white tint leaves its colours unchanged.
    list.AddQuad(texture->Id(), {0, 0, 4, 4}, {100, 0, 50, 50}, 0xffffffff);
    // Tinted half transparent white over black.
    list.AddQuad(texture->Id(), {0, 0, 4, 4}, {100, 50, 50, 50}, 0xffffff80);
    // Clipped to nothing on the right.
    list.PushClip({0, 0, 160, 100});
    list.AddRect({150, 0, 50, 100}, 0x0000ffff);
    list.PopClip();

    std::string path = (dir / "frame.png").string();
    // The request only waits here; the next EndFrame writes the file, and its return value covers
    // the saving too.
    Renderer::RequestScreenshot(path);
    EXPECT_TRUE(Renderer::EndFrame());
    EXPECT_TRUE(Renderer::LastScreenshotSucceeded());
    EXPECT_FALSE(Renderer::HasPendingScreenshot());

    SDL_Surface* saved = IMG_Load(path.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 200);
    EXPECT_EQ(saved->h, 100);
    EXPECT_EQ(PixelAt(saved, 10, 10), 0xffff0000u);
    EXPECT_EQ(PixelAt(saved, 120, 20), 0xff00ff00u);
    uint32_t blended = PixelAt(saved, 120, 70);
    // Green at alpha 80 in hex over black gives 255 * 128 / 255 = 128, with 2 allowed for rounding
    // in the blend.
    EXPECT_NEAR(int(blended >> 8 & 0xff), 128, 2);
    // The blue quad covers 150 to 200 but the clip ends at 160, so column 155 is blue and column
    // 170 keeps the clear colour.
    EXPECT_EQ(PixelAt(saved, 155, 50), 0xff0000ffu);
    EXPECT_EQ(PixelAt(saved, 170, 50), 0xff000000u);
    SDL_FreeSurface(saved);
}

TEST_F(SdlRenderBackendTest, ARegionCopyHoldsThePixelsOfThatRegion)
{
    // Red on the left half, half-transparent green on the right.
    SDL_Surface* halves = SurfaceOps::CreateSurface(4, 4);
    SDL_FillRect(halves, nullptr, 0xffff0000);
    SDL_Rect right{2, 0, 2, 4};
    SDL_FillRect(halves, &right, 0x8000ff00);
    auto source = Texture::FromSurface(halves, "halves");
    SDL_FreeSurface(halves);
    ASSERT_TRUE(source);

    // The region lies wholly in the green half, so any red in the copy would mean the offset was
    // ignored.
    auto copy = Texture::FromRegion(*source, 2, 1, 2, 2, "right");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Width(), 2);
    EXPECT_EQ(copy->Height(), 2);
    // Cut to fit the source; nothing left is refused.
    auto corner = Texture::FromRegion(*source, 3, 3, 10, 10, "corner");
    ASSERT_TRUE(corner);
    // From (3, 3) only one pixel of the 4 by 4 source is left, so 1 * 10 + 1 = 11 checks both
    // sides at once.
    EXPECT_EQ(corner->Width() * 10 + corner->Height(), 11);
    // Column 4 is the first one past the right edge, so the cut region is empty.
    EXPECT_FALSE(Texture::FromRegion(*source, 4, 0, 2, 2, "outside"));

    DrawList& list = Renderer::FrameList();
    list.Clear();
    list.AddQuad(copy->Id(), {0, 0, 2, 2}, {0, 0, 100, 100}, 0xffffffff);
    std::string path = (dir / "copy.png").string();
    Renderer::RequestScreenshot(path);
    EXPECT_TRUE(Renderer::EndFrame());
    SDL_Surface* saved = IMG_Load(path.c_str());
    ASSERT_NE(saved, nullptr);
    // The copy kept the region's alpha: half green over the black clear colour.
    const uint32_t pixel = PixelAt(saved, 50, 50);
    EXPECT_EQ(pixel >> 16 & 0xff, 0u);
    EXPECT_NEAR(int(pixel >> 8 & 0xff), 128, 2);
    SDL_FreeSurface(saved);
}

TEST_F(SdlRenderBackendTest, AnUnwritableScreenshotIsReportedAsFailed)
{
    Renderer::FrameList().Clear();
    Renderer::RequestScreenshot((dir / "no/such/dir/frame.png").string());
    // The folders in the path do not exist, so the file cannot be written and the whole frame is
    // reported as failed.
    EXPECT_FALSE(Renderer::EndFrame());
    EXPECT_FALSE(Renderer::LastScreenshotSucceeded());
}

TEST_F(SdlRenderBackendTest, TexturesOfAReplacedBackendAreInvalid)
{
    SDL_Surface* surface = SurfaceOps::CreateSurface(2, 2);
    auto texture = Texture::FromSurface(surface, "old");
    SDL_FreeSurface(surface);
    ASSERT_TRUE(texture->IsValid());
    // The texture object outlives the backend it was made on. It must then report itself invalid
    // with id 0, so that its old id is not used on the new backend.
    Renderer::SetBackend(SdlRenderBackend::CreateOffscreen(10, 10));
    EXPECT_FALSE(texture->IsValid());
    EXPECT_EQ(texture->Id(), 0u);
}
} // namespace

namespace
{
TEST_F(SdlRenderBackendTest, SteadilyStretchedQuadsAreDrawnFromAResizedCopy)
{
    // The cast holds because SetUp installed this backend type.
    auto& backend = static_cast<SdlRenderBackend&>(Renderer::Backend());
    SDL_Surface* half = SurfaceOps::CreateSurface(8, 8);
    // Only the left half is painted; the right half stays as created and must show the black clear
    // colour through.
    SDL_Rect left{0, 0, 4, 8};
    SDL_FillRect(half, &left, 0xffff0000);
    auto texture = Texture::FromSurface(half, "half");
    SDL_FreeSurface(half);

    // Drawn every frame, as on a screen where something else moves.
    auto frame = [&](float size)
    {
        DrawList& list = Renderer::FrameList();
        list.Clear();
        list.AddQuad(texture->Id(), {0, 0, 8, 8}, {10, 10, size, size}, 0xffffffff);
        // Without this the renderer would skip a frame whose list equals the last one, and the
        // repeated draws would not reach the backend.
        Renderer::Invalidate();
        Renderer::EndFrame();
    };
    // A size that changes every frame (a tween) is stretched each time.
    for (float size = 40; size < 45; ++size)
        frame(size);
    EXPECT_EQ(backend.ScaledCopyCount(), 0u);
    // Three frames at one size are enough for a copy to exist, and repeating the size must not add
    // a second one.
    frame(64);
    frame(64);
    frame(64);
    EXPECT_EQ(backend.ScaledCopyCount(), 1u);

    std::string path = (dir / "copy.png").string();
    Renderer::RequestScreenshot(path);
    frame(64);
    SDL_Surface* saved = IMG_Load(path.c_str());
    ASSERT_NE(saved, nullptr);
    // The quad covers columns 10 to 74, with the middle at 42: column 20 is in the red half, 60 in
    // the empty half and 80 outside the quad. This frame is drawn after the copy exists, so the
    // copy must match a stretched draw.
    EXPECT_EQ(PixelAt(saved, 20, 40), 0xffff0000u);
    EXPECT_EQ(PixelAt(saved, 60, 40), 0xff000000u);
    EXPECT_EQ(PixelAt(saved, 80, 40), 0xff000000u);
    SDL_FreeSurface(saved);

    // Copies go with their texture.
    texture.reset();
    EXPECT_EQ(backend.ScaledCopyCount(), 0u);
}

TEST_F(SdlRenderBackendTest, ResizedQuadsSharingAFractionalEdgeMeetWithoutSeam)
{
    SDL_Surface* white = SurfaceOps::CreateSurface(4, 4);
    SDL_FillRect(white, nullptr, 0xffffffff);
    auto texture = Texture::FromSurface(white, "white");
    SDL_FreeSurface(white);

    // Two halves of one translucent frame, as a sliced image draws them, kept still.
    auto frame = [&]
    {
        DrawList& list = Renderer::FrameList();
        list.Clear();
        // The first quad ends at 10.6 + 19.6 = 30.2, exactly where the second begins. Translucent
        // white makes faults visible: a column covered twice would come out near 192 instead of
        // 128, and an uncovered one would stay black.
        list.AddQuad(texture->Id(), {0, 0, 4, 4}, {10.6f, 10, 19.6f, 20}, 0xffffff80);
        list.AddQuad(texture->Id(), {0, 0, 4, 4}, {30.2f, 10, 19.6f, 20}, 0xffffff80);
        Renderer::Invalidate();
        Renderer::EndFrame();
    };
    // Repeated at a fixed size, like the steady quad in the test before, so that the frame saved
    // below is drawn from resized copies.
    for (int i = 0; i < 3; ++i)
        frame();
    std::string path = (dir / "seam.png").string();
    Renderer::RequestScreenshot(path);
    frame();
    SDL_Surface* saved = IMG_Load(path.c_str());
    ASSERT_NE(saved, nullptr);
    // White over black gives equal channels, so reading blue alone is enough.
    const int inside = int(PixelAt(saved, 20, 20) & 0xff);
    EXPECT_NEAR(inside, 128, 2);
    // The shared edge falls in column 30. It and its neighbours must equal the inside exactly,
    // with no tolerance.
    for (int x = 29; x <= 31; ++x)
        EXPECT_EQ(int(PixelAt(saved, x, 20) & 0xff), inside) << "column " << x;
    SDL_FreeSurface(saved);
}
} // namespace

namespace
{
// Every channel of every pixel within one step (the two blends round differently).
int LargestChannelDifference(SDL_Surface* a, SDL_Surface* b)
{
    // Both surfaces must hold 32-bit pixels, and b must be at least as large as a, whose size
    // drives the loops.
    int largest = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
        {
            const uint32_t pa = static_cast<uint32_t*>(a->pixels)[y * a->pitch / 4 + x] | 0xff000000u;
            const uint32_t pb = static_cast<uint32_t*>(b->pixels)[y * b->pitch / 4 + x] | 0xff000000u;
            // Shifts of 0, 8 and 16 pick blue, green and red; alpha takes no part in the
            // comparison.
            for (int shift = 0; shift < 24; shift += 8)
                largest = std::max(largest, std::abs(int(pa >> shift & 0xff) - int(pb >> shift & 0xff)));
        }
    return largest;
}

TEST_F(SdlRenderBackendTest, SeeThroughFillsCoverAndBlendAsSdlsOwnFill)
{
    struct Fill
    {
        SDL_FRect rect;
        uint32_t rgba;
        bool clipped;
    };
    // Fractional edges, a fill past the screen, a sliver under one pixel, colours sharing a
    // texture of a smaller size first, a clip.
    const Fill fills[] = {
        {{10.6f, 5.2f, 40.7f, 30.9f}, 0xffffff28, false},
        {{-20.0f, 60.0f, 260.0f, 30.0f}, 0x00000080, false},
        {{150.0f, 10.0f, 0.4f, 50.0f}, 0x20c0ff60, false},
        {{60.5f, 20.5f, 70.0f, 70.0f}, 0xffffffc0, false},
        {{0.0f, 0.0f, 200.0f, 100.0f}, 0x00000040, true},
        {{30.0f, 30.0f, 20.0f, 20.0f}, 0xff0000fe, false},
    };
    // Must stay equal to the integer clip used for the reference picture further down, or the two
    // pictures would differ for that reason alone.
    const SDL_FRect clip{40.0f, 10.0f, 100.0f, 50.0f};
    DrawList& list = Renderer::FrameList();
    list.Clear();
    // Something other than one colour underneath.
    list.AddRect({0, 0, 100, 100}, 0x336699ff);
    // With the rectangle before it, this covers the whole 200 by 100 target with opaque colour.
    list.AddRect({100, 0, 100, 100}, 0xcc8844ff);
    // The order matters: the fills overlap, so each blends over the result of the earlier ones,
    // and the reference has to repeat the same sequence.
    for (const Fill& fill : fills)
    {
        if (fill.clipped)
            list.PushClip(clip);
        list.AddRect(fill.rect, fill.rgba);
        if (fill.clipped)
            list.PopClip();
    }
    std::string path = (dir / "fills.png").string();
    Renderer::RequestScreenshot(path);
    ASSERT_TRUE(Renderer::EndFrame());
    SDL_Surface* saved = IMG_Load(path.c_str());
    ASSERT_NE(saved, nullptr);
    // The loaded image is brought to the same layout as the reference, since the comparison reads
    // raw pixels.
    SDL_Surface* drawn = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(saved);

    // The reference picture: SDL's software renderer makes the same fills straight onto this
    // surface. It needs no clear, because the two opaque rectangles cover it completely.
    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
    auto fillWithSdl = [&](const SDL_FRect& rect, uint32_t c)
    {
        // An opaque colour simply overwrites; any lower alpha is blended with what lies below.
        SDL_SetRenderDrawBlendMode(sdl, (c & 0xff) == 0xff ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Each cast keeps the lowest 8 bits, which takes RRGGBBAA apart into red, green, blue and
        // alpha.
        SDL_SetRenderDrawColor(sdl, uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c));
        SDL_RenderFillRectF(sdl, &rect);
    };
    fillWithSdl({0, 0, 100, 100}, 0x336699ff);
    fillWithSdl({100, 0, 100, 100}, 0xcc8844ff);
    for (const Fill& fill : fills)
    {
        const SDL_Rect sdlClip{40, 10, 100, 50};
        // Set anew for every fill, with null turning clipping off, so the clip of the fifth fill
        // does not carry over to the sixth.
        SDL_RenderSetClipRect(sdl, fill.clipped ? &sdlClip : nullptr);
        fillWithSdl(fill.rect, fill.rgba);
    }
    // SDL may hold back queued drawing until this call, so it has to come before the surface's
    // pixels are read.
    SDL_RenderPresent(sdl);
    EXPECT_LE(LargestChannelDifference(drawn, expected), 1);
    // The renderer draws into the surface, so it is destroyed before that surface is freed.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(drawn);
}
} // namespace
