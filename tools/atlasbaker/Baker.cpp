/*
 * Bakes a JSON description of sprites into one PNG atlas and a JSON file with their rectangles.
 * Bake draws each sprite onto its own SDL surface, either as a rounded box or as a font glyph that
 * may be recoloured and set on a face, then packs the surfaces onto shelves, copies them into one
 * image and saves both files. A sprite that cannot be drawn fails the whole bake before anything
 * is written, so a partial atlas never replaces a good one. SDL_ttf must be initialised before
 * glyphs are rendered, and the font names used must be keys of _fonts.
 */
#include "Baker.h"

#include "Engine/Render/AtlasFormat.h"
#include "Engine/Render/Color.h"
#include "Engine/Render/SurfaceOps.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace
{
using Engine::SurfaceOps::CreateSurface;

// One drawn sprite waiting to be packed. The surface is a plain owning pointer with no destructor
// behind it, so Bake frees it by hand. x and y are the top left corner of the picture itself,
// inside its padding.
struct Piece
{
    std::string name;
    SDL_Surface* surface = nullptr;
    int border = 0;
    int x = 0;
    int y = 0;
};

// Decodes the first code point of a UTF-8 string (enough to check glyph coverage).
uint32_t FirstCodePoint(const std::string& text)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    if (text.empty())
        return 0;
    if (s[0] < 0x80)
        return s[0];
    // The lead byte gives the sequence length, and the mask strips its length bits. For "é" (C3
    // A9) the length is 2, the mask 0x7f >> 2 = 0x1f leaves 3, and 3 << 6 | 0x29 gives 0xE9. The
    // loop also stops at the end of the text, so a cut-off sequence is not read past its end.
    int length = s[0] >= 0xf0 ? 4 : s[0] >= 0xe0 ? 3 : 2;
    uint32_t cp = s[0] & (0x7f >> length);
    for (int i = 1; i < length && i < int(text.size()); ++i)
        cp = cp << 6 | (s[i] & 0x3f);
    return cp;
}

// A white rounded box drawn with one pixel of anti-aliasing; its corners are the slice border.
// With a thickness only its outline of that width is drawn (a frame).
constexpr int kTrimmedWidthCells = 8;

// The caller owns the returned surface. The radius is limited to half the size, beyond which the
// corner arcs would overlap.
SDL_Surface* RenderRounded(int size, int radius, const Engine::Color& color, int thickness = 0)
{
    SDL_Surface* surface = CreateSurface(size, size);
    radius = std::clamp(radius, 0, size / 2);
    // Dropping the low alpha byte leaves 0x00RRGGBB, ready for the computed alpha to be placed in
    // the top byte.
    const uint32_t rgb = color.ToRgba32() >> 8;
    for (int y = 0; y < size; ++y)
    {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size; ++x)
        {
            // Distance from the pixel centre to the box shrunk by the radius.
            float px = x + 0.5f, py = y + 0.5f;
            float dx = std::max({radius - px, px - (size - radius), 0.0f});
            float dy = std::max({radius - py, py - (size - radius), 0.0f});
            // Negative inside the outline, positive outside. The outermost pixel of a straight
            // side has its centre half a pixel in, so distance is -0.5 and coverage exactly 1;
            // only the curved corners get partial values.
            float distance = std::sqrt(dx * dx + dy * dy) - radius;
            float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f) * color.a;
            // Fades out whatever lies deeper than the thickness. With thickness 4 the fourth pixel
            // from a side (distance -3.5) gives 1 and the fifth (-4.5) gives 0. Distance never
            // falls below -radius, so the middle is hollow only while the thickness is smaller
            // than the radius.
            if (thickness > 0)
                coverage *= std::clamp(0.5f + distance + thickness, 0.0f, 1.0f);
            row[x] = coverage > 0 ? uint32_t(std::lround(coverage * 255)) << 24 | rgb : 0;
        }
    }
    return surface;
}

