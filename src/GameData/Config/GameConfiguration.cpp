/*
 * Lets a template override the built-in effect timings and curves. The registered reader goes
 * through the fields by name, and a missing or unusable one leaves the component's present value
 * alone.
 */
#include "GameData/Config/GameConfiguration.h"

#include "Engine/Core/ComponentRegistry.h"

#include <nlohmann/json.hpp>

namespace GameModules
{
namespace
{
void ReadCurve(const nlohmann::json& fields, const char* key, Engine::AnimationCurve& curve)
{
    if (auto it = fields.find(key); it != fields.end())
    {
        // Parsed into a temporary, so a curve that fails to parse cannot leave the target half
        // changed.
        Engine::AnimationCurve read;
        if (Engine::AnimationCurve::FromJson(*it, read))
            curve = read;
    }
}

void ReadTime(const nlohmann::json& fields, const char* key, float& time)
{
    // Zero is accepted: 0 or 0.3 replaces the time, while -1 or the text "0.3" keeps the old one.
    if (auto it = fields.find(key); it != fields.end() && it->is_number() && it->get<float>() >= 0.0f)
        time = it->get<float>();
}

void ReadFields(GameConfiguration& config, const nlohmann::json& fields)
{
    ReadCurve(fields, "RocketMoveCurve", config.RocketMoveCurve);
    ReadCurve(fields, "StarFlyCurve", config.StarFlyCurve);
    ReadTime(fields, "StarFlyTime", config.StarFlyTime);
    ReadTime(fields, "StarDelayRandomTime", config.StarDelayRandomTime);
    ReadTime(fields, "LineFadeTime", config.LineFadeTime);
    ReadCurve(fields, "StarDelayCurve", config.StarDelayCurve);
    ReadTime(fields, "CollectEffectDelayTime", config.CollectEffectDelayTime);
}
} // namespace

void RegisterGameConfigurationComponent()
{
    Engine::ComponentRegistry::Register<GameConfiguration>("GameConfiguration", &ReadFields);
}
} // namespace GameModules
