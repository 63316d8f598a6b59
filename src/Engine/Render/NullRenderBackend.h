#pragma once

#include "Engine/Render/IRenderBackend.h"

#include <unordered_map>

namespace Engine
{
// Draws nothing. Keeps what tests want to know: live textures with their sizes and what the last
// frame would have drawn.
class NullRenderBackend final : public IRenderBackend
{
public:
    NullRenderBackend(int width = 1080, int height = 1920) : _width(width), _height(height) {}

    const char* Name() const override { return "null"; }
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void SetSize(int width, int height)
    {
        _width = width;
        _height = height;
    }

    TextureId CreateTexture(SDL_Surface* argb) override;
    void DestroyTexture(TextureId texture) override;
    TextureId CopyTexture(TextureId source, int x, int y, int width, int height) override;
    void Draw(const DrawList& list, const Color& clear) override;
    // There is no picture to save.
    bool SaveScreenshot(const std::string& path) override;
    void Present() override { ++_presented; }

    size_t LiveTextureCount() const { return _textures.size(); }
    int TexturesCreated() const { return _created; }
    size_t LastCommandCount() const { return _lastCommands; }
    int PresentedFrames() const { return _presented; }

private:
    struct Size
    {
        int w = 0;
        int h = 0;
    };
    int _width;
    int _height;
    TextureId _next = 1;
    int _created = 0;
    int _presented = 0;
    size_t _lastCommands = 0;
    std::unordered_map<TextureId, Size> _textures;
};
} // namespace Engine
