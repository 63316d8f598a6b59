/*
 * Builds sprites from a given region, from a whole texture, or as a 1 x 1 blank without one.
 */
#include "Engine/Render/Sprite.h"

namespace Engine
{
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, SDL_Rect rect, std::array<int, 4> border,
               std::string reference)
    : _name(std::move(name)), _reference(std::move(reference)), _texture(std::move(texture)), _rect(rect),
      _border(border)
{
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name)
{
    if (!texture)
        return nullptr;
    // The size is read before the texture pointer is moved away on the next line.
    SDL_Rect rect{0, 0, texture->Width(), texture->Height()};
    return std::make_shared<Sprite>(std::move(name), std::move(texture), rect);
}

std::shared_ptr<Sprite> Sprite::Blank(std::string name)
{
    return std::make_shared<Sprite>(std::move(name), nullptr, SDL_Rect{0, 0, 1, 1});
}
} // namespace Engine
