#pragma once

#include "Engine/UI/UIBehaviour.h"

namespace Engine
{
// Fades, disables and lets clicks through a whole subtree. Groups nest: alphas multiply, and a
// group that ignores its parents starts afresh.
class CanvasGroup final : public UIBehaviour
{
public:
    CanvasGroup() : UIBehaviour(EUIRole::CanvasGroup) {}

    float Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    // Off: selectables below do not react.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Off: graphics below are not hit by raycasts (clicks go through to what lies beneath).
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // Whether the groups on and above the object let it be interacted with / be hit.
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};
} // namespace Engine
