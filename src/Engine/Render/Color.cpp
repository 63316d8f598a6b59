/*
 * Converts colours between float components, packed 0xRRGGBBAA integers and text. Parsing turns a
 * name or hex digits into bytes or a packed value, and both routes end in FromBytes, which divides
 * by 255. Packing goes the other way through ToByte, so a colour built from bytes packs back to
 * the same bytes.
 */
#include "Engine/Render/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace Engine
{
namespace
{
// The colour names rich text accepts.
constexpr std::array<std::pair<std::string_view, uint32_t>, 22> kNamedColors = {{
    {"aqua", 0x00ffffff},   {"black", 0x000000ff},     {"blue", 0x0000ffff},    {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},  {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
    {"grey", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},    {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff}, {"navy", 0x000080ff},      {"olive", 0x808000ff},   {"orange", 0xffa500ff},
    {"purple", 0x800080ff}, {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},  {"teal", 0x008080ff},
    {"white", 0xffffffff},  {"yellow", 0xffff00ff},
}};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

Color FromRgba32(uint32_t rgba)
{
    return Color::FromBytes(uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba));
}

uint8_t ToByte(float value)
{
    // The clamp must come before the cast: 1.2 would scale to 306 and wrap to 50 in a byte.
    // Rounding makes 0.5 become 128.
    return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.empty() || text.front() != '#')
    {
        // Names match in any letter case because only the input is lowered, so table entries must
        // stay lower case. The four-iterator equal also compares lengths, so empty text matches
        // nothing.
        for (const auto& [name, rgba] : kNamedColors)
        {
            if (std::equal(name.begin(), name.end(), text.begin(), text.end(),
                           [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
                return FromRgba32(rgba);
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    uint32_t value = 0;
    for (char c : text)
    {
        int digit = HexDigit(c);
        if (digit < 0)
            return std::nullopt;
        // A long string shifts its early digits out of the 32 bits, harmlessly, since the length
        // switch below rejects it.
        value = value << 4 | uint32_t(digit);
    }
    switch (text.size())
    {
    case 3:
        // Multiplying by 17 doubles a hex digit (0x8 becomes 0x88), so "#f80" equals "#ff8800".
        // Alpha defaults to 255.
        return FromBytes(uint8_t((value >> 8 & 0xf) * 17), uint8_t((value >> 4 & 0xf) * 17),
                         uint8_t((value & 0xf) * 17));
    case 6:
        return FromRgba32(value << 8 | 0xff);
    case 8:
        return FromRgba32(value);
    default:
        return std::nullopt;
    }
}

uint32_t Color::ToRgba32() const
{
    return uint32_t(ToByte(r)) << 24 | uint32_t(ToByte(g)) << 16 | uint32_t(ToByte(b)) << 8 | ToByte(a);
}

Color Lerp(const Color& from, const Color& to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
} // namespace Engine
