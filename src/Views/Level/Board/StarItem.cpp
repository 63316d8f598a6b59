/*
 * Animates a pooled star from where it stands to a target and reports its count on landing.
 * Fly2Target starts the pop-in and the delayed move together, and the end of the move releases the
 * object and then calls the callback. ReturnToPool is the early way out. Both ways ask the pool
 * whether the object is still spawned, so neither releases one that is already back.
 */
#include "Views/Level/Board/StarItem.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

namespace TileGamePlay
{
void StarItem::Fly2Target(Engine::Vector3 target, float startTime, float showTime, float flyTime,
                          const Engine::AnimationCurve& flyCurve, std::function<void(int32_t)> callback,
                          int32_t addNum)
{
    Engine::Transform* transform = GetTransform();
    Engine::Image* image = imgStar.Get();
    // The object is reused, so tweens left from an earlier flight must not go on changing its
    // scale or position.
    Engine::Tweens::Kill(transform);
    transform->SetLocalScale(Engine::Vector3::Zero());
    if (image)
    {
        Engine::Tweens::Kill(image);
        image->SetColor(image->GetColor().WithAlpha(0.0f));
        Engine::Tweens::Fade(image, 1.0f, showTime);
    }
    Engine::Tweens::Scale(transform, 1.0f, showTime);
    auto flight = Engine::Tweens::Move(transform, target, flyTime);
    flight->SetEase(flyCurve);
    // The move waits for the pop-in: startTime 0.2 and showTime 0.3 start it after 0.5. The pop-in
    // itself begins at once, whatever startTime is.
    flight->SetDelay(showTime + startTime);
    flight->OnComplete(
        [self = GetHandle<StarItem>(), callback = std::move(callback), addNum]
        {
            // A star handed back early (a restart, a new level) brings nothing to the new count.
            StarItem* star = self.Get();
            Engine::ObjectPool* pool = Engine::ObjectPool::Find(GameDefine::Pool_Star);
            // Stored before the release, because the callback below still depends on the answer
            // once the star has gone back.
            const bool live = star && pool && pool->IsSpawned(star->GetGameObject());
            if (live)
                pool->Release(star->GetGameObject());
            if (live && callback)
                callback(addNum);
        });
}

void StarItem::ReturnToPool()
{
    if (Engine::ObjectPool* pool = Engine::ObjectPool::Find(GameDefine::Pool_Star);
        pool && pool->IsSpawned(GetGameObject()))
        pool->Release(GetGameObject());
}

void StarItem::Register()
{
    Engine::ComponentRegistry::Register<StarItem>(
        "StarItem",
        [](StarItem& star, const nlohmann::json& json, const Engine::TemplateContext& context)
        {
            VornFramework::Detail::ReadRef(json, "rectStar", context, star.rectStar);
            VornFramework::Detail::ReadRef(json, "imgStar", context, star.imgStar);
        });
}
} // namespace TileGamePlay
