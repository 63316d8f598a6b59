#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "GameData/Reward/RewardItem.h"

#include <functional>
#include <vector>

class ItemView;

namespace Engine
{
class GameObject;
}

// The reward bubble of a streak chest or a gift bag: pops up showing the rewards, shrinks away
// after two seconds.
class PopReward : public Engine::Behaviour
{
public:
    static constexpr const char* PoolName = "PopReward";
    static constexpr const char* TemplateName = "PopRewards";
    static constexpr float ShowTime = 2.0f;
    static constexpr float HideTime = 0.3f;

    // A bubble from the shared pool under parent; null (logged) when there is none.
    static PopReward* Take(Engine::GameObject* parent);
    // Back to the pool.
    void Release();

    // Hidden at the origin, one slot per reward, the rest hidden.
    void InitReward(const std::vector<RewardItem>& rewards);
    // Shown at full size; after ShowTime it shrinks away, then callback.
    void Show(std::function<void()> callback);

    std::vector<Engine::Handle<ItemView>> Rewards;
};
