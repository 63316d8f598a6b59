#pragma once

#include "VornFramework/UIModule/ViewData.h"

#include <cstdint>

enum class EChestType
{
    star = 1,
    level = 2,
};

// A chest's detail popup: which chest and its bar.
class ChestDetailViewData : public VornFramework::UIModule::ViewData
{
public:
    EChestType ChestType = EChestType::star;
    int32_t SliderValue = 0;
    int32_t SliderTotalValue = 0;
};
