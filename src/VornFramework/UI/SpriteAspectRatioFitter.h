#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/UI/Layout/AspectRatioFitter.h"

#include <memory>

namespace Engine
{
class Image;
class Sprite;
} // namespace Engine

namespace VornFramework
{
// An aspect-ratio fitter that takes its ratio from the picture its image shows.
class SpriteAspectRatioFitter : public Engine::AspectRatioFitter
{
public:
    // Shows the sprite (as the image's override) and fits to its width over height.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    // Fits to the image's override sprite, when it has one.
    void UpdateAspect();

private:
    Engine::Image* GetImage();

    Engine::Handle<Engine::Image> _image;
};
} // namespace VornFramework
