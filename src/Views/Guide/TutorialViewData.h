#pragma once

#include "VornFramework/UIModule/ViewData.h"

#include <string>

// The text of the tutorial tip overlay.
class TutorialTipViewData : public VornFramework::UIModule::ViewData
{
public:
    explicit TutorialTipViewData(std::string tip) : Tip(std::move(tip)) {}
    std::string Tip;
};

// The text of the tutorial message with its OK button.
class TutorialConfirmViewData : public VornFramework::UIModule::ViewData
{
public:
    explicit TutorialConfirmViewData(std::string tip) : Tip(std::move(tip)) {}
    std::string Tip;
};
