/*
 * Draws a theme's PNG pictures in memory with SDL: a gradient background, one picture per glyph, a
 * thumbnail, optional clip frames and a separate header strip. Glyphs come from the Baker as
 * surfaces that are freed here, get scaled and blended by Stamp, and leave as bytes through
 * EncodePng. Random numbers come only from the look's seed, so the order in which they are drawn
 * shapes the output. After a failed encoding the later ones are skipped, but the surfaces are
 * still freed.
 */
#include "ThemeArt.h"

#include "Baker.h"
#include "Engine/Render/SurfaceOps.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cmath>
#include <fmt/core.h>

namespace
{
using Engine::SurfaceOps::CreateSurface;

// A small generator of our own: the standard library's distributions differ between libraries.
struct Draws
{
    uint32_t state;
    float Next()
    {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
        return float(state >> 8) / float(1u << 24);
    }
};

uint8_t Channel(uint32_t rgb, int shift)
{
    return uint8_t((rgb >> shift) & 0xFF);
}

void FillGradient(SDL_Surface* surface, uint32_t top, uint32_t bottom)
{
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y)
    {
        // t runs from 0 in the first row to 1 in the last; a single row would divide by zero, so
        // it takes the top colour. From 0xA8E6A1 to 0x3E8E5A, red goes from 168 to 62.
        const float t = surface->h > 1 ? float(y) / float(surface->h - 1) : 0.0f;
        auto mix = [&](int shift)
        { return uint8_t(std::lround(Channel(top, shift) * (1.0f - t) + Channel(bottom, shift) * t)); };
        const uint32_t pixel = SDL_MapRGBA(surface->format, mix(16), mix(8), mix(0), 255);
        // pitch counts bytes, so the step is made on a byte pointer. Writing whole uint32_t values
        // needs a surface of 32 bits per pixel.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            row[x] = pixel;
    }
    SDL_UnlockSurface(surface);
}

bool EncodePng(SDL_Surface* surface, std::string& out)
{
    // Every picture here is far smaller than this; a larger one fails instead of growing.
    std::string buffer(8 * 1024 * 1024, '\0');
    SDL_RWops* memory = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    const bool saved = memory && IMG_SavePNG_RW(surface, memory, 0) == 0;
    // The stream position after saving is the length of the PNG. It has to be read before the
    // stream is closed, and the 0 passed above leaves it open.
    const Sint64 size = memory ? SDL_RWtell(memory) : -1;
    if (memory)
        SDL_RWclose(memory);
    if (!saved || size <= 0)
    {
        fmt::print(stderr, "themegen: cannot encode a picture: {}\n", IMG_GetError());
        return false;
    }
    buffer.resize(size_t(size));
    out = std::move(buffer);
    return true;
}

// A glyph scaled to size pixels and blended onto the target, centred at (cx, cy).
void Stamp(SDL_Surface* glyph, SDL_Surface* target, float cx, float cy, int size)
{
    if (size <= 0)
        return;
    SDL_Surface* scaled = Engine::SurfaceOps::Scale(glyph, size, size);
    Engine::SurfaceOps::BlendOnto(scaled, target, int(std::lround(cx - size / 2.0f)),
                                  int(std::lround(cy - size / 2.0f)));
    SDL_FreeSurface(scaled);
}
} // namespace

bool ThemeArt::DrawHeader(const ThemeLook& look, std::string& png)
{
    SDL_Surface* header = CreateSurface(HeaderWidth, HeaderHeight);
    FillGradient(header, look.top, look.bottom);
    bool ok = true;
    for (size_t i = 0; i < look.glyphs.size() && ok; ++i)
    {
        SDL_Surface* glyph = _baker.RenderGlyph(look.glyphs[i], "emoji", "", DecorationSize);
        ok = glyph != nullptr;
        if (glyph)
        {
            // Counted from the right edge: centres at 480, 400 and 320, so 64-pixel glyphs leave
            // gaps of 16.
            Stamp(glyph, header, HeaderWidth - 60.0f - 80.0f * float(i), HeaderHeight / 2.0f, 64);
            SDL_FreeSurface(glyph);
        }
    }
    ok = ok && EncodePng(header, png);
    SDL_FreeSurface(header);
    return ok;
}

