#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Render/Texture.h"

#include <SDL2/SDL_rect.h>
#include <array>
#include <memory>
#include <string>

namespace Engine
{
// A named region of a texture. The border (left, bottom, right, top, in texture pixels) is what a
// sliced image keeps unscaled.
class Sprite
{
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, SDL_Rect rect, std::array<int, 4> border = {},
           std::string reference = {});
    // A whole texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name);
    // Stands in for a sprite that could not be found: it has a size but draws nothing.
    static std::shared_ptr<Sprite> Blank(std::string name = "blank");

    const std::string& Name() const { return _name; }
    // How templates name it ("<atlas>/<sprite>" or an image path; see SpriteAtlas::Resolve).
    const std::string& Reference() const { return _reference.empty() ? _name : _reference; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    bool IsBlank() const { return !_texture; }
    const SDL_Rect& TextureRect() const { return _rect; }
    // Size in pixels of the region, as images take it for their native size.
    Vector2 Size() const { return {float(_rect.w), float(_rect.h)}; }
    const std::array<int, 4>& Border() const { return _border; }
    bool HasBorder() const { return _border[0] || _border[1] || _border[2] || _border[3]; }

private:
    std::string _name;
    std::string _reference;
    std::shared_ptr<Texture> _texture;
    SDL_Rect _rect;
    std::array<int, 4> _border;
};
} // namespace Engine
