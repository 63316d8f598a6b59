/*
 * Forwards a template, a live object or an asset key to ObjectTemplate::Instantiate; for the last
 * two a template is obtained first and used once.
 */
#include "Engine/Core/Instantiate.h"

#include "Engine/Core/ObjectTemplate.h"

namespace Engine
{
GameObject* Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent)
{
    return objectTemplate.Instantiate(parent);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent)
{
    return ObjectTemplate::FromObject(original)->Instantiate(parent);
}

GameObject* InstantiateTemplate(std::string_view key, GameObject* parent)
{
    return ObjectTemplate::Load(key)->Instantiate(parent);
}
} // namespace Engine
