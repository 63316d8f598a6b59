#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector3.h"

#include <string>

namespace Engine
{
class SkeletonAnimation;
}

namespace TileGamePlay
{
// The butterfly that leaves a removed pair of the Butterfly category (pool "SpecialTile"): it
// plays its animation in place, then circles away, and returns to its pool after 2.6 s.
class ButterFly : public Engine::Behaviour
{
public:
    static constexpr float ShowTime = 2.6f;

    std::string AnimName = "fly";
    Engine::Handle<Engine::SkeletonAnimation> SkeletonButterFly;
    float WaitFlyTime = 1.0f;
    float AngularSpeed = 100.0f;

    // ID: the removed pair's picture id (the skin); pos: a local position.
    void ShowButterFly(int32_t ID, Engine::Vector3 pos);
    void StartFly() { _isCanFly = true; }
    void DelayRecycleSelf();

    // The facing for an offset from the circle's centre (degrees about the screen axis).
    static float Facing(float dx, float dy, bool clockwise);
    static Engine::Vector3 CircleOffset(float bearing, float radius);

    static void Register();

protected:
    void Update() override;

private:
    void Place(Engine::Vector3 offset);

    Engine::Vector3 _rotatePos;
    float _radius = 0.0f;
    float _rotateAngle = 0.0f;
    bool _isClockwise = false;
    bool _isCanFly = false;
    float _age = 0.0f;
    bool _waiting = false;
};
} // namespace TileGamePlay
