#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Render/Color.h"

#include <cstdint>

class PopReward;

namespace Engine
{
class Button;
class Image;
class Selectable;
class Text;
} // namespace Engine

// One streak level on the win-streak track: its number, lit once the streak reached it, and the
// chest of a rewarded level whose tap pops up the rewards.
class LevelRushNode : public Engine::Behaviour
{
public:
    void InitRushNode(int32_t nodeLevel);
    void OnChestClick();
    // Tweens the node picture's colour.
    void DOColor(Engine::Color color, float time);

    int32_t NodeLevel() const { return _nodeLevel; }
    bool IsLit() const { return _lit; }

    Engine::Handle<Engine::Image> _imgNode;
    Engine::Handle<Engine::Selectable> _chestSelectable;
    Engine::Handle<Engine::Button> _btnChest;
    Engine::Handle<Engine::Text> _txtLevel;
    // The pictures of a node reached and not yet reached.
    Engine::Color LitColor{1.0f, 0.78f, 0.2f, 1.0f};
    Engine::Color UnlitColor{0.62f, 0.62f, 0.68f, 1.0f};

protected:
    void Awake() override;

private:
    int32_t _nodeLevel = 0;
    bool _lit = false;
    Engine::Handle<PopReward> _popReward;
};
