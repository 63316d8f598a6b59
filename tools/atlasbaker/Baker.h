#pragma once

#include <map>
#include <string>

struct SDL_Surface;

// Bakes one atlas description (atlases/*.json) into <out>/<name>.png and <out>/<name>.json.
//   {"name": "ui_icons", "cell": 128, "padding": 2, "sprites": [
//     {"name": "star", "glyph": "⭐"},                                  colour emoji (default font)
//     {"name": "check", "glyph": "✔", "font": "bold", "color": "#FFF"}, font glyph in one colour
//     {"name": "panel", "shape": "rounded", "size": 96, "radius": 32},  nine-sliced rounded box
//     {"name": "frame", "shape": "rounded", "size": 64, "radius": 16, "thickness": 6},  its outline
//     {"name": "3", "glyph": "🦋", "hue": 120, "hueBand": [180, 260]},   colours turned (a band of hues)
//     {"name": "4", "glyph": "中", "font": "cjk", "color": "#C00", "back": "#F4EEDC"}]}  on a face
// Glyph sprites fill a square cell of "cell" pixels (a sprite may set its own "cell"), centred,
// aspect kept.
class Baker
{
public:
    explicit Baker(std::map<std::string, std::string> fonts) : _fonts(std::move(fonts)) {}

    // False with a message on stderr when the description or a glyph is bad: a broken atlas must
    // fail the build instead of shipping blank tiles.
    // name receives the atlas's name.
    bool Bake(const std::string& descriptionPath, const std::string& outDir, std::string* name = nullptr);

    // One glyph centred in a square of cell pixels, or with trim its own trimmed shape cell pixels
    // tall (the caller frees it); null with a message on stderr for an unknown font or a glyph the
    // font lacks. The theme generator draws with it too.
    SDL_Surface* RenderGlyph(const std::string& glyph, const std::string& font, const std::string& color,
                             int cell, bool trim = false);

private:
    std::map<std::string, std::string> _fonts;
};
