#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <cstdint>
#include <vector>

class LevelRushNode;

namespace Engine
{
class Slider;
}

// One cell of the win-streak track: a run of consecutive streak nodes on a slider that fills up
// to the streak.
class RushCellView : public Engine::Behaviour
{
public:
    void InitCellView(int32_t startLevel);

    int32_t StartLevel() const { return _startLevel; }

    Engine::Handle<Engine::Slider> _slider;
    std::vector<Engine::Handle<LevelRushNode>> _nodes;
    // The slider value at which each node is reached.
    std::vector<float> _nodeSliderValues;

private:
    int32_t _startLevel = 0;
};
