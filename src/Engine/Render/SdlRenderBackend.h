#pragma once

#include "Engine/Render/IRenderBackend.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Engine
{
class ScaledVariantCache;
class TranslucentFillCache;

// Draws with SDL_Renderer, either into a window or into an offscreen surface through the software
// renderer (headless runs and screenshots: byte-identical output on every machine).
class SdlRenderBackend final : public IRenderBackend
{
public:
    struct WindowOptions
    {
        std::string title;
        int width = 540;
        int height = 960;
        bool resizable = true;
        // Off where the frame loop paces itself: two pacers beat against each other.
        bool vsync = true;
        // Force the software renderer (the accelerated one is tried first otherwise).
        bool software = false;
    };

    // Null (logged) when SDL cannot make the window or renderer; SDL video must be initialised.
    static std::unique_ptr<SdlRenderBackend> CreateWindowed(const WindowOptions& options);
    // Needs no video subsystem at all.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height);

    ~SdlRenderBackend() override;

    const char* Name() const override { return _window ? "sdl-window" : "sdl-offscreen"; }
    int Width() const override;
    int Height() const override;

    TextureId CreateTexture(SDL_Surface* argb) override;
    void DestroyTexture(TextureId texture) override;
    TextureId CopyTexture(TextureId source, int x, int y, int width, int height) override;
    void Draw(const DrawList& list, const Color& clear) override;
    bool SaveScreenshot(const std::string& path) override;
    void Present() override;

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    // The SDL texture behind an id (null when unknown), for code that draws around the list.
    SDL_Texture* GetSdlTexture(TextureId texture) const;
    // Resized copies kept for the software renderer (see ScaledVariantCache).
    size_t ScaledCopyCount() const;

private:
    SdlRenderBackend() = default;
    bool Setup();
    // Software renderer: draws a stretched quad from a copy made at its size; false when there is
    // none (yet).
    bool DrawScaledCopy(const DrawCommand& command, TextureId texture, SDL_Surface* pixels,
                        const SDL_Rect& src);

    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    // Stands in for "no texture" where SDL needs one (turned solid quads).
    SDL_Texture* _white = nullptr;
    struct Entry
    {
        SDL_Texture* texture = nullptr;
        // The software renderer keeps the pixels to make resized copies from.
        SDL_Surface* pixels = nullptr;
    };
    std::vector<Entry> _textures;
    std::vector<TextureId> _free;
    std::unique_ptr<ScaledVariantCache> _variants;
    std::unique_ptr<TranslucentFillCache> _fills;
};
} // namespace Engine
