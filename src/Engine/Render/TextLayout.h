#pragma once

#include "Engine/Render/FontLibrary.h"
#include "Engine/Render/TextSettings.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Engine
{
// A run drawn with one font call, in pixels. x is from the start of its line, in visual order.
struct TextPiece
{
    uint32_t begin = 0;
    uint32_t length = 0;
    EFontFace face = EFontFace::Regular;
    int pixelSize = 0;
    bool rtl = false;
    // 0 none, 1 Arabic, 2 Hebrew: what the shaper is told for right-to-left runs.
    uint8_t script = 0;
    uint32_t color = 0xffffffff;
    float x = 0.0f;
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
};

struct TextLine
{
    uint32_t firstPiece = 0;
    uint32_t pieceCount = 0;
    // Offset inside the block (alignment) and top edge, in pixels.
    float x = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    bool rtl = false;
};

// Rich text broken into font runs (the text font, the CJK font for what it lacks, colour emoji),
// wrapped into lines and put in visual order (right-to-left paragraphs and runs reversed), with
// every size in pixels.
class TextLayout
{
public:
    static TextLayout Build(const TextSettings& settings);

    const std::string& Text() const { return _text; }
    const std::vector<TextPiece>& Pieces() const { return _pieces; }
    const std::vector<TextLine>& Lines() const { return _lines; }
    float Width() const { return _width; }
    float Height() const { return _height; }
    // Lines were dropped because they did not fit the height.
    bool Truncated() const { return _truncated; }
    std::string_view PieceText(const TextPiece& piece) const
    {
        return std::string_view(_text).substr(piece.begin, piece.length);
    }

    // The laid-out text as a picture of Width() x Height() (rounded up); null when empty.
    SDL_Surface* Rasterize() const;

private:
    std::string _text;
    std::vector<TextPiece> _pieces;
    std::vector<TextLine> _lines;
    float _width = 0.0f;
    float _height = 0.0f;
    bool _truncated = false;
};
} // namespace Engine
