/*
 * Feeds the aspect ratio of the image's override sprite to the base fitter, either while setting
 * the sprite or on request.
 */
#include "VornFramework/UI/SpriteAspectRatioFitter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "VornFramework/Extensions/EngineExtensions.h"

namespace VornFramework
{
Engine::Image* SpriteAspectRatioFitter::GetImage()
{
    // Looked up on first use and kept; while the handle is empty, each call searches again.
    if (!_image)
        _image = Engine::MakeHandle(GetComponent<Engine::Image>());
    return _image.Get();
}

void SpriteAspectRatioFitter::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    Engine::Image* image = GetImage();
    if (image == nullptr || !sprite)
        return;
    // The ratio is taken before the sprite is moved into the image, because the pointer is empty
    // afterwards.
    const float ratio = EngineExtensions::GetAspectRatio(*sprite);
    image->SetOverrideSprite(std::move(sprite));
    SetAspectRatio(ratio);
}

void SpriteAspectRatioFitter::UpdateAspect()
{
    Engine::Image* image = GetImage();
    if (image != nullptr && image->GetOverrideSprite())
        SetAspectRatio(EngineExtensions::GetAspectRatio(*image->GetOverrideSprite()));
}
} // namespace VornFramework
