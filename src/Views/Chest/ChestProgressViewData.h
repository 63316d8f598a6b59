#pragma once

#include "VornFramework/UIModule/ViewData.h"

#include <cstdint>

// What the chest progress screen is shown with after a won level.
class ChestProgressViewData : public VornFramework::UIModule::ViewData
{
public:
    ChestProgressViewData(int32_t playLevel, int32_t starValue, int32_t addStarValue)
        : PlayLevel(playLevel), StarValue(starValue), AddStarValue(addStarValue)
    {
    }

    // The level just won.
    int32_t PlayLevel = 0;
    // The player's stars before this level's were credited.
    int32_t StarValue = 0;
    // The stars this level earned (doubled when the level-end ad was watched).
    int32_t AddStarValue = 0;
};
