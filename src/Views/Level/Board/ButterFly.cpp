/*
 * Moves a pooled butterfly along a circle that passes through the spot where it stands.
 * ShowButterFly picks a random circle and a direction, and Update then does the timing: waiting,
 * flying from WaitFlyTime on, and recycling at ShowTime. Bearings are in degrees clockwise from
 * up, and CircleOffset turns a bearing into an offset from the centre.
 */
#include "Views/Level/Board/ButterFly.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Pool/ObjectPool.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace TileGamePlay
{
namespace
{
constexpr float Degrees = 180.0f / std::numbers::pi_v<float>;

// The angle in degrees between the up axis and (x, y).
float AngleFromUp(float x, float y)
{
    const float length = std::sqrt(x * x + y * y);
    if (length < 1e-15f)
        return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp.
    return std::acos(std::clamp(y / length, -1.0f, 1.0f)) * Degrees;
}

std::mt19937& EngineRandom()
{
    static std::mt19937 random{std::random_device{}()};
    return random;
}

int RandomRange(int lo, int hi)
{
    // Both ends are included: for 1 to 10 the remainder by 10 gives 0 to 9, and adding 1 gives 1
    // to 10.
    return lo + static_cast<int>(EngineRandom()() % static_cast<uint32_t>(hi - lo + 1));
}
} // namespace

Engine::Vector3 ButterFly::CircleOffset(float bearing, float radius)
{
    return {radius * std::sin(bearing / Degrees), radius * std::cos(bearing / Degrees), 0.0f};
}

// (dy, -dx) is the clockwise tangent of the circle. At the top, offset (0, r), it points right, so
// phi is 90 and the facing -90; flying the other way adds 180 and gives 90.
float ButterFly::Facing(float dx, float dy, bool clockwise)
{
    const float phi = AngleFromUp(dy, -dx);
    return (dy >= 0.0f ? -phi : phi) + (clockwise ? 0.0f : 180.0f);
}

void ButterFly::ShowButterFly(int32_t ID, Engine::Vector3 pos)
{
    _isCanFly = false;
    _age = 0.0f;
    // Set before the skeleton check, so that an item without one is still recycled by Update.
    _waiting = true;
    Engine::SkeletonAnimation* skeleton = SkeletonButterFly.Get();
    GetTransform()->SetLocalPosition(pos);
    _radius = static_cast<float>(Engine::Application::ScreenSize().x) * 0.5f;
    _isClockwise = RandomRange(1, 10) > 5;
    if (skeleton == nullptr)
        return;
    skeleton->SetInitialSkinName(std::to_string(ID));
    skeleton->Initialize();
    const Engine::Vector3 at = skeleton->GetTransform()->LocalPosition();
    const float a = static_cast<float>(RandomRange(0, 359));
    // The centre lies _radius away in a random direction, and the starting bearing is worked out
    // from it so that the flight begins without a jump. With a = 90 the centre is to the right and
    // the butterfly on its left, so _rotateAngle is 360 - 90 = 270.
    _rotatePos = at + CircleOffset(a, _radius);
    _rotatePos.z = at.z;
    const Engine::Vector3 fromCentre = at - _rotatePos;
    const float angle = AngleFromUp(fromCentre.x, fromCentre.y);
    _rotateAngle = fromCentre.x < 0.0f ? 360.0f - angle : angle;
    skeleton->GetTransform()->SetLocalRotation(Facing(fromCentre.x, fromCentre.y, _isClockwise));
    skeleton->SetAnimation(0, AnimName, false);
}

void ButterFly::Update()
{
    if (!_waiting)
        return;
    const float dt = Engine::Time::DeltaTime();
    _age += dt;
    if (!_isCanFly && _age >= WaitFlyTime)
        StartFly();
    if (_age >= ShowTime)
    {
        DelayRecycleSelf();
        return;
    }
    if (!_isCanFly)
        return;
    _rotateAngle += std::fmod(AngularSpeed * dt, 360.0f) * (_isClockwise ? 1.0f : -1.0f);
    Place(CircleOffset(_rotateAngle, _radius));
}

void ButterFly::Place(Engine::Vector3 offset)
{
    Engine::SkeletonAnimation* skeleton = SkeletonButterFly.Get();
    if (skeleton == nullptr)
        return;
    Engine::Vector3 position = _rotatePos + offset;
    position.z = _rotatePos.z;
    skeleton->GetTransform()->SetLocalPosition(position);
    skeleton->GetTransform()->SetLocalRotation(Facing(offset.x, offset.y, _isClockwise));
}

void ButterFly::DelayRecycleSelf()
{
    // Clearing _waiting stops Update from ageing and recycling the item again.
    _waiting = false;
    _isCanFly = false;
    if (Engine::SkeletonAnimation* skeleton = SkeletonButterFly.Get())
        skeleton->GetTransform()->SetLocalPosition(Engine::Vector3::Zero());
    if (Engine::ObjectPool* pool = Engine::ObjectPool::Find(GameDefine::Pool_SpecialTile);
        pool && pool->IsSpawned(GetGameObject()))
        pool->Release(GetGameObject());
}

void ButterFly::Register()
{
    Engine::ComponentRegistry::Register<ButterFly>(
        "ButterFly",
        [](ButterFly& butterfly, const nlohmann::json& json, const Engine::TemplateContext& context)
        {
            using VornFramework::Detail::ReadField;
            ReadField(json, "AnimName", butterfly.AnimName);
            ReadField(json, "WaitFlyTime", butterfly.WaitFlyTime);
            ReadField(json, "AngularSpeed", butterfly.AngularSpeed);
            VornFramework::Detail::ReadRef(json, "SkeletonButterFly", context, butterfly.SkeletonButterFly);
        });
}
} // namespace TileGamePlay
