#pragma once

#include "Engine/Render/DrawList.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace Engine
{
// A picture living in the render backend. Shared by the sprites and texts that show it; the
// backend texture is released with the last reference.
class Texture
{
public:
    // Null (logged) when the backend refuses it. The surface stays the caller's.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* argb, std::string name);
    // A new texture with the pixels of a region of source, cut to fit inside it; null (logged)
    // for an empty region or when the backend refuses it.
    static std::shared_ptr<Texture> FromRegion(const Texture& source, int x, int y, int width, int height,
                                               std::string name);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // 0 once the backend it was made in has been replaced: such a texture draws nothing.
    TextureId Id() const;
    bool IsValid() const { return Id() != 0; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }

private:
    Texture(TextureId id, int width, int height, uint64_t generation, std::string name);

    TextureId _id;
    int _width;
    int _height;
    uint64_t _generation;
    std::string _name;
};
} // namespace Engine
