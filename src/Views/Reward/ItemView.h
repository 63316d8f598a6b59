#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "GameData/Reward/RewardItem.h"

#include <cstdint>

namespace Engine
{
class Image;
class Text;
} // namespace Engine

// A cell showing one reward item: its icon and its count ("x3", or the bare count).
class ItemView : public Engine::Behaviour
{
public:
    void Init(const RewardItem& reward, bool isNumberShowX);

    int32_t ID = 0;
    int32_t Num = 0;
    Engine::Handle<Engine::Image> ImgReward;
    Engine::Handle<Engine::Text> TxtNum;
};