// Turns the hue of every coloured pixel by `degrees`; with a band [lo, hi] only pixels whose hue
// lies in it, so a picture's leaves or outline keep their colour when its body is recoloured.
void TurnHue(SDL_Surface* surface, float degrees, float lo, float hi)
{
    for (int y = 0; y < surface->h; ++y)
    {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
        {
            uint8_t r, g, b, a;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            float rf = r / 255.0f, gf = g / 255.0f, bf = b / 255.0f;
            float maxc = std::max({rf, gf, bf}), minc = std::min({rf, gf, bf});
            float chroma = maxc - minc;
            // Greys have no meaningful hue, and near-greys would show noise, so a spread below
            // 0.08 (about 20 of 255 levels) is left alone, as are fully transparent pixels.
            if (a == 0 || chroma < 0.08f)
                continue;
            // Hue in sixths of the circle. Adding 6 before fmod wraps the negative results on the
            // blue side of red: (1, 0, 0.5) gives -0.5, then 5.5, which is 330 degrees.
            float h = maxc == rf   ? std::fmod((gf - bf) / chroma + 6.0f, 6.0f)
                      : maxc == gf ? (bf - rf) / chroma + 2.0f
                                   : (rf - gf) / chroma + 4.0f;
            h *= 60.0f;
            // The band is tested against the hue before turning. A band with lo above hi matches
            // nothing, so a range across red at 0/360 cannot be given as one band.
            if (h < lo || h > hi)
                continue;
            h = std::fmod(h + degrees + 360.0f, 360.0f) / 60.0f;
            // Rebuilds the colour from the new hue with the old chroma and minimum, so only the
            // hue moves. Pure red turned by 60 gives h = 1, second = 1 and sector 1: green is the
            // maximum and red the second channel, which is yellow.
            float second = chroma * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
            float c[3] = {0, 0, 0};
            int sector = int(h) % 6;
            static constexpr int kMax[6] = {0, 1, 1, 2, 2, 0};
            static constexpr int kSecond[6] = {1, 0, 2, 1, 0, 2};
            c[kMax[sector]] = chroma;
            c[kSecond[sector]] = second;
            auto channel = [&](float v)
            { return uint8_t(std::lround(std::clamp(v + minc, 0.0f, 1.0f) * 255)); };
            row[x] = SDL_MapRGBA(surface->format, channel(c[0]), channel(c[1]), channel(c[2]), a);
        }
    }
}

// A picture on a face: the rounded box of the cell's size with the glyph shrunk onto it.
SDL_Surface* OnFace(SDL_Surface* glyph, const Engine::Color& face, int cell)
{
    // Takes over the glyph and frees it; the caller must go on with the returned box. For a cell
    // of 128 the corner radius is 25, and the glyph is scaled to 96 and placed 16 pixels in from
    // each side.
    SDL_Surface* box = RenderRounded(cell, cell / 5, face);
    int inner = cell * 3 / 4;
    SDL_Surface* shrunk = Engine::SurfaceOps::Scale(glyph, inner, inner);
    Engine::SurfaceOps::BlendOnto(shrunk, box, (cell - inner) / 2, (cell - inner) / 2);
    SDL_FreeSurface(shrunk);
    SDL_FreeSurface(glyph);
    return box;
}
} // namespace

