#pragma once

#include "TileGamePlay/LevelData.h"
#include "VornFramework/UIModule/ViewData.h"

#include <functional>

// What the level screen is shown with: the level's record and what runs once its tile views exist.
class LevelViewData : public VornFramework::UIModule::ViewData
{
public:
    TileGamePlay::LevelData LevelData;
    std::function<void()> SuccessCallBack;
};
