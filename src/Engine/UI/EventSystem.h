#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/UI/EventData.h"

#include <exception>
#include <string>

namespace Engine
{
class RectTransform;

// Turns the frame's pointer events (Input::PointerEvents) into UI events: a raycast finds the
// front-most graphic under the pointer, and each event goes to the first object from there up
// the hierarchy that handles it. Press, release and click as on a phone: the click goes to the
// click handler that took the press, when the release lands on it again; moving past the drag
// threshold turns the press into a drag and cancels the click.
class EventSystem
{
public:
    // Runs once per frame, after Input::BeginFrame (the EarlyUpdate phase).
    static void Process();

    static bool Enabled();
    // Off: pointer events are dropped (presses in progress are released first).
    static void SetEnabled(bool enabled);
    // Screen pixels a press must move before it becomes a drag.
    static int PixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);

    static GameObject* CurrentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);
    // The pointer is over a raycast target now.
    static bool IsPointerOverGameObject(int pointerId = 0);
    static GameObject* RaycastObject(Vector2 screenPoint);

    // The screen point (y up) at the centre of a rectangle, for injecting taps on it.
    static Vector2 ScreenPointOf(const RectTransform* rect);
    static Vector2 ScreenPointOf(const GameObject* object)
    {
        return ScreenPointOf(object->GetRectTransform());
    }

    // Drops pointer states and the selection (tests, scene teardown).
    static void Reset();

    // The object from object up to the root that has an active handler of type H, or null.
    template <typename H> static GameObject* GetEventHandler(GameObject* object)
    {
        for (GameObject* o = object; o; o = o->Parent())
            if (HasHandler<H>(o))
                return o;
        return nullptr;
    }

    // Calls call(handler) on every active H of the object; false when there is none. What a
    // handler throws is logged.
    template <typename H, typename Call> static bool Execute(GameObject* object, Call call)
    {
        if (!object)
            return false;
        bool any = false;
        // Handlers may add components; iterate by index over a stable count.
        const size_t count = object->Components().size();
        for (size_t i = 0; i < count && i < object->Components().size(); ++i)
        {
            Component* component = object->Components()[i].get();
            H* handler = ActiveHandler<H>(component);
            if (!handler)
                continue;
            any = true;
            try
            {
                call(*handler);
            }
            catch (const std::exception& e)
            {
                LogHandlerException(e.what());
            }
            catch (...)
            {
                LogHandlerException("unknown exception");
            }
        }
        return any;
    }

    // Execute on the first handler found from object upwards; returns that object.
    template <typename H, typename Call> static GameObject* ExecuteHierarchy(GameObject* object, Call call)
    {
        GameObject* target = GetEventHandler<H>(object);
        Execute<H>(target, call);
        return target;
    }

private:
    template <typename H> static H* ActiveHandler(Component* component)
    {
        if (!component || component->IsDestroyPending())
            return nullptr;
        H* handler = dynamic_cast<H*>(component);
        if (!handler || !IsComponentActive(component))
            return nullptr;
        return handler;
    }
    template <typename H> static bool HasHandler(GameObject* object)
    {
        for (const auto& component : object->Components())
            if (ActiveHandler<H>(component.get()))
                return true;
        return false;
    }
    static bool IsComponentActive(Component* component);
    static void LogHandlerException(const std::string& what);
};
} // namespace Engine
