#include "Engine/Render/TranslucentFillCache.h"

#include <SDL2/SDL_render.h>
#include <algorithm>
#include <vector>

namespace Engine
{
namespace
{
constexpr int kMaxSide = 4096;
constexpr size_t kBudgetBytes = size_t(32) << 20;
} // namespace

TranslucentFillCache::~TranslucentFillCache()
{
    for (auto& [rgb, solid] : _colours)
        SDL_DestroyTexture(solid.texture);
}

void TranslucentFillCache::BeginFrame()
{
    _sweep.NextFrame(_colours, _bytes);
}

bool TranslucentFillCache::Fill(const SDL_FRect& rect, uint32_t rgba)
{
    // The pixels SDL's software fill covers: corner and size truncated, at least one pixel.
    const SDL_Rect dst{int(rect.x), int(rect.y), std::max(int(rect.w), 1), std::max(int(rect.h), 1)};
    if (dst.w > kMaxSide || dst.h > kMaxSide)
        return false;
    SDL_Texture* texture = TextureFor(rgba >> 8, dst.w, dst.h);
    if (!texture)
        return false;
    SDL_SetTextureAlphaMod(texture, uint8_t(rgba));
    const SDL_Rect src{0, 0, dst.w, dst.h};
    return SDL_RenderCopy(_renderer, texture, &src, &dst) == 0;
}

SDL_Texture* TranslucentFillCache::TextureFor(uint32_t rgb, int width, int height)
{
    auto it = _colours.find(rgb);
    if (it != _colours.end())
    {
        it->second.lastFrame = _sweep.Frame();
        if (it->second.width >= width && it->second.height >= height)
            return it->second.texture;
    }
    // Grown to the largest fill seen, so a screen of differently sized fills makes one texture.
    const int w = std::max(it != _colours.end() ? it->second.width : 0, width);
    const int h = std::max(it != _colours.end() ? it->second.height : 0, height);
    const size_t oldBytes = it != _colours.end() ? it->second.bytes : 0;
    if (_bytes - oldBytes + size_t(w) * size_t(h) * 4 > kBudgetBytes)
        return nullptr;
    if (it == _colours.end())
        it = _colours.emplace(rgb, Solid{}).first;
    Solid& solid = it->second;
    if (solid.texture)
        SDL_DestroyTexture(solid.texture);
    _bytes -= oldBytes;
    solid = Solid{};
    // No alpha channel: the copy's alpha is the fill's alone, which SDL blends at its fastest.
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture)
    {
        _colours.erase(it);
        return nullptr;
    }
    std::vector<uint32_t> pixels(size_t(w) * size_t(h), 0xff000000u | rgb);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    solid = {texture, w, h, _sweep.Frame(), size_t(w) * size_t(h) * 4};
    _bytes += solid.bytes;
    return texture;
}
} // namespace Engine
