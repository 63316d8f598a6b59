#pragma once

namespace Engine
{
class RectTransform;
class UIBehaviour;

// Runs the layout of every active layout group and size fitter once a frame, before drawing:
// shallower objects first, on each object the fitter before the group, so sizes settle from
// the outside in. Values are written only when they change.
class LayoutRebuilder
{
public:
    // Hooks the pass into the frame loop (PreRender). Call again after Application::Reset.
    static void Install();
    static void RebuildAll();
    // Lays out one subtree now (after adding children, before reading their places).
    static void ForceRebuildLayoutImmediate(RectTransform* root);

    // Layout components report themselves while they are enabled.
    static void Add(UIBehaviour* component);
    static void Remove(UIBehaviour* component);
};
} // namespace Engine
