/*
 * Keeps the object tree consistent while objects are created, moved, reordered and destroyed. Each
 * object is held by one unique_ptr, in its parent's child list or among a scene's roots, and
 * moving it means detaching that pointer and handing it to the new list. Destroy only queues; the
 * lifecycle code later detaches the object and lets the destructor take the subtree down. Changes
 * to the active state or the parent end in Detail::RefreshHierarchy, which runs the resulting
 * callbacks.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/Internal/DetailAccess.h"
#include "Engine/Core/Internal/Lifecycle.h"
#include "Engine/Core/Internal/SceneRegistry.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Debug.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace Engine
{
namespace
{
using A = DetailAccess;

// A child's siblings are in its parent's list, a root's in the list RootListOf finds. Callers
// check for null, as a root may have no list.
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject& object)
{
    if (GameObject* parent = object.Parent())
        return &A::Children(*parent);
    return Detail::RootListOf(object);
}

int IndexIn(const std::vector<std::unique_ptr<GameObject>>& list, const GameObject* object)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == object)
            return static_cast<int>(i);
    return -1;
}
} // namespace

namespace Detail
{
GameObject* CreateObject(std::string name, GameObject* parent, Scene* scene)
{
    std::unique_ptr<GameObject> owned = A::NewObject(std::move(name));
    GameObject* object = owned.get();
    // Attached before the object joins any list, so it is the first component and _rectTransform
    // is set by the time others can reach the object.
    object->AddComponent<RectTransform>();
    if (parent)
    {
        A::Parent(*object) = parent;
        // Under an inactive parent the new object starts inactive, so behaviours added to it later
        // do not awake until it is activated.
        A::ActiveInHierarchy(*object) = parent->ActiveInHierarchy();
        A::Children(*parent).push_back(std::move(owned));
    }
    else
    {
        AddRoot(scene ? *scene : *SceneForNewRoot(), std::move(owned));
    }
    Transform::MarkChanged();
    return object;
}

// Hands ownership to the caller: dropping the result deletes the object and its subtree. The
// result is null when no list held the object.
std::unique_ptr<GameObject> DetachFromOwner(GameObject& object)
{
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = object.Parent())
    {
        auto& children = A::Children(*parent);
        const int index = IndexIn(children, &object);
        if (index >= 0)
        {
            owned = std::move(children[static_cast<size_t>(index)]);
            // Erasing keeps the order of the remaining siblings, which sibling indices depend on.
            children.erase(children.begin() + index);
        }
        A::Parent(object) = nullptr;
    }
    else if (Scene* scene = A::SceneOf(object))
    {
        owned = TakeRoot(*scene, object);
    }
    Transform::MarkChanged();
    return owned;
}
} // namespace Detail

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject()
{
    MarkDead();
    // One at a time, so that a destructor that looks at this object sees consistent lists.
    while (!_children.empty())
    {
        // The child leaves the list before its destructor runs, so the list never holds an entry
        // that is half destroyed.
        std::unique_ptr<GameObject> child = std::move(_children.back());
        _children.pop_back();
        child.reset();
    }
    while (!_components.empty())
    {
        // Components go from last to first, so the RectTransform, attached first, goes last. With
        // three components the order is 2, 1, 0, and the pointer is cleared just before 0 goes.
        if (_components.size() == 1)
            _rectTransform = nullptr;
        std::unique_ptr<Component> component = std::move(_components.back());
        _components.pop_back();
        component.reset();
    }
}

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    return Detail::CreateObject(std::move(name), parent, nullptr);
}

void GameObject::Destroy(GameObject* object)
{
    if (object)
        Detail::QueueDestroy(*object);
}

void GameObject::Destroy(Component* component)
{
    if (!component)
        return;
    // SetParent and others use _rectTransform without a null check, so it has to last as long as
    // its object.
    if (component == component->GetRectTransform())
    {
        Debug::LogWarning(fmt::format(
            "The RectTransform of '{}' cannot be destroyed; destroy the object instead", component->Name()));
        return;
    }
    Detail::QueueDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object)
{
    if (!object)
        return;
    if (object->_parent)
    {
        Debug::LogWarning(fmt::format("DontDestroyOnLoad only works for root objects: '{}'", object->_name));
        return;
    }
    Scene* kept = Detail::KeptScene();
    if (object->_scene == kept || !object->_scene)
        return;
    // TakeRoot gives up the old scene's ownership before AddRoot stores the object, so two scenes
    // never own it at once.
    Detail::AddRoot(*kept, Detail::TakeRoot(*object->_scene, *object));
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    // Under an inactive parent only the object's own flag changes: its hierarchy flag stays false
    // and no callback runs.
    Detail::RefreshHierarchy(*this);
}

Transform* GameObject::GetTransform() const
{
    return _rectTransform;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays)
{
    if (parent == _parent)
        return;
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    // A cycle would make the upward loops in Root and GetScene endless.
    for (const GameObject* p = parent; p; p = p->_parent)
        if (p == this)
        {
            Debug::LogError(
                fmt::format("'{}' cannot become a child of its own descendant '{}'", _name, parent->_name));
            return;
        }
    RectTransform* transform = _rectTransform;
    // World values depend on the parent chain, so they are read before the object is detached. The
    // scene is read here too, so that an object losing its parent becomes a root of the scene it
    // was in.
    const Vector3 position = transform->Position();
    const float rotation = transform->Rotation();
    const Vector3 scale = transform->LossyScale();
    Scene* scene = GetScene();

    std::unique_ptr<GameObject> owned = Detail::DetachFromOwner(*this);
    if (!owned)
        return;
    if (parent)
    {
        _parent = parent;
        A::Children(*parent).push_back(std::move(owned));
    }
    else
    {
        Detail::AddRoot(scene ? *scene : *Detail::SceneForNewRoot(), std::move(owned));
    }
    Transform::MarkChanged();

    if (worldPositionStays)
    {
        transform->SetRotation(rotation);
        Vector3 parentScale = parent ? parent->_rectTransform->LossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. A parent scale of 0
        // cannot be divided out, so the world value is used as it is.
        auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        transform->SetLocalScale(
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
        transform->SetPosition(position);
    }
    // The new parent may be active where the old one was not, or the reverse. Running this last
    // lets callbacks see the final place and transform.
    Detail::RefreshHierarchy(*this);
}

GameObject* GameObject::GetChild(int index) const
{
    if (index < 0 || index >= static_cast<int>(_children.size()))
        return nullptr;
    return _children[static_cast<size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const
{
    auto* list = SiblingList(const_cast<GameObject&>(*this));
    return list ? IndexIn(*list, this) : 0;
}

void GameObject::SetSiblingIndex(int index)
{
    auto* list = SiblingList(*this);
    if (!list)
        return;
    const int from = IndexIn(*list, this);
    if (from < 0)
        return;
    // SetAsLastSibling relies on this clamp. The list holds at least this object, so the upper
    // bound is never below 0.
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to)
        return;
    // Rotating shifts only the entries between the two places. In A B C D, moving 0 to 2 gives B C
    // A D, and moving 3 to 1 gives A D B C.
    auto begin = list->begin();
    if (from < to)
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    else
        std::rotate(begin + to, begin + from, begin + from + 1);
    Transform::MarkChanged();
}

void GameObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* current = this;
    while (current && !path.empty())
    {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty steps are skipped, so "/a//b" finds the same object as "a/b".
        if (name.empty())
            continue;
        const GameObject* next = nullptr;
        for (const auto& child : current->_children)
            if (child->_name == name)
            {
                next = child.get();
                break;
            }
        // There is no going back: if the first child "a" has no "b", a second child "a" is not
        // tried.
        current = next;
    }
    // A path without any names never leaves this object, and that counts as not found.
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

GameObject* GameObject::Root()
{
    GameObject* object = this;
    while (object->_parent)
        object = object->_parent;
    return object;
}

Scene* GameObject::GetScene() const
{
    const GameObject* object = this;
    while (object->_parent)
        object = object->_parent;
    // Only the root's _scene is read; a child's own field plays no part.
    return object->_scene;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component& attached = *component;
    // The owner must be set before the refresh below, which does nothing for a behaviour without
    // one.
    A::Owner(attached) = this;
    _components.push_back(std::move(component));
    if (!_rectTransform)
        _rectTransform = dynamic_cast<RectTransform*>(&attached);
    // On an active object Awake, and OnEnable if enabled, run here, before AddComponent returns to
    // its caller.
    if (A::IsBehaviour(attached))
        Detail::RefreshBehaviour(static_cast<Behaviour&>(attached));
}
} // namespace Engine
