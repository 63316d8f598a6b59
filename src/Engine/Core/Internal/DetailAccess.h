/*
 * Gives the core one friend through which private fields can be read and written and protected
 * callbacks called. Most accessors return a reference to the field itself, so an assignment
 * through them changes the object directly, with none of the checks or callbacks of the public
 * setters. Keeping related fields in step is therefore up to the caller.
 */
#pragma once

// Internal to the object core: reach into the private state of objects, components and scenes
// from the lifecycle, scene and template code without making it public.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"

namespace Engine
{
struct DetailAccess
{
    // GameObject
    static std::unique_ptr<GameObject> NewObject(std::string name)
    {
        // std::make_unique cannot reach the private constructor, so new is called here, where
        // friendship applies.
        return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    }
    // Setting this moves no ownership; the parent's child list has to be changed along with it.
    static GameObject*& Parent(GameObject& o) { return o._parent; }
    static Scene*& SceneOf(GameObject& o) { return o._scene; }
    static std::vector<std::unique_ptr<GameObject>>& Children(GameObject& o) { return o._children; }
    static std::vector<std::unique_ptr<Component>>& Components(GameObject& o) { return o._components; }
    // Unlike SetActive, writing here does not refresh the hierarchy flags below.
    static bool& ActiveSelf(GameObject& o) { return o._activeSelf; }
    static bool& ActiveInHierarchy(GameObject& o) { return o._activeInHierarchy; }
    static bool& DestroyPending(GameObject& o) { return o._destroyPending; }
    static void MarkDead(Object& o) { o.MarkDead(); }

    // Component
    static GameObject*& Owner(Component& c) { return c._gameObject; }
    static bool& DestroyPending(Component& c) { return c._destroyPending; }
    // True makes a static_cast to Behaviour valid, which saves callers a dynamic_cast.
    static bool IsBehaviour(const Component& c) { return c._isBehaviour; }

    // Behaviour state
    static bool& Enabled(Behaviour& b) { return b._enabled; }
    static bool& Awoken(Behaviour& b) { return b._awoken; }
    static bool& Started(Behaviour& b) { return b._started; }
    static bool& Live(Behaviour& b) { return b._live; }
    static bool& StartQueued(Behaviour& b) { return b._startQueued; }
    static bool& Destroyed(Behaviour& b) { return b._destroyed; }
    static bool& HasRoutines(Behaviour& b) { return b._hasRoutines; }
    // Index in the lifecycle's update list, negative while the behaviour is not in it.
    static int& UpdateSlot(Behaviour& b) { return b._updateSlot; }

    // These forwarders catch nothing; the lifecycle passes wrap their calls in Guarded.
    static void Awake(Behaviour& b) { b.Awake(); }
    static void OnEnable(Behaviour& b) { b.OnEnable(); }
    static void Start(Behaviour& b) { b.Start(); }
    static void Update(Behaviour& b) { b.Update(); }
    static void LateUpdate(Behaviour& b) { b.LateUpdate(); }
    static void OnDisable(Behaviour& b) { b.OnDisable(); }
    static void OnDestroy(Behaviour& b) { b.OnDestroy(); }
    static void OnApplicationPause(Behaviour& b, bool paused) { b.OnApplicationPause(paused); }
    static void OnApplicationFocus(Behaviour& b, bool focused) { b.OnApplicationFocus(focused); }
    static void OnApplicationQuit(Behaviour& b) { b.OnApplicationQuit(); }

    // Scene
    static std::vector<std::unique_ptr<GameObject>>& Roots(Scene& s) { return s._roots; }
    static bool& Loaded(Scene& s) { return s._loaded; }
    static std::string& SceneName(Scene& s) { return s._name; }
};
} // namespace Engine
