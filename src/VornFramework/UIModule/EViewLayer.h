#pragma once

#include <cstdint>

namespace VornFramework::UIModule
{
// The display layers, back to front. Each has a root under the view root; the roots' order
// under the canvas is the drawing order, and within a layer the view shown last is on top.
enum class EViewLayer : uint8_t
{
    BackgroundLayer = 0,
    FixedLayer = 1,
    LevelLayer = 2,
    PopLayer = 3,
    TransitionLayer = 4,
    TutorialLayer = 5,
    TipLayer = 6,
    // Pre-instantiated views not yet used; its root is inactive, so they neither draw nor wake.
    CacheLayer = 7,
};

inline constexpr int kViewLayerCount = 8;

// The name of the layer's root object in the view root template.
const char* ViewLayerRootName(EViewLayer layer);
} // namespace VornFramework::UIModule
