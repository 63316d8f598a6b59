#pragma once

#include <string_view>

namespace Engine
{
class GameObject;
class ObjectTemplate;

// Builds a template's tree under parent (a scene root when null). Never null: a broken template
// gives an empty object.
GameObject* Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);
// A copy of a live object tree (see ObjectTemplate::FromObject), named like the original.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
// The template of an asset key (ObjectTemplate::Load), instantiated.
GameObject* InstantiateTemplate(std::string_view key, GameObject* parent = nullptr);
} // namespace Engine
