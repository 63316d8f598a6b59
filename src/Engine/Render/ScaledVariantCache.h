#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/IdleTextureSweep.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine
{
// For the software renderer: a texture region drawn at the same size other than its own for a
// few frames running gets a copy resampled once to that size, so the frame blits it pixel for
// pixel. Stretching a blended texture in software filters (and allocates) on every call; this is
// where the frame time of a board of scaled tiles goes. Sizes that change every frame (a tween)
// keep being stretched. Part of SdlRenderBackend.
class ScaledVariantCache
{
public:
    explicit ScaledVariantCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~ScaledVariantCache();
    ScaledVariantCache(const ScaledVariantCache&) = delete;
    ScaledVariantCache& operator=(const ScaledVariantCache&) = delete;

    void BeginFrame();
    struct Copy
    {
        SDL_Texture* texture = nullptr;
        // Every pixel opaque: drawn at full alpha it needs no blending.
        bool opaque = false;
    };
    // The copy of region src of the texture (whose pixels are given) at width x height; no
    // texture when it is not (yet) worth one: then the caller stretches the original.
    Copy Find(TextureId texture, SDL_Surface* pixels, const SDL_Rect& src, int width, int height);
    // Drops the copies of a texture that is going away.
    void Forget(TextureId texture);
    // Copies made (sizes still being watched not counted).
    size_t Count() const;

private:
    struct Key
    {
        uint64_t a = 0;
        uint64_t b = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key& k) const
        {
            return std::hash<uint64_t>()(k.a * 0x9e3779b97f4a7c15ull ^ k.b);
        }
    };
    struct Variant
    {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        TextureId source = 0;
        int64_t lastFrame = 0;
        int frames = 0;
        size_t bytes = 0;
    };

    SDL_Renderer* _renderer;
    std::unordered_map<Key, Variant, KeyHash> _variants;
    IdleTextureSweep _sweep;
    size_t _bytes = 0;
};
} // namespace Engine
