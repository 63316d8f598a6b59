#pragma once

// Internal to the object core: the behaviour lifecycle, the per-frame behaviour lists and the
// deferred destroy queue.

#include "Engine/Core/Object.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Behaviour;
class Component;
class GameObject;
class Scene;

namespace Detail
{
// Makes an object with its RectTransform under parent, or as a root of scene (the active
// scene when null).
GameObject* CreateObject(std::string name, GameObject* parent, Scene* scene);
// Takes an object out of its parent's children or its scene's roots.
std::unique_ptr<GameObject> DetachFromOwner(GameObject& object);

// Logs what a callback threw: "<what> of <Type> on '<object>' threw: <message>".
void LogCallbackException(std::string_view what, const Component* component, const std::exception* error);

// Runs f; what it throws is logged, never passed on.
template <typename F> void Guarded(std::string_view what, const Component* component, F&& f)
{
    try
    {
        f();
    }
    catch (const std::exception& e)
    {
        LogCallbackException(what, component, &e);
    }
    catch (...)
    {
        LogCallbackException(what, component, nullptr);
    }
}

// Brings a behaviour's Awake/OnEnable/OnDisable state in line with its flags and object.
void RefreshBehaviour(Behaviour& behaviour);
// After an object's active flag or parent changed: recompute the subtree's activeInHierarchy
// and refresh the behaviours whose state changed.
void RefreshHierarchy(GameObject& object);
// A behaviour is going away for good (its destructor): drop it from every list.
void ForgetBehaviour(Behaviour& behaviour);

void RunStartPass();
void RunUpdatePass();
void RunLateUpdatePass();

void QueueDestroy(GameObject& object);
void QueueDestroy(Component& component);
// Destroys everything queued (and what their OnDestroy queues) and finishes scene unloads.
void FlushDestroys();
// Runs the destroy callbacks of a subtree and deletes it now.
void DestroyNow(GameObject& object);

// Every behaviour that is enabled and active in the loaded scenes, for application events.
void CollectLiveBehaviours(std::vector<Behaviour*>& out);

void ResetLifecycle();
} // namespace Detail
} // namespace Engine
