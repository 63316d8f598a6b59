#pragma once

#include <cstdint>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace Engine
{
enum class EFontFace : uint8_t
{
    Regular,
    Bold,
    // The CJK font, for the glyphs the text fonts lack.
    Cjk,
    // Noto Color Emoji: a fixed-size colour bitmap font, scaled when drawn.
    Emoji,
};

// The game's fonts (assets/fonts) opened by face and pixel size. SDL_ttf has no fallback between
// fonts, so FaceFor picks, code point by code point, the face that has the glyph.
class FontLibrary
{
public:
    // Defaults to Application::AssetsPath()/fonts.
    static void SetFontDirectory(std::string directory);
    // The font file of a face (other text renderers, the GUI layer, open it themselves).
    static std::string FilePath(EFontFace face);
    // Opens SDL_ttf on first use. Null when the font file is missing (logged once per face).
    static TTF_Font* Get(EFontFace face, int pixelSize);
    static bool HasGlyph(EFontFace face, uint32_t codePoint);

    // The face that draws codePoint for a text in the preferred face (Regular or Bold). next is
    // the following code point (0 at the end): an emoji presentation selector after it asks for
    // the colour glyph.
    static EFontFace FaceFor(uint32_t codePoint, uint32_t next, EFontFace preferred);
    // Code points that belong to the cluster before them (joiners, selectors, skin tones, keycaps).
    static bool IsClusterExtender(uint32_t codePoint);

    // Closes every font (shutdown, or before TTF_Quit).
    static void Shutdown();
};
} // namespace Engine
