/*
 * Makes resampled textures for regions drawn at a steady size and hands them back on later frames.
 * Find counts consecutive frames per region and size; once the count suffices, it scales the
 * pixels, uploads them and adds their bytes to a running total. The sweep works on the same map
 * and total, so BeginFrame has to run once per drawn frame for the counting to hold.
 */
#include "Engine/Render/ScaledVariantCache.h"

#include "Engine/Render/SurfaceOps.h"

#include <SDL2/SDL_render.h>

namespace Engine
{
namespace
{
// Frames a size must be drawn in a row before it gets its copy.
constexpr int kSteadyFrames = 2;
constexpr size_t kBudgetBytes = size_t(48) << 20;
} // namespace

ScaledVariantCache::~ScaledVariantCache()
{
    for (auto& [key, variant] : _variants)
        if (variant.texture)
            SDL_DestroyTexture(variant.texture);
}

void ScaledVariantCache::BeginFrame()
{
    _sweep.NextFrame(_variants, _bytes);
}

ScaledVariantCache::Copy ScaledVariantCache::Find(TextureId texture, SDL_Surface* pixels, const SDL_Rect& src,
                                                  int width, int height)
{
    if (!pixels)
        return {};
    Key key;
    key.a = uint64_t(texture) << 32 | uint64_t(uint16_t(src.x)) << 16 | uint16_t(src.y);
    key.b = uint64_t(uint16_t(src.w)) << 48 | uint64_t(uint16_t(src.h)) << 32 |
            uint64_t(uint16_t(width)) << 16 | uint16_t(height);
    const int64_t frame = _sweep.Frame();
    Variant& variant = _variants[key];
    if (variant.texture)
    {
        variant.lastFrame = frame;
        return {variant.texture, variant.opaque};
    }
    variant.source = texture;
    // Drawn in frames 10 and 11, a size counts 1, then 2, and gets its copy in 11. A second draw
    // within frame 10 leaves it at 1, and a skipped frame starts over at 1.
    variant.frames = variant.lastFrame == frame - 1 ? variant.frames + 1
                     : variant.lastFrame == frame   ? variant.frames
                                                    : 1;
    variant.lastFrame = frame;
    size_t bytes = size_t(width) * size_t(height) * 4;
    // Over the budget the entry stays without a copy and is tried again on the next call; a 200 x
    // 100 copy takes 80000 bytes.
    if (variant.frames < kSteadyFrames || _bytes + bytes > kBudgetBytes)
        return {};
    SDL_Surface* scaled = SurfaceOps::Scale(pixels, src, width, height);
    if (scaled)
    {
        variant.texture = SDL_CreateTextureFromSurface(_renderer, scaled);
        variant.opaque = SurfaceOps::IsOpaque(scaled);
        SDL_FreeSurface(scaled);
    }
    if (!variant.texture)
        return {};
    SDL_SetTextureBlendMode(variant.texture, SDL_BLENDMODE_BLEND);
    variant.bytes = bytes;
    _bytes += bytes;
    return {variant.texture, variant.opaque};
}

size_t ScaledVariantCache::Count() const
{
    size_t copies = 0;
    for (const auto& [key, variant] : _variants)
        copies += variant.texture ? 1 : 0;
    return copies;
}

void ScaledVariantCache::Forget(TextureId texture)
{
    for (auto it = _variants.begin(); it != _variants.end();)
    {
        if (it->second.source != texture)
        {
            ++it;
            continue;
        }
        if (it->second.texture)
            SDL_DestroyTexture(it->second.texture);
        // Entries still being watched hold 0 bytes, so the total stays right for them too.
        _bytes -= it->second.bytes;
        it = _variants.erase(it);
    }
}
} // namespace Engine
