#include "Engine/Render/FontLibrary.h"

#include "Engine/Core/Application.h"
#include "Engine/Debug.h"

#include <SDL2/SDL_ttf.h>
#include <array>
#include <unordered_map>

namespace Engine
{
namespace
{
constexpr std::array<const char*, 4> kFontFiles = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                                   "wqy-microhei.ttc", "NotoColorEmoji.ttf"};
// The emoji font only has this one bitmap size; asking for another gives the same bitmaps.
constexpr int kEmojiSize = 109;

struct FontState
{
    // A process that never shut the engine down (a test program) still closes its fonts; after
    // TTF_Quit they are gone with the library already.
    ~FontState()
    {
        if (TTF_WasInit())
            for (auto& [key, font] : fonts)
                if (font)
                    TTF_CloseFont(font);
    }

    std::string directory;
    bool ttfStarted = false;
    std::unordered_map<uint32_t, TTF_Font*> fonts;
    std::array<std::unordered_map<uint32_t, bool>, 4> coverage;
    std::array<bool, 4> reported{};
};

FontState& State()
{
    static FontState state;
    return state;
}

uint32_t Key(EFontFace face, int size)
{
    return uint32_t(face) << 24 | uint32_t(size & 0xffffff);
}
} // namespace

void FontLibrary::SetFontDirectory(std::string directory)
{
    Shutdown();
    State().directory = std::move(directory);
}

std::string FontLibrary::FilePath(EFontFace face)
{
    const FontState& state = State();
    const std::string directory =
        state.directory.empty() ? Application::AssetsPath() + "/fonts" : state.directory;
    return directory + "/" + kFontFiles[size_t(face)];
}

TTF_Font* FontLibrary::Get(EFontFace face, int pixelSize)
{
    FontState& state = State();
    if (face == EFontFace::Emoji)
        pixelSize = kEmojiSize;
    pixelSize = std::max(pixelSize, 1);
    if (auto found = state.fonts.find(Key(face, pixelSize)); found != state.fonts.end())
        return found->second;
    if (!state.ttfStarted)
    {
        if (!TTF_WasInit() && TTF_Init() != 0)
        {
            Debug::LogError(std::string("SDL_ttf could not start: ") + TTF_GetError());
            return nullptr;
        }
        state.ttfStarted = true;
    }
    const std::string path = FilePath(face);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && !state.reported[size_t(face)])
    {
        state.reported[size_t(face)] = true;
        Debug::LogError("Font " + path + " could not be opened: " + TTF_GetError());
    }
    // A failed open is remembered as null so it is not retried every frame.
    state.fonts[Key(face, pixelSize)] = font;
    return font;
}

bool FontLibrary::HasGlyph(EFontFace face, uint32_t codePoint)
{
    FontState& state = State();
    auto& cache = state.coverage[size_t(face)];
    if (auto found = cache.find(codePoint); found != cache.end())
        return found->second;
    // Coverage does not depend on the size: probe one size per face.
    TTF_Font* font = Get(face, 16);
    bool has = font && TTF_GlyphIsProvided32(font, codePoint) != 0;
    cache[codePoint] = has;
    return has;
}

bool FontLibrary::IsClusterExtender(uint32_t c)
{
    return c == 0x200d || (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0x1f3fb && c <= 0x1f3ff) ||
           (c >= 0xe0020 && c <= 0xe007f) || c == 0x20e3;
}

EFontFace FontLibrary::FaceFor(uint32_t c, uint32_t next, EFontFace preferred)
{
    if (c < 0x80)
    {
        // Keycap bases ("1", "#") are colour glyphs only when a selector asks for it.
        if (next == 0xfe0f && HasGlyph(EFontFace::Emoji, c))
            return EFontFace::Emoji;
        return preferred;
    }
    if ((next == 0xfe0f || c >= 0x1f000) && HasGlyph(EFontFace::Emoji, c))
        return EFontFace::Emoji;
    if (HasGlyph(preferred, c))
        return preferred;
    if (preferred == EFontFace::Bold && HasGlyph(EFontFace::Regular, c))
        return EFontFace::Regular;
    if (HasGlyph(EFontFace::Emoji, c))
        return EFontFace::Emoji;
    if (HasGlyph(EFontFace::Cjk, c))
        return EFontFace::Cjk;
    return preferred;
}

void FontLibrary::Shutdown()
{
    FontState& state = State();
    if (TTF_WasInit())
        for (auto& [key, font] : state.fonts)
            if (font)
                TTF_CloseFont(font);
    state.fonts.clear();
    for (auto& cache : state.coverage)
        cache.clear();
}
} // namespace Engine
