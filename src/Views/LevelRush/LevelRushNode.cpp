/*
 * Draws one level of the streak track from the current LevelRushEvent and opens a reward bubble
 * when its chest is tapped. Awake connects the tap, InitRushNode sets the level that the tap later
 * looks up, and the bubble is kept in a handle until it closes.
 */
#include "Views/LevelRush/LevelRushNode.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Views/Level/LevelRushEvent.h"
#include "Views/LevelRush/PopReward.h"
#include "VornFramework/Extensions/EngineExtensions.h"

#include <string>

using VornFramework::EngineExtensions;

void LevelRushNode::Awake()
{
    if (Engine::Button* chest = _btnChest.Get())
        chest->OnClick().AddListener([this] { OnChestClick(); });
}

void LevelRushNode::InitRushNode(int32_t nodeLevel)
{
    _nodeLevel = nodeLevel;
    LevelRushEvent& rush = LevelRushEvent::Current();
    // A track can have more nodes than the event has levels; with 10 levels, node 11 is hidden.
    if (nodeLevel > rush.TotalLevel())
    {
        EngineExtensions::UpdateActive(GetGameObject(), false);
        return;
    }
    EngineExtensions::UpdateActive(GetGameObject(), true);
    if (Engine::Text* text = _txtLevel.Get())
        text->SetText(std::to_string(nodeLevel));
    EngineExtensions::UpdateActive(_btnChest.Get(), rush.GetReward(nodeLevel).has_value());
    // The reached level itself counts: at streak 3, nodes 1 to 3 are lit and node 4 is not.
    _lit = rush.RushLevel() >= nodeLevel;
    if (Engine::Image* image = _imgNode.Get())
        image->SetColor(_lit ? LitColor : UnlitColor);
    EngineExtensions::UpdateInteractable(_chestSelectable.Get(), _lit);
}

void LevelRushNode::OnChestClick()
{
    const auto reward = LevelRushEvent::Current().GetReward(_nodeLevel);
    if (!reward)
        return;
    // A bubble still held from an earlier tap is filled and shown again instead of taking a second
    // one.
    PopReward* bubble = _popReward.Get();
    if (bubble == nullptr)
    {
        Engine::Button* chest = _btnChest.Get();
        bubble = PopReward::Take(chest ? chest->GetGameObject() : GetGameObject());
        if (bubble == nullptr)
            return;
        _popReward = bubble->GetHandle<PopReward>();
    }
    bubble->InitReward(reward->GetRewards());
    // The callback holds a handle, not this, because the node may be gone when it runs.
    bubble->Show(
        [self = GetHandle<LevelRushNode>()]
        {
            LevelRushNode* node = self.Get();
            if (node == nullptr)
                return;
            if (PopReward* shown = node->_popReward.Get())
                shown->Release();
            node->_popReward = {};
        });
}

void LevelRushNode::DOColor(Engine::Color color, float time)
{
    if (Engine::Image* image = _imgNode.Get())
        Engine::Tweens::ColorTo(image, color, time);
}
