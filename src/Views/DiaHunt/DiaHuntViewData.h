#pragma once

#include "Views/Level/DiaHuntEvent.h"
#include "VornFramework/UIModule/ViewData.h"

// The hunt type the popup tells about.
class DiaHuntViewData : public VornFramework::UIModule::ViewData
{
public:
    DiaHuntItemData ItemData;
};
