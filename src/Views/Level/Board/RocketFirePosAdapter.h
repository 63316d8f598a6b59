#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"

#include <optional>

namespace Engine
{
class RectTransform;
class UIParticle;
} // namespace Engine

namespace TileGamePlay
{
// Scales and places a rocket tile's fire effect for the tile width it is drawn at: the effect was
// laid out for a tile desing_width wide.
class RocketFirePosAdapter : public Engine::Behaviour
{
public:
    float desing_width = 110.5258f;
    Engine::Vector2 design_pos{-31.0f, -43.0f};
    Engine::Handle<Engine::UIParticle> uiParticle;
    Engine::Handle<Engine::RectTransform> parentRect;
    Engine::Handle<Engine::RectTransform> selfRect;

    void UpdatePos();
    // The particle scale as first read: repeated updates never compound.
    float GetInitScale();

    static void Register();

private:
    std::optional<float> _initScale;
};
} // namespace TileGamePlay
