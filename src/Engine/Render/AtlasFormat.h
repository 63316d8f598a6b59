#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
// One named sprite of an atlas, in pixels of the atlas image (origin top left). The border is
// the nine-slice margin (left, bottom, right, top) that sliced images keep unscaled.
struct AtlasSpriteRect
{
    std::string name;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int border[4] = {0, 0, 0, 0};
};

// The JSON file beside an atlas PNG, written by tools/atlasbaker and read by SpriteAtlas:
//   {"image": "ui_icons.png", "width": 256, "height": 256,
//    "sprites": [{"name": "star", "x": 0, "y": 0, "w": 128, "h": 128, "border": [0, 0, 0, 0]}]}
struct AtlasFormat
{
    std::string image;
    int width = 0;
    int height = 0;
    std::vector<AtlasSpriteRect> sprites;

    std::string ToJson() const;
    // Rejects a file that is not JSON, lacks a field or has a sprite outside the image; the reason
    // goes to error.
    static std::optional<AtlasFormat> FromJson(std::string_view text, std::string* error = nullptr);
};
} // namespace Engine
