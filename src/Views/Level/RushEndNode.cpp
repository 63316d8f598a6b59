/*
 * Sets and animates the fill images of one streak node. Init puts the node straight into its
 * resting look from two level numbers. FillEndNode and FillAll play the tweens that fill it
 * further, and each takes a callback for what follows. Every callback goes through GuardedCall,
 * and unset image handles are skipped.
 */
#include "Views/Level/RushEndNode.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Views/Level/LevelRushEvent.h"
#include "VornFramework/Extensions/EngineExtensions.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"

#include <string>

namespace
{
void SetFill(const Engine::Handle<Engine::Image>& image, float amount)
{
    if (Engine::Image* fill = image.Get())
        fill->SetFillAmount(amount);
}
} // namespace

void RushEndNode::Init(int32_t rushLevel, int32_t nodeLevel)
{
    _nodeLevel = nodeLevel;
    if (Engine::Text* text = _txtLevel.Get())
        text->SetText(std::to_string(nodeLevel));
    const bool reached = nodeLevel < rushLevel;
    // With rushLevel 3, node 1 gets a full bar, node 2, the last one reached, stops at
    // NodeEndValue (0.7), and node 3 stays empty.
    SetFill(_imgBarFill, nodeLevel < rushLevel - 1 ? 1.0f : (reached ? NodeEndValue : 0.0f));
    SetFill(_imgNodeFill, reached ? 1.0f : 0.0f);
    if (Engine::Selectable* chest = _chest.Get())
    {
        chest->SetInteractable(reached);
        // A level without a reward hides its chest, whether or not the node is reached.
        const bool hasChest = LevelRushEvent::Current().GetReward(nodeLevel).has_value();
        VornFramework::EngineExtensions::UpdateActive(chest, hasChest);
    }
}

void RushEndNode::FillEndNode(ChestCallBack callback)
{
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    if (Engine::Image* bar = _imgBarFill.Get())
    {
        sequence->Append(Engine::Tweens::FillAmount(bar, NodeStartValue, 0.1f));
        sequence->Append(Engine::Tweens::FillAmount(bar, NodeEndValue, 0.2f));
    }
    // The node starts filling at 0.1 s, as the bar passes NodeStartValue, and both end at 0.3 s.
    if (Engine::Image* node = _imgNodeFill.Get())
        sequence->Insert(0.1f, Engine::Tweens::FillAmount(node, 1.0f, 0.2f));
    // A handle, not this, is captured: if the node is gone by the end, the callback is dropped.
    auto self = GetHandle<RushEndNode>();
    sequence->OnComplete(
        [self, callback = std::move(callback)]
        {
            RushEndNode* node = self.Get();
            if (node && callback)
                VornFramework::Detail::GuardedCall("RushEndNode fill callback",
                                                   [&] { callback(node->_chest.Get()); });
        });
    Engine::Tweens::Bind(*sequence, this, "RushEndNode fill");
}

void RushEndNode::FillAll(std::function<void()> callback)
{
    Engine::Image* bar = _imgBarFill.Get();
    // Without a bar there is nothing to wait for, so the callback runs at once and the caller's
    // chain goes on.
    if (bar == nullptr)
    {
        if (callback)
            VornFramework::Detail::GuardedCall("RushEndNode fill callback", callback);
        return;
    }
    Engine::Tweens::FillAmount(bar, 1.0f, 0.1f)
        ->OnComplete(
            [callback = std::move(callback)]
            {
                if (callback)
                    VornFramework::Detail::GuardedCall("RushEndNode fill callback", callback);
            });
}
