#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Tween/Sequence.h"
#include "Views/Level/QuitContentMono.h"

#include <array>
#include <cstdint>

class LevelRushNode;

namespace Engine
{
class Image;
class Slider;
class Text;
} // namespace Engine

// The win-streak warning of the quit dialog: the streak's node and the next one, blinking red,
// since leaving now breaks the streak.
class LevelRushQuit : public QuitContentMono
{
public:
    static constexpr float BlinkTime = 0.3f;

    void RefreshCommonQuit(bool isQuit) override;
    // The first of the two nodes shown.
    int32_t FirstNodeLevel() const { return _firstNodeLevel; }

    int32_t _showNodeNumber = 2;
    Engine::Handle<Engine::Text> TxtWarn;
    Engine::Handle<Engine::Slider> _slider;
    Engine::Handle<Engine::Image> _imgFill;
    std::array<Engine::Handle<LevelRushNode>, 2> _nodes;

protected:
    void OnDisable() override;

private:
    void Blink(int32_t rushLevel);

    int32_t _firstNodeLevel = 0;
    Engine::SequencePtr _blink;
};
