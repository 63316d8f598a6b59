#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine
{
// Straight (not premultiplied) RGBA colour, components 0..1, as the UI components store it.
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a rich-text colour name ("red", "cyan", "orange", ...).
    // Nothing for anything else.
    static std::optional<Color> Parse(std::string_view text);

    // Packed 0xRRGGBBAA, rounded and clamped.
    uint32_t ToRgba32() const;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend Color operator*(const Color& x, const Color& y)
    {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

Color Lerp(const Color& from, const Color& to, float t);
} // namespace Engine
