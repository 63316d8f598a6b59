/*
 * Derives a scale from the ratio of a target rectangle's size to the object's own, at Start if a
 * target is already set and at once in SetTarget.
 */
#include "VornFramework/UI/UISpineRatioFitter.h"

#include "Engine/Core/RectTransform.h"

#include <algorithm>

namespace GameModules
{
void UISpineRatioFitter::Start()
{
    if (Target)
        Fit();
}

void UISpineRatioFitter::SetTarget(Engine::RectTransform* target, bool aspectRatio)
{
    Target = Engine::MakeHandle(target);
    IsAspectRatio = aspectRatio;
    Fit();
}

void UISpineRatioFitter::Fit()
{
    if (!_rectSelf)
        _rectSelf = Engine::MakeHandle(GetRectTransform());
    Engine::RectTransform* target = Target.Get();
    Engine::RectTransform* self = _rectSelf.Get();
    if (target == nullptr || self == nullptr)
        return;
    const Engine::Vector2 own = self->Size();
    // An object of no size has nothing to scale.
    if (!(own.x > 0.0f) || !(own.y > 0.0f))
        return;
    float sx = target->Size().x / own.x;
    float sy = target->Size().y / own.y;
    // An object of 200 by 400 and a target of 300 by 400 give factors 1.5 and 1; the uniform case
    // takes 1 for both, so neither side exceeds the target.
    if (IsAspectRatio)
        sx = sy = std::min(sx, sy);
    self->SetLocalScale({sx, sy, 1.0f});
}
} // namespace GameModules
