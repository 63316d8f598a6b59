#pragma once

#include "Engine/Render/IdleTextureSweep.h"

#include <SDL2/SDL_rect.h>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine
{
// For the software renderer: a see-through rectangle of one colour is drawn as a copy from an
// opaque texture of that colour at the fill's alpha. SDL blends a constant-alpha copy two
// channels at a time, while a blended fill works out every channel of every pixel on its own:
// a dimmed screen or a row of tinted frames costs a fraction. Part of SdlRenderBackend.
class TranslucentFillCache
{
public:
    explicit TranslucentFillCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TranslucentFillCache();
    TranslucentFillCache(const TranslucentFillCache&) = delete;
    TranslucentFillCache& operator=(const TranslucentFillCache&) = delete;

    void BeginFrame();
    // Draws the fill (colour 0xRRGGBBAA, alpha below 255) over the pixels SDL's own fill would
    // cover; false when it cannot, and the caller fills as usual.
    bool Fill(const SDL_FRect& rect, uint32_t rgba);
    // Colours with a texture.
    size_t Count() const { return _colours.size(); }

private:
    struct Solid
    {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int64_t lastFrame = 0;
        size_t bytes = 0;
    };

    SDL_Texture* TextureFor(uint32_t rgb, int width, int height);

    SDL_Renderer* _renderer;
    std::unordered_map<uint32_t, Solid> _colours;
    IdleTextureSweep _sweep;
    size_t _bytes = 0;
};
} // namespace Engine
