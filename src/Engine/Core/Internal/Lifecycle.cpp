/*
 * Decides when behaviours get their callbacks and when destroyed objects really go away.
 * RefreshBehaviour compares what a behaviour should be with what it is and runs Awake, OnEnable or
 * OnDisable to close the gap; behaviours that went live wait in the start queue, and after Start
 * join the update list that the update passes walk. Destruction is queued and carried out by
 * FlushDestroys. The lists are shared static state without locks, and callbacks may change them at
 * almost any point, hence the index loops, null entries and flags set before calls.
 */
#include "Engine/Core/Internal/Lifecycle.h"

#include "Engine/Core/Internal/DetailAccess.h"
#include "Engine/Core/Internal/RoutineRunner.h"
#include "Engine/Core/Internal/SceneRegistry.h"
#include "Engine/Debug.h"

#include <algorithm>
#include <cxxabi.h>
#include <fmt/format.h>
#include <typeinfo>

namespace Engine::Detail
{
namespace
{
using A = DetailAccess;

struct LifecycleState
{
    // Started, live behaviours in the order they became live; holes are compacted between passes.
    std::vector<Behaviour*> updateList;
    // The number of null entries in updateList.
    size_t holes = 0;
    // Counts the passes now walking updateList; entries must not shift while it is above 0.
    int iterating = 0;
    // Live behaviours waiting for their Start; the batch is the part being started right now.
    std::vector<Behaviour*> startQueue;
    // Kept here and not local to RunStartPass, so that ForgetBehaviour can clear entries of the
    // batch being run.
    std::vector<Behaviour*> startBatch;
    // Handles, because destroying one entry may also destroy a later one, such as its child, which
    // then reads null.
    std::vector<Handle<GameObject>> pendingObjects;
    std::vector<Handle<Component>> pendingComponents;
};

LifecycleState& State()
{
    static LifecycleState state;
    return state;
}

std::string TypeName(const Component& component)
{
    const char* mangled = typeid(component).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates with malloc, so the result goes to free, which accepts null when
    // demangling failed.
    std::free(demangled);
    return name;
}

void AddToUpdateList(Behaviour& b)
{
    LifecycleState& s = State();
    A::UpdateSlot(b) = static_cast<int>(s.updateList.size());
    s.updateList.push_back(&b);
}

void RemoveFromUpdateList(Behaviour& b)
{
    int& slot = A::UpdateSlot(b);
    if (slot < 0)
        return;
    LifecycleState& s = State();
    // Nulled, not erased: a running pass and the slots of later behaviours rely on positions
    // staying put.
    s.updateList[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++s.holes;
}

void CompactUpdateList()
{
    LifecycleState& s = State();
    if (s.iterating > 0 || s.holes == 0)
        return;
    size_t out = 0;
    for (Behaviour* b : s.updateList)
    {
        if (!b)
            continue;
        // Live entries move forward in order and learn their new slot: A, null, B becomes A, B,
        // and B's slot goes from 2 to 1.
        A::UpdateSlot(*b) = static_cast<int>(out);
        s.updateList[out++] = b;
    }
    s.updateList.resize(out);
    s.holes = 0;
}

void Schedule(Behaviour& b)
{
    // A behaviour that is enabled again after its Start goes straight back to the updates, at the
    // end of the list.
    if (A::Started(b))
    {
        if (A::UpdateSlot(b) < 0)
            AddToUpdateList(b);
        return;
    }
    // The flag keeps one entry per behaviour, even if it is disabled and enabled again before the
    // start pass.
    if (!A::StartQueued(b))
    {
        A::StartQueued(b) = true;
        State().startQueue.push_back(&b);
    }
}

template <typename Callback> void RunListPass(std::string_view what, Callback callback)
{
    LifecycleState& s = State();
    ++s.iterating;
    // Behaviours that become live during the pass wait for the next frame.
    const size_t count = s.updateList.size();
    for (size_t i = 0; i < count; ++i)
    {
        // Read by index each time, since a callback may grow the vector and move its storage, or
        // null entries further on.
        Behaviour* b = s.updateList[i];
        if (b)
            Guarded(what, b, [&] { callback(*b); });
    }
    --s.iterating;
    CompactUpdateList();
}

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out)
{
    // Parents come before their children, and callbacks over the collected nodes follow that
    // order.
    out.push_back(&root);
    for (GameObject* child : root.Children())
        CollectSubtree(*child, out);
}

// Index loops: a callback may add components to the objects being walked.
template <typename F> void ForEachBehaviour(const std::vector<GameObject*>& nodes, F&& f)
{
    for (GameObject* node : nodes)
    {
        auto& components = A::Components(*node);
        for (size_t i = 0; i < components.size(); ++i)
            if (A::IsBehaviour(*components[i]))
                f(static_cast<Behaviour&>(*components[i]));
    }
}

void DestroyComponentNow(Component& component)
{
    GameObject* owner = component.GetGameObject();
    if (A::IsBehaviour(component))
    {
        auto& b = static_cast<Behaviour&>(component);
        A::Destroyed(b) = true;
        // With Destroyed set, the refresh can only switch the behaviour off: OnDisable runs if it
        // was live, and Awake cannot run any more.
        RefreshBehaviour(b);
        if (A::Awoken(b))
            Guarded("OnDestroy", &b, [&] { A::OnDestroy(b); });
    }
    A::MarkDead(component);
    if (!owner)
        return;
    auto& components = A::Components(*owner);
    // Searched only after the callbacks, as OnDestroy may add components and so invalidate an
    // earlier iterator.
    auto it = std::find_if(components.begin(), components.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it == components.end())
        return;
    // Taken out of the list before it is deleted, so the component's destructor sees a list
    // without it.
    std::unique_ptr<Component> doomed = std::move(*it);
    components.erase(it);
    doomed.reset();
}

void CollectLive(GameObject& object, std::vector<Behaviour*>& out)
{
    // Children of an inactive object are inactive too, so the whole subtree can be skipped.
    if (!object.ActiveInHierarchy())
        return;
    for (const auto& c : object.Components())
        if (A::IsBehaviour(*c) && static_cast<Behaviour&>(*c).IsActiveAndEnabled())
            out.push_back(static_cast<Behaviour*>(c.get()));
    for (GameObject* child : object.Children())
        CollectLive(*child, out);
}
} // namespace

void LogCallbackException(std::string_view what, const Component* component, const std::exception* error)
{
    const char* message = error ? error->what() : "unknown exception";
    if (!component)
    {
        Debug::LogException(fmt::format("{} threw: {}", what, message));
        return;
    }
    Debug::LogException(
        fmt::format("{} of {} on '{}' threw: {}", what, TypeName(*component), component->Name(), message));
}

void RefreshBehaviour(Behaviour& b)
{
    GameObject* owner = A::Owner(b);
    if (!owner)
        return;
    // The enabled flag is not asked here: a disabled behaviour on an active object still gets
    // Awake, just no OnEnable.
    if (A::ActiveInHierarchy(*owner) && !A::Destroyed(b) && !A::Awoken(b))
    {
        // Set before the call, so that an Awake which triggers another refresh of this behaviour
        // does not run twice.
        A::Awoken(b) = true;
        Guarded("Awake", &b, [&] { A::Awake(b); });
    }
    // Awake may have changed any of the flags; read them again.
    const bool wanted = A::Enabled(b) && A::ActiveInHierarchy(*owner) && !A::Destroyed(b);
    if (wanted && !A::Live(b))
    {
        A::Live(b) = true;
        Guarded("OnEnable", &b, [&] { A::OnEnable(b); });
        // OnEnable may have disabled the behaviour again, in which case it must not be scheduled.
        if (A::Live(b))
            Schedule(b);
    }
    else if (!wanted && A::Live(b))
    {
        // Cleared before OnDisable, so a nested refresh does not call it again. An entry in the
        // start queue may remain; RunStartPass skips it while the behaviour is not live.
        A::Live(b) = false;
        RemoveFromUpdateList(b);
        Guarded("OnDisable", &b, [&] { A::OnDisable(b); });
    }
    // Routines end with their object's activity, not with the behaviour's own enabled flag.
    if (A::HasRoutines(b) && (!A::ActiveInHierarchy(*owner) || A::Destroyed(b)))
        StopAllRoutines(b);
}

void RefreshHierarchy(GameObject& object)
{
    // First settle the flags of the whole subtree, then run the callbacks, so that every
    // callback sees a consistent tree.
    std::vector<GameObject*> changed;
    auto settle = [&changed](auto& self, GameObject& node, bool parentActive) -> void
    {
        const bool active = parentActive && A::ActiveSelf(node);
        // An unchanged node ends the descent, since nothing below it can change either. A child
        // switched off by its own flag stays off when its parent is activated, and its subtree is
        // not visited.
        if (active == A::ActiveInHierarchy(node))
            return;
        A::ActiveInHierarchy(node) = active;
        changed.push_back(&node);
        for (GameObject* child : node.Children())
            self(self, *child, active);
    };
    const GameObject* parent = object.Parent();
    // A root counts as having an active parent, so its own flag alone decides.
    settle(settle, object, parent ? parent->ActiveInHierarchy() : true);
    ForEachBehaviour(changed, [](Behaviour& b) { RefreshBehaviour(b); });
}

// Drops the raw pointers the lists keep to b, which has to happen before its memory is freed.
void ForgetBehaviour(Behaviour& b)
{
    RemoveFromUpdateList(b);
    if (A::StartQueued(b))
    {
        LifecycleState& s = State();
        // Either vector may hold the entry, depending on whether its batch has begun. Nulling
        // keeps the positions that RunStartPass is stepping through.
        std::replace(s.startQueue.begin(), s.startQueue.end(), &b, static_cast<Behaviour*>(nullptr));
        std::replace(s.startBatch.begin(), s.startBatch.end(), &b, static_cast<Behaviour*>(nullptr));
        A::StartQueued(b) = false;
    }
    if (A::HasRoutines(b))
        StopAllRoutines(b);
    CompactUpdateList();
}

void RunStartPass()
{
    LifecycleState& s = State();
    // Repeats until the queue stays empty, so a behaviour that goes live during a Start gets its
    // own Start in the same pass.
    while (!s.startQueue.empty())
    {
        // Leaves startQueue empty for new arrivals, so the batch does not grow while it is walked.
        std::swap(s.startBatch, s.startQueue);
        for (size_t i = 0; i < s.startBatch.size(); ++i)
        {
            Behaviour* b = s.startBatch[i];
            if (!b)
                continue;
            // Cleared before the checks, so a behaviour skipped for not being live can queue again
            // when it is next enabled.
            A::StartQueued(*b) = false;
            if (!A::Live(*b) || A::Started(*b))
                continue;
            A::Started(*b) = true;
            Guarded("Start", b, [&] { A::Start(*b); });
            // Start may have disabled the behaviour, or disabled and enabled it again, and then
            // Schedule has already given it a slot.
            if (A::Live(*b) && A::UpdateSlot(*b) < 0)
                AddToUpdateList(*b);
        }
        s.startBatch.clear();
    }
}

void RunUpdatePass()
{
    RunListPass("Update", [](Behaviour& b) { A::Update(b); });
}

void RunLateUpdatePass()
{
    RunListPass("LateUpdate", [](Behaviour& b) { A::LateUpdate(b); });
}

void QueueDestroy(GameObject& object)
{
    if (A::DestroyPending(object))
        return;
    // Takes effect at once for searches: GetComponent skips a pending component although it still
    // exists until the flush.
    A::DestroyPending(object) = true;
    State().pendingObjects.push_back(object.GetHandle());
}

void QueueDestroy(Component& component)
{
    if (A::DestroyPending(component))
        return;
    A::DestroyPending(component) = true;
    State().pendingComponents.push_back(component.GetHandle());
}

void DestroyNow(GameObject& root)
{
    std::vector<GameObject*> nodes;
    CollectSubtree(root, nodes);
    // Marks the subtree first, so that Destroy calls from the callbacks below on these objects
    // queue nothing.
    for (GameObject* node : nodes)
        A::DestroyPending(*node) = true;
    // OnDisable of the whole subtree first, then OnDestroy, so that no OnDestroy meets a
    // sibling that still runs.
    ForEachBehaviour(nodes,
                     [](Behaviour& b)
                     {
                         A::Destroyed(b) = true;
                         RefreshBehaviour(b);
                     });
    ForEachBehaviour(nodes,
                     [](Behaviour& b)
                     {
                         if (A::Awoken(b))
                             Guarded("OnDestroy", &b, [&] { A::OnDestroy(b); });
                     });
    // The whole subtree is marked before any of it is freed, so handles between its members read
    // null in their destructors.
    for (GameObject* node : nodes)
    {
        A::MarkDead(*node);
        for (const auto& c : node->Components())
            A::MarkDead(*c);
    }
    std::unique_ptr<GameObject> owned = DetachFromOwner(root);
    // Frees the subtree, as each object owns its children and components.
    owned.reset();
    Transform::MarkChanged();
}

void FlushDestroys()
{
    LifecycleState& s = State();
    // OnDisable and OnDestroy may queue further destroys, so rounds go on until one finds nothing
    // to do.
    while (true)
    {
        bool any = false;
        if (!s.pendingComponents.empty())
        {
            any = true;
            std::vector<Handle<Component>> batch;
            // Swapped out so that callbacks add to an empty member list and not to the batch being
            // iterated.
            batch.swap(s.pendingComponents);
            for (const auto& handle : batch)
                if (Component* c = handle.Get())
                    DestroyComponentNow(*c);
        }
        if (!s.pendingObjects.empty())
        {
            any = true;
            std::vector<Handle<GameObject>> batch;
            batch.swap(s.pendingObjects);
            for (const auto& handle : batch)
                if (GameObject* o = handle.Get())
                    DestroyNow(*o);
        }
        if (FinishUnloads())
            any = true;
        if (!any)
            break;
    }
}

void CollectLiveBehaviours(std::vector<Behaviour*>& out)
{
    for (GameObject* root : AllRootObjects())
        CollectLive(*root, out);
}

// Only forgets the lists: no callback runs and no object is freed.
void ResetLifecycle()
{
    LifecycleState& s = State();
    s.updateList.clear();
    s.holes = 0;
    s.iterating = 0;
    s.startQueue.clear();
    s.startBatch.clear();
    s.pendingObjects.clear();
    s.pendingComponents.clear();
}
} // namespace Engine::Detail
