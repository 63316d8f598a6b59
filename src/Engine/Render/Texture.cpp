/*
 * Wraps backend pictures in shared handles, made from a surface or copied out of another texture.
 * Each handle keeps the renderer generation it was created under, and Id() and the destructor
 * compare that with the current one. A handle that outlives its backend therefore reads as id 0
 * and releases nothing.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Debug.h"
#include "Engine/Render/Renderer.h"

#include <SDL2/SDL_surface.h>
#include <algorithm>

namespace Engine
{
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* argb, std::string name)
{
    if (!argb)
        return nullptr;
    TextureId id = Renderer::Backend().CreateTexture(argb);
    if (id == 0)
    {
        Debug::LogError("Texture \"" + name + "\" could not be created");
        return nullptr;
    }
    // An id may be one a texture just gave back: a list naming it no longer shows what it did.
    Renderer::Invalidate();
    return std::shared_ptr<Texture>(
        new Texture(id, argb->w, argb->h, Renderer::Generation(), std::move(name)));
}

std::shared_ptr<Texture> Texture::FromRegion(const Texture& source, int x, int y, int width, int height,
                                             std::string name)
{
    const int left = std::clamp(x, 0, source.Width());
    const int top = std::clamp(y, 0, source.Height());
    // Edges are clamped, not the size, so x = -10 with width 30 gives left 0 and right 20. Having
    // left as the lower bound keeps the width from going negative.
    const int right = std::clamp(x + std::max(width, 0), left, source.Width());
    const int bottom = std::clamp(y + std::max(height, 0), top, source.Height());
    // Stays 0 for a stale source or an empty region, so those share the refused copy's error path.
    TextureId id = 0;
    if (source.IsValid() && right > left && bottom > top)
        id = Renderer::Backend().CopyTexture(source.Id(), left, top, right - left, bottom - top);
    if (id == 0)
    {
        Debug::LogError("Texture \"" + name + "\" could not be copied from \"" + source.Name() + "\"");
        return nullptr;
    }
    return std::shared_ptr<Texture>(
        new Texture(id, right - left, bottom - top, Renderer::Generation(), std::move(name)));
}

Texture::Texture(TextureId id, int width, int height, uint64_t generation, std::string name)
    : _id(id), _width(width), _height(height), _generation(generation), _name(std::move(name))
{
}

Texture::~Texture()
{
    if (Renderer::HasBackend() && _generation == Renderer::Generation())
    {
        Renderer::Backend().DestroyTexture(_id);
        Renderer::Invalidate();
    }
}

TextureId Texture::Id() const
{
    return _generation == Renderer::Generation() ? _id : 0;
}
} // namespace Engine
