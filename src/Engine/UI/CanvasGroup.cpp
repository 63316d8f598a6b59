/*
 * Stores a clamped group alpha and answers whether an object may be interacted with or hit, by
 * testing the groups from that object upwards until one refuses or cuts off its parents.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/GameObject.h"

#include <algorithm>

namespace Engine
{
namespace
{
template <typename Test> bool GroupsAllow(const GameObject* object, Test test)
{
    for (const GameObject* o = object; o; o = o->Parent())
    {
        for (const auto& component : o->Components())
        {
            auto* ui = dynamic_cast<const UIBehaviour*>(component.get());
            if (!ui || ui->Role() != EUIRole::CanvasGroup || !ui->Enabled() || component->IsDestroyPending())
                continue;
            auto* group = static_cast<const CanvasGroup*>(ui);
            if (!test(*group))
                return false;
            // Tested only after the group's own answer, so a group that ignores its parents can
            // still refuse, but nothing above it can.
            if (group->IgnoreParentGroups())
                return true;
        }
    }
    return true;
}
} // namespace

void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject* object)
{
    return GroupsAllow(object, [](const CanvasGroup& g) { return g.Interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object)
{
    return GroupsAllow(object, [](const CanvasGroup& g) { return g.BlocksRaycasts(); });
}
} // namespace Engine
