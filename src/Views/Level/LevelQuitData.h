#pragma once

#include "VornFramework/UIModule/ViewData.h"

#include <functional>
#include <vector>

// What the quit dialog is shown with: the actions of leaving (run in order on confirm), whether it
// asks about quitting (else restarting), and what resumes the level when the player stays.
class LevelQuitData : public VornFramework::UIModule::ViewData
{
public:
    std::vector<std::function<void()>> QuitActions;
    bool IsQuit = true;
    std::function<void()> ContinueAction;
};
