/*
 * Builds the tween sequence of a flying star: a sampled curve, a spin and an optional scaling that
 * share one start and one duration. The star must not be null, and the curve starts at its
 * position at the time of the call.
 */
#include "Views/Level/StarFlight.h"

#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "VornFramework/Curve/CurveUtil.h"

Engine::SequencePtr StarFlight::Fly(Engine::Transform* star, Engine::Vector3 controlPos,
                                    Engine::Vector3 targetPos, float duration, std::optional<float> endScale)
{
    const std::vector<Engine::Vector3> points =
        VornFramework::CurveUtil::GetBezierPoints({star->Position(), controlPos, targetPos}, PathPoints);
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    // The easing applies to the path alone.
    sequence->Append(Engine::Tweens::Path(star, points, duration, Engine::EPathType::CatmullRom, PathPoints)
                         ->SetEase(Engine::EEase::InSine));
    sequence->Insert(0.0f, Engine::Tweens::LocalRotate(star, star->LocalRotation() + 720.0f, duration));
    if (endScale)
        sequence->Insert(0.0f, Engine::Tweens::Scale(star, *endScale, duration));
    return sequence;
}
