/*
 * Forwards a component's shortcuts to its object, giving null or an empty name while it has none.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"

namespace Engine
{
Component::~Component() = default;

Transform* Component::GetTransform() const
{
    return _gameObject ? _gameObject->GetTransform() : nullptr;
}

RectTransform* Component::GetRectTransform() const
{
    return _gameObject ? _gameObject->GetRectTransform() : nullptr;
}

const std::string& Component::Name() const
{
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    return _gameObject ? _gameObject->Name() : empty;
}
} // namespace Engine
