#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{
class Scene;

// A node of the object tree. Every object has a RectTransform (its first component). A root
// object belongs to a scene, which owns it; children are owned by their parent.
// Raw pointers are valid within a frame; across frames hold GetHandle().
class GameObject final : public Object
{
public:
    // Iterates children as GameObject*.
    class ChildRange
    {
    public:
        using Storage = std::vector<std::unique_ptr<GameObject>>;
        class Iterator
        {
        public:
            explicit Iterator(Storage::const_iterator it) : _it(it) {}
            GameObject* operator*() const { return _it->get(); }
            Iterator& operator++()
            {
                ++_it;
                return *this;
            }
            bool operator==(const Iterator& o) const { return _it == o._it; }

        private:
            Storage::const_iterator _it;
        };
        explicit ChildRange(const Storage& children) : _children(children) {}
        Iterator begin() const { return Iterator(_children.begin()); }
        Iterator end() const { return Iterator(_children.end()); }
        size_t size() const { return _children.size(); }
        bool empty() const { return _children.empty(); }

    private:
        const Storage& _children;
    };

    // A new active object; without a parent it becomes a root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame: OnDisable, then OnDestroy, of the whole subtree.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps a root object (and its subtree) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    Transform* GetTransform() const;
    RectTransform* GetRectTransform() const { return _rectTransform; }

    GameObject* Parent() const { return _parent; }
    // worldPositionStays keeps the world position, rotation and scale; false keeps the local ones.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    ChildRange Children() const { return ChildRange(_children); }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by "a/b/c" path of child names (first match at each step), or null.
    GameObject* Find(std::string_view path) const;
    GameObject* Root();
    // The scene of the root; null only while the object is being torn down.
    Scene* GetScene() const;

    Handle<GameObject> GetHandle() { return Handle<GameObject>(this); }
    bool IsDestroyPending() const { return _destroyPending; }

    template <typename T, typename... Args> T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }

    template <typename T> T* GetComponent() const
    {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending())
                return t;
        return nullptr;
    }

    template <typename T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending())
                out.push_back(t);
        return out;
    }

    // Depth first, this object included; inactive objects only when asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }

    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    // This object or the nearest ancestor with a T.
    template <typename T> T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->_parent)
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend struct DetailAccess;

    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> component);

    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending())
                out.push_back(t);
        for (const auto& child : _children)
            child->CollectInChildren<T>(out, includeInactive);
    }

    std::string _name;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    RectTransform* _rectTransform = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
};

// The first component of type T in the loaded scenes (roots in scene order, depth first).
template <typename T> T* FindObjectOfType(bool includeInactive = false);

// Every root of every loaded scene, the kept-across-loads objects included.
std::vector<GameObject*> AllRootObjects();

template <typename T> T* FindObjectOfType(bool includeInactive)
{
    for (GameObject* root : AllRootObjects())
        if (T* t = root->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <typename T> T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}

template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

template <typename T> T* Component::GetComponentInParent() const
{
    return _gameObject->GetComponentInParent<T>();
}
} // namespace Engine
