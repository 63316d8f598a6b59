#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Object.h"

#include <string>

namespace Engine
{
class GameObject;
class Transform;
class RectTransform;

// Anything attached to a GameObject. The object owns its components; a component lives until it
// or its object is destroyed. Shortcut templates (GetComponent...) are defined in GameObject.h.
class Component : public Object
{
public:
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;
    RectTransform* GetRectTransform() const;
    const std::string& Name() const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // A weak handle to this component as T (null handle when it is not a T).
    template <typename T = Component> Handle<T> GetHandle() { return Handle<T>(dynamic_cast<T*>(this)); }

    // Destroy() was called and the component goes at the end of the frame.
    bool IsDestroyPending() const { return _destroyPending; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Behaviour;
    friend struct DetailAccess;

    GameObject* _gameObject = nullptr;
    bool _destroyPending = false;
    // Set once, by the constructor of Behaviour, so the frame loop avoids dynamic_cast.
    bool _isBehaviour = false;
};
} // namespace Engine
