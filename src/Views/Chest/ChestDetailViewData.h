#pragma once

#include "GameServices/AppAnalyticsEnums.h"
#include "VornFramework/UIModule/ViewData.h"

#include <cstdint>

using VornFramework::EChestType;

// A chest's detail popup: which chest and its bar.
class ChestDetailViewData : public VornFramework::UIModule::ViewData
{
public:
    EChestType ChestType = EChestType::star;
    int32_t SliderValue = 0;
    int32_t SliderTotalValue = 0;
};