// Returns a new surface owned by the caller, or null after printing the reason.
SDL_Surface* Baker::RenderGlyph(const std::string& glyph, const std::string& font, const std::string& color,
                                int cell, bool trim)
{
    auto path = _fonts.find(font);
    if (path == _fonts.end())
    {
        fmt::print(stderr, "atlasbaker: unknown font \"{}\"\n", font);
        return nullptr;
    }
    // The colour emoji font is a fixed-size bitmap font: any size gives the same bitmap, scaled below.
    TTF_Font* ttf = TTF_OpenFont(path->second.c_str(), font == "emoji" ? 109 : cell);
    if (!ttf)
    {
        fmt::print(stderr, "atlasbaker: cannot open {}: {}\n", path->second, TTF_GetError());
        return nullptr;
    }
    SDL_Surface* scaled = nullptr;
    // Only the first code point is checked, so a word whose later letters are absent from the font
    // still gets through.
    if (!TTF_GlyphIsProvided32(ttf, FirstCodePoint(glyph)))
        fmt::print(stderr, "atlasbaker: font \"{}\" has no glyph for \"{}\"\n", font, glyph);
    else
    {
        auto parsed = Engine::Color::Parse(color.empty() ? "#FFFFFF" : color);
        Engine::Color tint = parsed.value_or(Engine::Color::White());
        // Opacity is fixed at 255: the colour's own alpha has no effect on a glyph.
        SDL_Color fg{uint8_t(std::lround(tint.r * 255)), uint8_t(std::lround(tint.g * 255)),
                     uint8_t(std::lround(tint.b * 255)), 255};
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(ttf, glyph.c_str(), fg);
        SDL_Rect bounds = rendered ? Engine::SurfaceOps::AlphaBounds(rendered) : SDL_Rect{};
        if (bounds.w > 0)
        {
            SDL_Surface* trimmed = CreateSurface(bounds.w, bounds.h);
            // A plain copy carries the alpha over unchanged. Blending would multiply the colours
            // by their alpha and darken the soft edges.
            SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(rendered, &bounds, trimmed, nullptr);
            // A trimmed sprite (a word) keeps its own aspect, as tall as the cell and at most
            // kTrimmedWidthCells cells wide; any other sprite is centred in a square cell.
            const float width = trim ? float(cell * kTrimmedWidthCells) : float(cell);
            // The tighter of the two limits wins, so the aspect is kept. With a cell of 64 and a
            // picture of 600 by 100, a trimmed sprite may be 512 wide and becomes 384 by 64, while
            // an untrimmed one becomes 64 by 11 and is centred with 26 pixels above it.
            float fit = std::min(width / bounds.w, float(cell) / bounds.h);
            int w = std::max(1, int(std::lround(bounds.w * fit)));
            int h = std::max(1, int(std::lround(bounds.h * fit)));
            SDL_Surface* fitted = Engine::SurfaceOps::Scale(trimmed, w, h);
            SDL_FreeSurface(trimmed);
            if (trim)
                scaled = fitted;
            else
            {
                scaled = CreateSurface(cell, cell);
                SDL_Rect at{(cell - w) / 2, (cell - h) / 2, w, h};
                SDL_SetSurfaceBlendMode(fitted, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(fitted, nullptr, scaled, &at);
                SDL_FreeSurface(fitted);
            }
        }
        else
            fmt::print(stderr, "atlasbaker: glyph \"{}\" rendered empty: {}\n", glyph, TTF_GetError());
        // Also reached when rendering failed and the pointer is null, which SDL_FreeSurface
        // accepts.
        SDL_FreeSurface(rendered);
    }
    TTF_CloseFont(ttf);
    return scaled;
}

// Returns false after printing the reason. bakedName is optional and is set only on success.
bool Baker::Bake(const std::string& descriptionPath, const std::string& outDir, std::string* bakedName)
{
    std::ifstream in(descriptionPath);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions turned off here, bad JSON yields a discarded value, which the next check
    // catches together with a file that could not be opened.
    nlohmann::json description = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (!in || description.is_discarded() || !description.is_object())
    {
        fmt::print(stderr, "atlasbaker: {} is not a JSON object\n", descriptionPath);
        return false;
    }

    std::vector<Piece> pieces;
    bool ok = true;
    std::string name;
    int padding = 2;
    try
    {
        name = description.at("name").get<std::string>();
        int cell = description.value("cell", 128);
        padding = description.value("padding", 2);
        for (const auto& entry : description.at("sprites"))
        {
            Piece piece;
            piece.name = entry.at("name").get<std::string>();
            std::string color = entry.value("color", std::string());
            if (entry.contains("shape"))
            {
                if (entry.at("shape") != "rounded")
                {
                    fmt::print(stderr, "atlasbaker: sprite \"{}\": unknown shape\n", piece.name);
                    // Goes on to the next sprite so that one run reports several bad ones; ok
                    // already rules out any output.
                    ok = false;
                    continue;
                }
                int size = entry.value("size", cell);
                int radius = entry.value("radius", size / 4);
                piece.surface =
                    RenderRounded(size, radius, Engine::Color::Parse(color).value_or(Engine::Color::White()),
                                  entry.value("thickness", 0));
                // The stretchable middle starts one pixel past the corner: size 128 has a default
                // radius of 32 and so a border of 33. Half the size is the limit, as opposite
                // borders would otherwise overlap.
                piece.border = std::min(radius + 1, size / 2);
            }
            else
            {
                int glyphCell = entry.value("cell", cell);
                piece.surface = RenderGlyph(entry.at("glyph").get<std::string>(),
                                            entry.value("font", std::string("emoji")), color, glyphCell,
                                            entry.value("trim", false));
                // The hue is turned before the face is added, so the face keeps the colour given
                // in "back".
                if (piece.surface && entry.contains("hue"))
                {
                    auto band = entry.value("hueBand", std::vector<float>{0.0f, 360.0f});
                    if (band.size() != 2)
                        band = {0.0f, 360.0f};
                    TurnHue(piece.surface, entry.at("hue").get<float>(), band[0], band[1]);
                }
                if (piece.surface && entry.contains("back"))
                {
                    auto face = Engine::Color::Parse(entry.at("back").get<std::string>());
                    piece.surface = OnFace(piece.surface, face.value_or(Engine::Color::White()), glyphCell);
                }
            }
            if (!piece.surface)
            {
                ok = false;
                continue;
            }
            pieces.push_back(std::move(piece));
        }
    }
    catch (const nlohmann::json::exception& e)
    {
        fmt::print(stderr, "atlasbaker: {}: {}\n", descriptionPath, e.what());
        ok = false;
    }
    if (!ok || pieces.empty())
    {
        for (Piece& piece : pieces)
            SDL_FreeSurface(piece.surface);
        if (ok)
            fmt::print(stderr, "atlasbaker: {} has no sprites\n", descriptionPath);
        return false;
    }

    // Shelf packing, tallest first, into a width near the square root of the total area.
    long area = 0;
    int widest = 0;
    for (const Piece& piece : pieces)
    {
        area += long(piece.surface->w + 2 * padding) * (piece.surface->h + 2 * padding);
        widest = std::max(widest, piece.surface->w + 2 * padding);
    }
    // The smallest power of two, from 64 up, that fits the widest sprite and whose square covers
    // the total area. Five 128-pixel sprites with padding 2 take 132 by 132 each, 87120 in all:
    // 256 squared is too small, so the width is 512. Three fit on a shelf, and the height comes to
    // 264.
    int width = 64;
    while (width < widest || long(width) * width < area)
        width *= 2;
    // Sorting pointers leaves pieces in the order of the description, which is also the order of
    // the sprites in the JSON. pieces must not grow from here on, or the pointers would dangle.
    std::vector<Piece*> order;
    for (Piece& piece : pieces)
        order.push_back(&piece);
    // The first sprite on a shelf is its tallest, so little height is lost; a stable sort keeps
    // equal heights in description order, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [](const Piece* a, const Piece* b) { return a->surface->h > b->surface->h; });
    int x = 0, y = 0, shelf = 0;
    for (Piece* piece : order)
    {
        int w = piece->surface->w + 2 * padding;
        if (x + w > width)
        {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        // Padding lies on both sides of every sprite, so neighbours are two paddings apart, which
        // keeps texture filtering from mixing them.
        piece->x = x + padding;
        piece->y = y + padding;
        x += w;
        shelf = std::max(shelf, piece->surface->h + 2 * padding);
    }
    int height = y + shelf;

    SDL_Surface* image = CreateSurface(width, height);
    Engine::AtlasFormat atlas;
    // Only the file name is stored, because the PNG and the JSON are written to the same
    // directory.
    atlas.image = name + ".png";
    atlas.width = width;
    atlas.height = height;
    for (Piece& piece : pieces)
    {
        SDL_Rect at{piece.x, piece.y, piece.surface->w, piece.surface->h};
        // Copies alpha as it is instead of blending it into the atlas.
        SDL_SetSurfaceBlendMode(piece.surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(piece.surface, nullptr, image, &at);
        Engine::AtlasSpriteRect rect{piece.name, at.x, at.y, at.w, at.h, {0, 0, 0, 0}};
        // All four sides share one border; glyph sprites keep 0.
        std::fill(std::begin(rect.border), std::end(rect.border), piece.border);
        atlas.sprites.push_back(rect);
        SDL_FreeSurface(piece.surface);
    }

    std::filesystem::create_directories(outDir);
    std::string pngPath = outDir + "/" + name + ".png";
    std::string jsonPath = outDir + "/" + name + ".json";
    bool saved = IMG_SavePNG(image, pngPath.c_str()) == 0;
    SDL_FreeSurface(image);
    if (!saved)
    {
        fmt::print(stderr, "atlasbaker: cannot write {}: {}\n", pngPath, IMG_GetError());
        return false;
    }
    // The PNG is already on disk at this point, so a failure here leaves it without a matching
    // JSON.
    std::ofstream out(jsonPath, std::ios::trunc);
    out << atlas.ToJson() << '\n';
    if (!out)
    {
        fmt::print(stderr, "atlasbaker: cannot write {}\n", jsonPath);
        return false;
    }
    if (bakedName)
        *bakedName = name;
    return true;
}
