#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Tween/AnimationCurve.h"

#include <functional>

namespace Engine
{
class Image;
class RectTransform;
} // namespace Engine

namespace TileGamePlay
{
// One flying star of a match, from the pool "Star": it grows and fades in where it was placed,
// flies to the star counter and hands its stars over on arrival.
class StarItem : public Engine::Behaviour
{
public:
    Engine::Handle<Engine::RectTransform> rectStar;
    Engine::Handle<Engine::Image> imgStar;

    void Fly2Target(Engine::Vector3 target, float startTime, float showTime, float flyTime,
                    const Engine::AnimationCurve& flyCurve, std::function<void(int32_t)> callback,
                    int32_t addNum);
    void ReturnToPool();

    static void Register();
};
} // namespace TileGamePlay
