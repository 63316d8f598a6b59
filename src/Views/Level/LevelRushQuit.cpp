/*
 * Fills the win-streak panel and blinks what leaving would lose. RefreshCommonQuit works out the
 * first node's level, sets text, nodes and slider from it, then starts Blink, which uses the same
 * level. The sequence is kept in _blink so that the next refresh or OnDisable can kill it.
 */
#include "Views/Level/LevelRushQuit.h"

#include "Engine/Render/Color.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "GameData/ILUtil.h"
#include "Views/Level/LevelRushEvent.h"
#include "Views/LevelRush/LevelRushNode.h"

#include <algorithm>

namespace
{
constexpr Engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

Engine::Image* NodeImage(const Engine::Handle<LevelRushNode>& node)
{
    LevelRushNode* n = node.Get();
    return n ? n->_imgNode.Get() : nullptr;
}

// Red and back to white over two blink times, from `at` in the sequence.
void AddBlink(const Engine::SequencePtr& sequence, Engine::Image* image, float at)
{
    if (image == nullptr)
        return;
    // With BlinkTime 0.3 and a start at 0, red is reached at 0.3 and white again at 0.6.
    sequence->Insert(at, Engine::Tweens::ColorTo(image, Red, LevelRushQuit::BlinkTime));
    sequence->Insert(at + LevelRushQuit::BlinkTime,
                     Engine::Tweens::ColorTo(image, Engine::Color::White(), LevelRushQuit::BlinkTime));
}
} // namespace

void LevelRushQuit::RefreshCommonQuit(bool isQuit)
{
    if (Engine::Text* warn = TxtWarn.Get())
        warn->SetText(VornFramework::ILUtil::Translate(isQuit ? "level_rush_quit_warning"
                                                              : "level_rush_restart_warning"));
    LevelRushEvent& rush = LevelRushEvent::Current();
    const int32_t rushLevel = rush.RushLevel();
    // Keeps the shown pair inside the ladder: of 10 levels with 2 nodes, level 4 shows 4 and 5,
    // but level 10 is held to 10 - 2 + 1 = 9 and shows 9 and 10.
    _firstNodeLevel = std::min(rushLevel, rush.TotalLevel() - _showNodeNumber + 1);
    // A blink killed midway can leave the fill tinted.
    if (Engine::Image* fill = _imgFill.Get())
        fill->SetColor(Engine::Color::White());
    for (size_t i = 0; i < _nodes.size(); ++i)
        if (LevelRushNode* node = _nodes[i].Get())
            node->InitRushNode(_firstNodeLevel + static_cast<int32_t>(i));
    if (Engine::Slider* slider = _slider.Get())
    {
        float value = 0.0f;
        // The bar stays empty while the streak stands on the first node. With nodes 9 and 10
        // shown, level 10 gives 0.7 and anything higher gives 1.0.
        if (_firstNodeLevel < rushLevel)
            value = rushLevel == _firstNodeLevel + 1 ? 0.7f : 1.0f;
        slider->SetValueWithoutNotify(value);
    }
    Blink(rushLevel);
}

void LevelRushQuit::Blink(int32_t rushLevel)
{
    if (_blink)
        _blink->Kill();
    _blink = Engine::Tweens::NewSequence();
    AddBlink(_blink, NodeImage(_nodes[0]), 0.0f);
    // The bar and the second node blink only once the streak has reached that node, which happens
    // when the pair is held back at the ladder's end.
    if (rushLevel >= _firstNodeLevel + 1)
    {
        AddBlink(_blink, _imgFill.Get(), 0.0f);
        AddBlink(_blink, NodeImage(_nodes[1]), 0.0f);
    }
    _blink->SetLoops(-1, Engine::ELoopType::Restart);
    Engine::Tweens::Bind(*_blink, this, "LevelRushQuit blink");
}

void LevelRushQuit::OnDisable()
{
    if (_blink)
        _blink->Kill();
    _blink.reset();
}
