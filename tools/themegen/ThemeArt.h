#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Baker;

// The pictures of one generated theme: a gradient background with emoji scattered over it, an
// optional looping clip of emoji drifting down, and a thumbnail of the whole. Every picture is
// drawn from the theme's own description and a seed, so the same input gives the same bytes.
struct ThemeLook
{
    uint32_t top = 0;    // 0xRRGGBB
    uint32_t bottom = 0; // 0xRRGGBB
    std::vector<std::string> glyphs;
    bool clip = false;
    uint32_t seed = 1;
};

struct ThemePictures
{
    std::string background;               // PNG
    std::vector<std::string> decorations; // PNG, one per glyph
    std::vector<std::string> clipFrames;  // PNG frames of the clip (empty without one)
    std::string thumbnail;                // PNG
};

class ThemeArt
{
public:
    static constexpr int BackgroundWidth = 270;
    static constexpr int BackgroundHeight = 480;
    static constexpr int DecorationSize = 128;
    static constexpr int ClipWidth = 135;
    static constexpr int ClipHeight = 240;
    static constexpr int ClipFrames = 16;
    static constexpr int ThumbnailWidth = 180;
    static constexpr int ThumbnailHeight = 320;
    static constexpr int HeaderWidth = 540;
    static constexpr int HeaderHeight = 96;

    explicit ThemeArt(Baker& baker) : _baker(baker) {}

    // False with a message on stderr when a glyph cannot be drawn or a picture encoded.
    bool Draw(const ThemeLook& look, ThemePictures& out);

    // A style's header: a band of the look's gradient with its glyphs in a row.
    bool DrawHeader(const ThemeLook& look, std::string& png);

    // Where decoration i sits, as anchors (0..1) and a size in reference units: the same
    // placement in the background template and the thumbnail.
    struct Placement
    {
        float x = 0;
        float y = 0;
        float size = 0;
    };
    static Placement PlacementOf(const ThemeLook& look, size_t index);

private:
    Baker& _baker;
};
