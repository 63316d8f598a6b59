#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Tween/Tween.h"
#include "GameData/Reward/RewardItem.h"

#include <cstdint>

namespace Engine
{
class AspectRatioFitter;
class Image;
class RectTransform;
class Text;
} // namespace Engine

// A cell showing one reward item: its icon and its count ("x3", or the bare count). Used by the
// reward popups and the quit dialog; the reward popup takes its cells from the "Reward" pool.
class ItemView : public Engine::Behaviour
{
public:
    void Init(const RewardItem& reward, bool isNumberShowX);
    // Counts the number up from Num to mul x Num over duration, the text following as "x{n}".
    Engine::TweenPtr DoNumMul(int32_t mul, float duration);
    // A uniform scale tween of the count's text.
    Engine::TweenPtr ScaleText(float scale, float duration);

    int32_t ID = 0;
    int32_t Num = 0;
    // May be absent: the icon then takes its sprite's native size.
    Engine::Handle<Engine::AspectRatioFitter> IconRatioFitter;
    Engine::Handle<Engine::RectTransform> Rect;
    Engine::Handle<Engine::Image> ImgReward;
    Engine::Handle<Engine::Text> TxtNum;

private:
    void ShowNum(bool isNumberShowX);
};
