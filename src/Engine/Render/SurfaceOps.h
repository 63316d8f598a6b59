#pragma once

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_surface.h>

namespace Engine
{
// CPU helpers on SDL surfaces used where pictures are baked: emoji bitmaps scaled into atlas cells
// and text lines. All results are SDL_PIXELFORMAT_ARGB8888 with straight alpha; the caller owns them.
namespace SurfaceOps
{
// An empty (fully transparent) surface.
SDL_Surface* CreateSurface(int width, int height);

// Area-averaged resize in premultiplied space, so transparent pixels leave no dark fringes the way a
// plain bilinear stretch of an emoji bitmap does.
SDL_Surface* Scale(SDL_Surface* source, int width, int height);
// The same for a region of the source.
SDL_Surface* Scale(SDL_Surface* source, const SDL_Rect& region, int width, int height);

// The smallest rectangle holding every pixel with alpha above zero; empty (w = 0) when none.
SDL_Rect AlphaBounds(SDL_Surface* surface);

// Every pixel has full alpha.
bool IsOpaque(SDL_Surface* surface);

// Source-over blend of source onto target at (x, y), clipped to the target.
void BlendOnto(SDL_Surface* source, SDL_Surface* target, int x, int y);
} // namespace SurfaceOps
} // namespace Engine
