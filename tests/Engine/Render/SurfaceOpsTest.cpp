#include "Engine/Render/SurfaceOps.h"

#include <gtest/gtest.h>

namespace
{
using namespace Engine;

uint32_t& Pixel(SDL_Surface* surface, int x, int y)
{
    return static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
}

TEST(SurfaceOps, ScalingTransparentEdgesLeavesNoDarkFringe)
{
    // White on fully transparent black, as emoji bitmaps come.
    SDL_Surface* source = SurfaceOps::CreateSurface(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            Pixel(source, x, y) = 0xffffffff;
    SDL_Surface* half = SurfaceOps::Scale(source, 3, 3);
    ASSERT_EQ(half->w, 3);
    // The middle column straddles the edge: half covered, and still white.
    uint32_t edge = Pixel(half, 1, 1);
    EXPECT_NEAR(int(edge >> 24), 128, 2);
    EXPECT_EQ(edge & 0xffffff, 0xffffffu);
    EXPECT_EQ(Pixel(half, 0, 1), 0xffffffffu);
    EXPECT_EQ(Pixel(half, 2, 1) >> 24, 0u);
    SDL_FreeSurface(half);

    SDL_Surface* bigger = SurfaceOps::Scale(source, 16, 16);
    EXPECT_EQ(Pixel(bigger, 2, 2), 0xffffffffu);
    EXPECT_EQ(Pixel(bigger, 14, 2) >> 24, 0u);
    SDL_FreeSurface(bigger);
    SDL_FreeSurface(source);
}

TEST(SurfaceOps, BoundsAndBlending)
{
    SDL_Surface* surface = SurfaceOps::CreateSurface(10, 10);
    EXPECT_EQ(SurfaceOps::AlphaBounds(surface).w, 0);
    Pixel(surface, 2, 3) = 0x80ff0000;
    Pixel(surface, 6, 7) = 0x01000000;
    SDL_Rect bounds = SurfaceOps::AlphaBounds(surface);
    EXPECT_EQ(bounds.x, 2);
    EXPECT_EQ(bounds.y, 3);
    EXPECT_EQ(bounds.w, 5);
    EXPECT_EQ(bounds.h, 5);

    // Half-transparent red over nothing stays half-transparent red (straight alpha).
    SDL_Surface* target = SurfaceOps::CreateSurface(10, 10);
    SurfaceOps::BlendOnto(surface, target, 0, 0);
    EXPECT_EQ(Pixel(target, 2, 3), 0x80ff0000u);
    // Over opaque blue it mixes; off the edge it is clipped.
    SDL_FillRect(target, nullptr, 0xff0000ff);
    SurfaceOps::BlendOnto(surface, target, -2, -3);
    uint32_t mixed = Pixel(target, 0, 0);
    EXPECT_EQ(mixed >> 24, 0xffu);
    EXPECT_NEAR(int(mixed >> 16 & 0xff), 128, 2);
    EXPECT_NEAR(int(mixed & 0xff), 127, 2);
    SDL_FreeSurface(target);
    SDL_FreeSurface(surface);
}
} // namespace
