/*
 * Takes a recorded list of draw commands and draws the same picture again straight through SDL.
 * The constructor does the slow work once: it resolves textures, renders scaled copies and notes
 * which are opaque, leaving one prepared quad per command at the same index. Draw then walks both
 * lists in step and presents the frame. The renderer and source textures stay the backend's, so
 * the backend must outlive the object; only the scaled copies are owned here.
 */
#pragma once

// Shared by the frame benchmarks: a frame of the engine replayed with plain SDL calls, the
// baseline a competent SDL programmer would write for the same picture.

#include "Engine/Render/DrawList.h"
#include "Engine/Render/SdlRenderBackend.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace BenchFrames
{
using namespace Engine;

// The engine's last frame, replayed with plain SDL calls on the same renderer and textures. Each
// stretched region gets a copy of its drawn size once, rendered into a target texture by SDL
// itself; a copy (or fill) that is opaque at full alpha is drawn without blending; a frame whose
// first fill covers the screen opaquely is not cleared first.
class RawSdlFrame
{
public:
    RawSdlFrame(SdlRenderBackend& backend, std::vector<DrawCommand> commands)
        : _renderer(backend.Renderer()), _commands(std::move(commands))
    {
        if (!_commands.empty())
        {
            const DrawCommand& c = _commands.front();
            // Only the first command can stand in for the clear. On a 540 x 960 backend a fill at
            // 0,0 sized 540 x 960 with alpha 0xff qualifies; one 539.5 wide would leave a strip
            // uncovered, so the clear stays.
            _coveringFill = c.kind == EDrawKind::Quad && c.texture == 0 && c.angle == 0.0f && c.flip == 0 &&
                            (c.color & 0xff) == 0xff && c.dst.x <= 0.0f && c.dst.y <= 0.0f &&
                            c.dst.x + c.dst.w >= float(backend.Width()) &&
                            c.dst.y + c.dst.h >= float(backend.Height());
        }
        for (const DrawCommand& c : _commands)
        {
            SDL_Texture* texture = backend.GetSdlTexture(c.texture);
            // A command without a texture gets an empty Quad, so that _quads[i] stays paired with
            // _commands[i].
            _quads.push_back(texture ? Prepare(texture, c) : Quad{});
        }
    }
    ~RawSdlFrame()
    {
        for (auto& [key, copy] : _copies)
            SDL_DestroyTexture(copy.texture);
    }

    void Draw()
    {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        if (!_coveringFill)
            SDL_RenderClear(_renderer);
        for (size_t i = 0; i < _commands.size(); ++i)
        {
            const DrawCommand& c = _commands[i];
            const Quad& quad = _quads[i];
            const bool opaque = (c.color & 0xff) == 0xff;
            if (!quad.texture)
            {
                SDL_SetRenderDrawBlendMode(_renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                // Colours are packed with red in the top byte and alpha in the lowest: 0xFF8000FF
                // gives 255, 128, 0, 255.
                SDL_SetRenderDrawColor(_renderer, uint8_t(c.color >> 24), uint8_t(c.color >> 16),
                                       uint8_t(c.color >> 8), uint8_t(c.color));
                SDL_RenderFillRectF(_renderer, &c.dst);
                continue;
            }
            // Modulation and blend mode are stored on the texture, and several quads may share
            // one, so they are set again before each copy.
            SDL_SetTextureColorMod(quad.texture, uint8_t(c.color >> 24), uint8_t(c.color >> 16),
                                   uint8_t(c.color >> 8));
            SDL_SetTextureAlphaMod(quad.texture, uint8_t(c.color));
            SDL_SetTextureBlendMode(quad.texture,
                                    quad.opaque && opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            if (quad.scaled)
                SDL_RenderCopy(_renderer, quad.texture, nullptr, &quad.dst);
            else
                SDL_RenderCopyF(_renderer, quad.texture, &c.src, &c.dst);
        }
        SDL_RenderPresent(_renderer);
    }

private:
    struct Quad
    {
        SDL_Texture* texture = nullptr;
        bool scaled = false;
        bool opaque = false;
        SDL_Rect dst{};
    };
    struct Copy
    {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };

    // Rotated, flipped or already matching regions keep the source texture. A 64 x 64 region drawn
    // at 96.4 x 96.4 gets a 96 x 96 copy; position and colour are not in the key, so the same
    // region at the same size elsewhere reuses it.
    Quad Prepare(SDL_Texture* source, const DrawCommand& c)
    {
        SDL_Rect dst{int(std::lround(c.dst.x)), int(std::lround(c.dst.y)), int(std::lround(c.dst.w)),
                     int(std::lround(c.dst.h))};
        if (c.kind != EDrawKind::Quad || c.angle != 0.0f || c.flip != 0 ||
            (dst.w == c.src.w && dst.h == c.src.h))
            return {source, false, false, dst};
        auto key = std::make_tuple(source, c.src.x, c.src.y, c.src.w, c.src.h, dst.w, dst.h);
        auto it = _copies.find(key);
        if (it == _copies.end())
            it = _copies.emplace(key, MakeCopy(source, c.src, dst.w, dst.h)).first;
        return {it->second.texture, true, it->second.opaque, dst};
    }

    Copy MakeCopy(SDL_Texture* source, const SDL_Rect& src, int w, int h)
    {
        SDL_Texture* target =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        SDL_SetRenderTarget(_renderer, target);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        // Neutral modulation and no blending carry the source pixels over with their alpha
        // unchanged. Tint and alpha are applied to the copy in Draw, so any left on the source
        // here would count twice.
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer, source, &src, nullptr);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
        std::vector<uint32_t> pixels(size_t(w) * size_t(h));
        // Read while the copy is still the render target. One pixel with alpha below 0xff makes
        // the whole copy blended.
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
        SDL_SetRenderTarget(_renderer, nullptr);
        bool opaque = std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 0xff; });
        return {target, opaque};
    }

    SDL_Renderer* _renderer;
    std::vector<DrawCommand> _commands;
    bool _coveringFill = false;
    std::vector<Quad> _quads;
    std::map<std::tuple<SDL_Texture*, int, int, int, int, int, int>, Copy> _copies;
};
} // namespace BenchFrames
