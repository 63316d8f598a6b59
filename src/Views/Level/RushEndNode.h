#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <cstdint>
#include <functional>

namespace Engine
{
class Image;
class Selectable;
class Text;
} // namespace Engine

// One streak node of the level-end slider: the level it stands for, the bar that leads to it
// and its chest, filled as the streak reaches it.
class RushEndNode : public Engine::Behaviour
{
public:
    static constexpr float NodeStartValue = 0.25f;
    static constexpr float NodeEndValue = 0.7f;

    using ChestCallBack = std::function<void(Engine::Selectable* chest)>;

    // rushLevel: the streak after the win; nodeLevel: the level this node stands for.
    void Init(int32_t rushLevel, int32_t nodeLevel);
    // Fills the bar up to the node and the node itself, then hands its chest to callback.
    void FillEndNode(ChestCallBack callback);
    // Fills the bar to its end, then callback.
    void FillAll(std::function<void()> callback);

    int32_t NodeLevel() const { return _nodeLevel; }

    Engine::Handle<Engine::Image> _imgBarFill;
    Engine::Handle<Engine::Image> _imgNodeFill;
    Engine::Handle<Engine::Text> _txtLevel;
    Engine::Handle<Engine::Selectable> _chest;

private:
    int32_t _nodeLevel = 0;
};
