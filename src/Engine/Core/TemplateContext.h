#pragma once

#include <string>
#include <string_view>

namespace Engine
{
class GameObject;

// What a component's JSON reader or writer gets besides its fields: the object tree being built
// (or saved), so that references to other objects can be written as paths from the root.
class TemplateContext
{
public:
    TemplateContext(GameObject* root, std::string_view key) : _root(root), _key(key) {}

    GameObject* Root() const { return _root; }
    // The template key (for log lines).
    std::string_view Key() const { return _key; }
    // An object by "a/b" path below the root; "" is the root itself. Null when absent.
    GameObject* Resolve(std::string_view path) const;
    // The path of an object below the root, for writing references; "" for the root or for
    // objects outside the tree.
    std::string PathOf(const GameObject* object) const;

    template <typename T> T* ResolveComponent(std::string_view path) const;

private:
    GameObject* _root;
    std::string_view _key;
};
} // namespace Engine

#include "Engine/Core/GameObject.h"

template <typename T> T* Engine::TemplateContext::ResolveComponent(std::string_view path) const
{
    GameObject* object = Resolve(path);
    return object ? object->GetComponent<T>() : nullptr;
}
