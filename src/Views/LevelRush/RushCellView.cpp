/*
 * Fills one cell of the streak track by giving its nodes consecutive levels and setting the slider
 * to the furthest node reached.
 */
#include "Views/LevelRush/RushCellView.h"

#include "Engine/UI/Slider.h"
#include "Views/Level/LevelRushEvent.h"
#include "Views/LevelRush/LevelRushNode.h"

void RushCellView::InitCellView(int32_t startLevel)
{
    _startLevel = startLevel;
    const int32_t rushLevel = LevelRushEvent::Current().RushLevel();
    Engine::Slider* slider = _slider.Get();
    const size_t last = _nodes.empty() ? 0 : _nodes.size() - 1;
    for (size_t i = 0; i < _nodes.size(); ++i)
    {
        const int32_t nodeLevel = startLevel + static_cast<int32_t>(i);
        if (LevelRushNode* node = _nodes[i].Get())
            node->InitRushNode(nodeLevel);
        // With nodes 3, 4 and 5, a streak of 4 ends on the second node's value, 2 gives 0, and 7
        // gives 1.
        if (slider == nullptr)
            continue;
        // Later nodes overwrite what earlier ones set.
        if (i == 0 && rushLevel < nodeLevel)
            slider->SetValueWithoutNotify(0.0f);
        else if (nodeLevel < rushLevel && i == last)
            slider->SetValueWithoutNotify(1.0f);
        else if (rushLevel >= nodeLevel && i < _nodeSliderValues.size())
            slider->SetValueWithoutNotify(_nodeSliderValues[i]);
    }
}
