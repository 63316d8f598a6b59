/*
 * Small helpers that switch engine objects on and off and convert between text and bytes, sprites
 * and textures. The switches accept null and do nothing then; the two for active and interactable
 * state also skip the call when the value already matches.
 */
#include "VornFramework/Extensions/EngineExtensions.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Selectable.h"

namespace VornFramework
{
void EngineExtensions::UpdateActive(Engine::GameObject* object, bool isActive)
{
    if (object != nullptr && object->ActiveSelf() != isActive)
        object->SetActive(isActive);
}

void EngineExtensions::UpdateActive(Engine::Component* component, bool isActive)
{
    // The null check must come first, because the object is fetched through the component.
    if (component != nullptr)
        UpdateActive(component->GetGameObject(), isActive);
}

void EngineExtensions::UpdateInteractable(Engine::Selectable* selectable, bool interactable)
{
    if (selectable != nullptr && selectable->Interactable() != interactable)
        selectable->SetInteractable(interactable);
}

void EngineExtensions::Enable(Engine::CanvasGroup* group)
{
    SetData(group, 1.0f, true, true);
}

void EngineExtensions::Disable(Engine::CanvasGroup* group)
{
    // The group turns transparent and stops taking input, but its object's active state is not
    // touched.
    SetData(group, 0.0f, false, false);
}

void EngineExtensions::SetData(Engine::CanvasGroup* group, float alpha, bool interactable,
                               bool blocksRaycasts)
{
    if (group == nullptr)
        return;
    group->SetAlpha(alpha);
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(blocksRaycasts);
}

std::vector<uint8_t> EngineExtensions::Convert2Bytes(std::string_view text)
{
    // Copies byte for byte: no terminator is added, and zero bytes inside the text are kept.
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string EngineExtensions::Convert2String(std::span<const uint8_t> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

float EngineExtensions::GetAspectRatio(const Engine::Sprite& sprite)
{
    const SDL_Rect& rect = sprite.TextureRect();
    // A 200 by 100 region gives 2.0; zero height gives 0 instead of a division by zero.
    return rect.h != 0 ? static_cast<float>(rect.w) / static_cast<float>(rect.h) : 0.0f;
}

std::shared_ptr<Engine::Sprite>
EngineExtensions::Convert2Sprite(const std::shared_ptr<Engine::Texture>& texture)
{
    return texture ? Engine::Sprite::FromTexture(texture, texture->Name()) : nullptr;
}

std::shared_ptr<Engine::Texture> EngineExtensions::Convert2Texture2D(const Engine::Sprite& sprite)
{
    // Returns before the texture is dereferenced below.
    if (sprite.IsBlank())
        return nullptr;
    const SDL_Rect& rect = sprite.TextureRect();
    // Only the sprite's own rectangle is taken, not the whole texture it may share.
    return Engine::Texture::FromRegion(*sprite.GetTexture(), rect.x, rect.y, rect.w, rect.h, sprite.Name());
}
} // namespace VornFramework
