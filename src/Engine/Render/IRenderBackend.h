#pragma once

#include "Engine/Render/Color.h"
#include "Engine/Render/DrawList.h"

#include <string>

struct SDL_Surface;

namespace Engine
{
// Where a frame's draw list ends up: an SDL renderer (window or offscreen surface) or nothing.
class IRenderBackend
{
public:
    virtual ~IRenderBackend() = default;

    virtual const char* Name() const = 0;
    // The drawable size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // A texture from an SDL_PIXELFORMAT_ARGB8888 surface (straight alpha); 0 when it fails.
    virtual TextureId CreateTexture(SDL_Surface* argb) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // A new texture holding the pixels of a region of another (already inside it); 0 when it
    // fails.
    virtual TextureId CopyTexture(TextureId source, int x, int y, int width, int height) = 0;

    // Clears to the colour and draws the list; the frame stays readable until Present.
    virtual void Draw(const DrawList& list, const Color& clear) = 0;
    // The drawn frame as a PNG file; false (logged) when it cannot be read or written.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual void Present() = 0;
};
} // namespace Engine
