#pragma once

#include "Engine/Core/GameObject.h"
#include "Vorn.Runtime/Utils/EngineExtensions.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class CanvasGroup;
class Selectable;
class Sprite;
class Texture;
} // namespace Engine

namespace VornFramework
{
// Shortcuts for engine objects: change state only when it differs (so no activation callbacks
// run for nothing), fade-group states, delayed calls on a component (from the SDK's helpers),
// and text and picture conversions.
class EngineExtensions : public Vorn::EngineExtensions
{
public:
    static void UpdateActive(Engine::GameObject* object, bool isActive);
    static void UpdateActive(Engine::Component* component, bool isActive);
    static void UpdateInteractable(Engine::Selectable* selectable, bool interactable);

    // Alpha 1, interactable, blocks raycasts; nothing for a missing group.
    static void Enable(Engine::CanvasGroup* group);
    // Alpha 0, not interactable, lets raycasts through; nothing for a missing group.
    static void Disable(Engine::CanvasGroup* group);
    static void SetData(Engine::CanvasGroup* group, float alpha, bool interactable, bool blocksRaycasts);

    template <class T> static T* GetOrAddComponent(Engine::GameObject* object)
    {
        if (T* found = object->GetComponent<T>())
            return found;
        return object->AddComponent<T>();
    }
    template <class T> static T* GetOrAddComponent(Engine::Component* onObject)
    {
        return GetOrAddComponent<T>(onObject->GetGameObject());
    }

    static std::vector<uint8_t> Convert2Bytes(std::string_view text);
    static std::string Convert2String(std::span<const uint8_t> bytes);
    // Width over height of the sprite's region.
    static float GetAspectRatio(const Engine::Sprite& sprite);
    // A sprite over the whole texture.
    static std::shared_ptr<Engine::Sprite> Convert2Sprite(const std::shared_ptr<Engine::Texture>& texture);
    // A new texture of the sprite region's size holding its pixels; null for a blank sprite.
    static std::shared_ptr<Engine::Texture> Convert2Texture2D(const Engine::Sprite& sprite);
};
} // namespace VornFramework
