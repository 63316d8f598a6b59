#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"
#include "TileGamePlay/EMatchRemoveEffect.h"
#include "TileGamePlay/Vector2Int.h"

#include <array>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Engine
{
class GameObject;
class RectTransform;
class TemplateContext;
class UIParticle;
} // namespace Engine

namespace TileGamePlay
{
class BlockInstance;
class BoardDrawing;
class TileInstance;

// The effects drawn over the board: the numbered legs, lines and flying stars of a match (the path
// TileMatchHelper recorded last), the lines and stars of a rocket hit, the bursts of a removed
// pair, the butterflies and the flight of a rocket pair. Every piece comes from its pool and goes
// back to it when its effect ends.
class MatchEffects : public Engine::Behaviour
{
public:
    Engine::Handle<BoardDrawing> _board;
    std::array<Engine::Handle<Engine::UIParticle>, 2> _matchEffects;
    std::array<Engine::Handle<Engine::UIParticle>, 2> _rocketMatchEffects;

    // Where stars fly to (the star counter's world position).
    Engine::Vector3 StarTarget;
    // A star landed with its stars; the rocket-hit stars have landed.
    std::function<void(int32_t addNum)> OnStarArrive;
    std::function<void()> OnRocketStarsArrive;
    std::function<void(std::string_view clip)> PlaySound;

    void PlayMatchEffect(double starMul);
    void PlayRocketLineEffect();
    void PlayRocketHitStars(const TileInstance& target1, const TileInstance& target2);
    void ShowRemoveEffect(const BlockInstance& cell1, const BlockInstance& cell2, EMatchRemoveEffect effect);
    void ShowButterfly(int32_t tileID, const BlockInstance& cell);
    void FireRockets(const BlockInstance& from1, const BlockInstance& from2, const TileInstance& target1,
                     const TileInstance& target2, Engine::Vector2 rocketSize);
    // Every effect piece still out goes back to its pool.
    void Clear();
    // A line item from the pool, placed along the straight leg between two cells; null when the
    // pool has none.
    Engine::GameObject* SpawnLine(std::string_view poolName, std::string_view itemName, Vector2Int from,
                                  Vector2Int to, bool shown);

    static void Register();

private:
    static void ReadFields(MatchEffects& effects, const nlohmann::json& json,
                           const Engine::TemplateContext& context);
    void DrawLines(bool fade, float time);
    Engine::GameObject* Layer() const;

    int32_t _rocketsLanded = 0;
};
} // namespace TileGamePlay