ThemeArt::Placement ThemeArt::PlacementOf(const ThemeLook& look, size_t index)
{
    // Each index has a generator of its own, so a placement can be worked out alone and in any
    // order.
    Draws draws{look.seed * 7919u + uint32_t(index) * 104729u};
    Placement placement;
    // Kept off the middle, where the board covers the background.
    const bool top = index % 2 == 0;
    placement.x = 0.12f + 0.76f * draws.Next();
    // y is measured from the bottom edge: even indices land at about 0.80 to 0.94, odd ones at
    // 0.05 to 0.17. Either branch takes one number, so size is the third draw in both.
    placement.y = top ? 0.80f + 0.14f * draws.Next() : 0.05f + 0.12f * draws.Next();
    placement.size = 140.0f + 120.0f * draws.Next();
    return placement;
}

bool ThemeArt::Draw(const ThemeLook& look, ThemePictures& out)
{
    std::vector<SDL_Surface*> glyphs;
    auto release = [&]
    {
        for (SDL_Surface* glyph : glyphs)
            SDL_FreeSurface(glyph);
    };
    for (const std::string& glyph : look.glyphs)
    {
        SDL_Surface* drawn = _baker.RenderGlyph(glyph, "emoji", "", DecorationSize);
        if (drawn == nullptr)
        {
            release();
            return false;
        }
        glyphs.push_back(drawn);
    }
    bool ok = true;

    SDL_Surface* background = CreateSurface(BackgroundWidth, BackgroundHeight);
    FillGradient(background, look.top, look.bottom);
    ok = ok && EncodePng(background, out.background);

    out.decorations.clear();
    for (SDL_Surface* glyph : glyphs)
    {
        out.decorations.emplace_back();
        ok = ok && EncodePng(glyph, out.decorations.back());
    }

    // The thumbnail is the background with its decorations at the thumbnail's scale (the
    // reference screen is 1080 wide).
    SDL_Surface* thumbnail = Engine::SurfaceOps::Scale(background, ThumbnailWidth, ThumbnailHeight);
    // 180 / 1080 is one sixth, so a decoration of 140 to 260 units becomes 23 to 43 pixels.
    const float scale = float(ThumbnailWidth) / 1080.0f;
    for (size_t i = 0; i < glyphs.size(); ++i)
    {
        const Placement at = PlacementOf(look, i);
        // Anchors count y upwards and surfaces count it downwards, hence 1 - y.
        Stamp(glyphs[i], thumbnail, at.x * ThumbnailWidth, (1.0f - at.y) * ThumbnailHeight,
              int(std::lround(at.size * scale)));
    }
    ok = ok && EncodePng(thumbnail, out.thumbnail);
    SDL_FreeSurface(thumbnail);
    SDL_FreeSurface(background);

    // The clip: a few small glyphs drifting down, one full height per loop so the loop is seamless.
    out.clipFrames.clear();
    if (look.clip && !glyphs.empty())
    {
        Draws draws{look.seed * 31u + 17u};
        struct Flake
        {
            float x;
            float y;
            size_t glyph;
            int size;
        };
        std::vector<Flake> flakes;
        // Braces evaluate left to right, which fixes the order of the draws: x, y, then size.
        // Glyphs are dealt in turn, so three glyphs appear three times each.
        for (int i = 0; i < 9; ++i)
            flakes.push_back({draws.Next() * ClipWidth, draws.Next() * ClipHeight, size_t(i) % glyphs.size(),
                              10 + int(draws.Next() * 10)});
        for (int frame = 0; frame < ClipFrames && ok; ++frame)
        {
            SDL_Surface* picture = CreateSurface(ClipWidth, ClipHeight);
            SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 0, 0, 0, 0));
            // 240 / 16 moves the glyphs 15 pixels per frame; a seventeenth frame would have fallen
            // 240 and equal the first.
            const float fall = float(frame) / float(ClipFrames) * float(ClipHeight);
            for (const Flake& flake : flakes)
            {
                const float y = std::fmod(flake.y + fall, float(ClipHeight));
                Stamp(glyphs[flake.glyph], picture, flake.x, y, flake.size);
                // Drawn again above the top, so a glyph leaving the bottom enters at the top.
                Stamp(glyphs[flake.glyph], picture, flake.x, y - ClipHeight, flake.size);
            }
            out.clipFrames.emplace_back();
            ok = EncodePng(picture, out.clipFrames.back());
            SDL_FreeSurface(picture);
        }
    }
    release();
    return ok;
}
