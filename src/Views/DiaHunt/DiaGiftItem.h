#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "GameData/Reward/RewardItem.h"

#include <memory>
#include <vector>

class PopReward;

namespace Engine
{
class Button;
class Image;
class RectTransform;
class Sprite;
} // namespace Engine

// One gift bag of the hunt popup, at its threshold along the slider; a tap shows its rewards.
class DiaGiftItem : public Engine::Behaviour
{
public:
    // Takes the row's rewards; closedBag (when given) replaces the template's open bag picture.
    void Init(const std::vector<RewardItem>& rewards, std::shared_ptr<Engine::Sprite> closedBag);
    void OnClick();

    Engine::Handle<Engine::Image> _imgBag;
    Engine::Handle<Engine::RectTransform> _rect;
    Engine::Handle<Engine::Button> _btn;
    Engine::Handle<PopReward> _popReward;

protected:
    void Awake() override;

private:
    std::shared_ptr<Engine::Sprite> _openBag;
};
