#pragma once

#include "VornFramework/UIModule/ViewBase.h"

// The home screen. The launch opens it by class for every player past level 1; what it shows
// comes with the home screen's own parts, and until its template exists the view manager logs
// that it cannot be loaded.
class MainView : public VornFramework::UIModule::ViewBase
{
protected:
    void OnInitView() override {}
    void OnShow(VornFramework::UIModule::ViewDataPtr) override {}
    void OnClose() override {}
};
