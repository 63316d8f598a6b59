#pragma once

#include "Engine/Tween/AnimationCurve.h"
#include "VornFramework/Singleton/MonoSingleton.h"

namespace GameModules
{
// Effect timings and curves of the board, tuned in the packaged template "GameConfiguration";
// without the template the built-in values below apply. Kept across scene loads.
class GameConfiguration : public VornFramework::MonoSingleton<GameConfiguration>
{
public:
    static VornFramework::MonoSingletonAttribute SingletonAttribute()
    {
        return {{VornFramework::EMonoSingletonType::LoadedFromResources,
                 VornFramework::EMonoSingletonType::CreateOnNewGameObject},
                false,
                "GameConfiguration"};
    }

    // Rocket flight easing.
    Engine::AnimationCurve RocketMoveCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Star flight after a match.
    Engine::AnimationCurve StarFlyCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float StarFlyTime = 0.5f;
    float StarDelayRandomTime = 0.1f;
    // Fade of a match line.
    float LineFadeTime = 0.2f;
    // Start delays of the stars along a path (0 .. 1 over the path).
    Engine::AnimationCurve StarDelayCurve = Engine::AnimationCurve::Linear(0, 0, 1, 0.3f);
    // Spacing of the star counter's collect effect.
    float CollectEffectDelayTime = 0.1f;
};

// The component type "GameConfiguration" for templates: curves as key lists, times in seconds.
void RegisterGameConfigurationComponent();
} // namespace GameModules
