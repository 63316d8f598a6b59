#include "Engine/UI/Layout/LayoutRebuilder.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/FrameHookSlot.h"
#include "Engine/UI/Layout/ContentSizeFitter.h"
#include "Engine/UI/Layout/LayoutGroup.h"

#include <algorithm>
#include <vector>

namespace Engine
{
namespace
{
std::vector<UIBehaviour*>& Registered()
{
    static std::vector<UIBehaviour*> components;
    return components;
}

int Depth(const GameObject* object)
{
    int depth = 0;
    for (const GameObject* o = object->Parent(); o != nullptr; o = o->Parent())
    {
        ++depth;
    }
    return depth;
}

bool IsBelow(const GameObject* object, const GameObject* root)
{
    for (const GameObject* o = object; o != nullptr; o = o->Parent())
    {
        if (o == root)
        {
            return true;
        }
    }
    return false;
}

void Run(const GameObject* root)
{
    struct Entry
    {
        int depth;
        int order; // the fitter sizes the object before its own group places the children
        UIBehaviour* component;
    };
    std::vector<Entry> entries;
    for (UIBehaviour* c : Registered())
    {
        if (c->IsActiveAndEnabled() && !c->IsDestroyPending() &&
            (root == nullptr || IsBelow(c->GetGameObject(), root)))
        {
            entries.push_back(
                {Depth(c->GetGameObject()), dynamic_cast<ContentSizeFitter*>(c) != nullptr ? 0 : 1, c});
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b)
                     { return a.depth != b.depth ? a.depth < b.depth : a.order < b.order; });
    for (const Entry& e : entries)
    {
        if (auto* fitter = dynamic_cast<ContentSizeFitter*>(e.component))
        {
            fitter->ApplyFit();
        }
        else if (auto* group = dynamic_cast<LayoutGroup*>(e.component))
        {
            group->ApplyLayout();
        }
    }
}
} // namespace

void LayoutRebuilder::Install()
{
    static FrameHookSlot slot;
    slot.Install(EFramePhase::PreRender, [] { RebuildAll(); });
}

void LayoutRebuilder::RebuildAll()
{
    if (!Registered().empty())
    {
        Run(nullptr);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root)
{
    if (root != nullptr)
    {
        Run(root->GetGameObject());
    }
}

void LayoutRebuilder::Add(UIBehaviour* component)
{
    if (std::find(Registered().begin(), Registered().end(), component) == Registered().end())
    {
        Registered().push_back(component);
    }
}

void LayoutRebuilder::Remove(UIBehaviour* component)
{
    std::erase(Registered(), component);
}
} // namespace Engine
