#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"
#include "Views/Level/DiaHuntEvent.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Engine
{
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
class UIParticle;
} // namespace Engine

namespace VornFramework
{
class SpriteAspectRatioFitter;
}

// The progress of one hunt type towards its next threshold, on the home and level-end screens;
// at level end it counts the pairs found in with a flying "+n" badge.
class DiaHuntLabel : public Engine::Behaviour
{
public:
    static constexpr float BadgeMoveTime = 0.5f;
    static constexpr float BadgeShrinkTime = 0.3f;
    static constexpr float BadgeShrinkScale = 0.3f;

    // Once, when the screen is built: the icon opens the hunt popup, the label waits hidden.
    void InitDiaHuntLabel();
    // Shown for an entry of a running period below the top, else hidden.
    void ShowRefresh(const std::optional<DiaHuntItemData>& itemData);
    // Counts collectNum in with the badge animation, then callback.
    void Collect(int32_t collectNum, std::function<void()> callback);

    bool IsCanGetCurrentStageReward() const;
    std::optional<std::vector<RewardItem>> GetCurrentStageReward() const;
    // Where reward popups fly from.
    Engine::Vector3 GetTargetPos() const;
    void SetClickable(bool clickable);
    int32_t GetCurrentHuntNum() const { return _currentNum; }
    int32_t GetNextHuntNum() const { return _nextRewardNum; }
    const std::optional<DiaHuntItemData>& GetDiaHuntItemData() const { return _huntItemData; }
    bool IsShown() const;

    float CollectAnimDelayTime = 0.5f;
    Engine::Handle<Engine::Text> _txtProgress;
    Engine::Handle<Engine::Image> _imgProgress;
    Engine::Handle<VornFramework::SpriteAspectRatioFitter> _iconAspect;
    Engine::Handle<Engine::RectTransform> _rectAdd;
    Engine::Handle<VornFramework::SpriteAspectRatioFitter> _addIconAspect;
    Engine::Handle<Engine::Text> _txtAdd;
    Engine::Handle<Engine::UIParticle> _particle;
    Engine::Handle<Engine::Transform> _transReward;
    Engine::Handle<Engine::Button> _btnIcon;

private:
    void OnIconClick();
    void WriteProgress();

    std::optional<DiaHuntItemData> _huntItemData;
    int32_t _currentNum = 0;
    int32_t _nextRewardNum = 0;
    Engine::Vector2 _rectAddInitPos;
    bool _clickable = true;
};
