/*
 * Runs a pooled reward bubble through its cycle: Take fetches it, InitReward fills its slots while
 * it is scaled to nothing, Show displays it and shrinks it away, and Release returns it. The pool
 * is found by name and created on first use, so callers share one without holding on to it.
 */
#include "Views/LevelRush/PopReward.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Transform.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Views/Reward/ItemView.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"

namespace
{
// Few rewards show larger.
float ItemScale(size_t count)
{
    if (count < 3)
        return 1.3f;
    return count == 3 ? 1.1f : 1.0f;
}

Engine::ObjectPool* Pool(Engine::GameObject* parent)
{
    if (Engine::ObjectPool* pool = Engine::ObjectPool::Find(PopReward::PoolName))
        return pool;
    // The template is loaded before the pool is created, so a failed load leaves no empty pool
    // behind and the next call tries again.
    auto bubble = Engine::ObjectTemplate::Load(PopReward::TemplateName);
    if (!bubble)
    {
        Vorn::Log::E("PopReward", "the reward bubble template {0} did not load", PopReward::TemplateName);
        return nullptr;
    }
    // The pool is attached to the topmost ancestor and not to parent itself, since it serves later
    // callers with other parents too.
    Engine::GameObject* root = parent;
    while (root && root->Parent())
        root = root->Parent();
    Engine::ObjectPool* pool = Engine::ObjectPool::Create(PopReward::PoolName, root);
    pool->AddItem(PopReward::TemplateName, std::move(bubble));
    return pool;
}
} // namespace

PopReward* PopReward::Take(Engine::GameObject* parent)
{
    Engine::ObjectPool* pool = Pool(parent);
    Engine::GameObject* object = pool ? pool->Get(TemplateName, parent) : nullptr;
    PopReward* bubble = object ? object->GetComponent<PopReward>() : nullptr;
    if (object && !bubble)
    {
        Vorn::Log::E("PopReward", "{0} has no reward bubble on it", TemplateName);
        // Given back at once, because the caller receives null and could not release the object
        // itself.
        pool->Release(object);
    }
    return bubble;
}

void PopReward::Release()
{
    // Looks the pool up without creating one, and the spawned test makes a second Release do
    // nothing.
    if (Engine::ObjectPool* pool = Engine::ObjectPool::Find(PoolName);
        pool && pool->IsSpawned(GetGameObject()))
        pool->Release(GetGameObject());
}

void PopReward::InitReward(const std::vector<RewardItem>& rewards)
{
    Engine::Transform* self = GetTransform();
    // A reused bubble may still have the delayed shrink of an earlier Show running, which would
    // otherwise change the scale set here.
    Engine::Tweens::Kill(self);
    self->SetLocalPosition(Engine::Vector3::Zero());
    self->SetLocalScale(Engine::Vector3(0.0f, 0.0f, 1.0f));
    const float scale = ItemScale(rewards.size());
    // Loops over the slots and not the rewards, so rewards beyond the number of slots are not
    // displayed.
    for (size_t i = 0; i < Rewards.size(); ++i)
    {
        ItemView* slot = Rewards[i].Get();
        if (slot == nullptr)
            continue;
        const bool used = i < rewards.size();
        VornFramework::EngineExtensions::UpdateActive(slot, used);
        if (!used)
            continue;
        slot->GetTransform()->SetLocalScale(Engine::Vector3(scale, scale, 1.0f));
        slot->Init(rewards[i], true);
        if (Engine::Image* picture = slot->ImgReward.Get())
            picture->SetPreserveAspect(rewards[i].id != GameDefine::ItemCoin);
    }
}

void PopReward::Show(std::function<void()> callback)
{
    Engine::Transform* self = GetTransform();
    Engine::Tweens::Kill(self);
    self->SetLocalPosition(Engine::Vector3::Zero());
    self->SetLocalScale(Engine::Vector3::One());
    // The shrink starts after 2.0 seconds and lasts 0.3, so the callback comes about 2.3 seconds
    // after Show.
    auto shrink = Engine::Tweens::Scale(self, Engine::Vector3(0.0f, 0.0f, 1.0f), HideTime);
    shrink->SetDelay(ShowTime);
    shrink->OnComplete(
        [callback = std::move(callback)]
        {
            if (callback)
                VornFramework::Detail::GuardedCall("PopReward hidden", callback);
        });
}
