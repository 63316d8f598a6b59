/*
 * Defines a screen with no content of its own: it answers ViewBase's questions about layer,
 * animation and lifetime, and leaves the init, show and close steps empty.
 */
#pragma once

#include "VornFramework/UIModule/ViewBase.h"

// The empty screen behind a running level; the theme's background plays on it.
class LevelBackgroundView : public VornFramework::UIModule::ViewBase
{
public:
    std::string ViewName() const override { return {}; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::BackgroundLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::None;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::None;
    }
    bool DontDestroy() const override { return true; }

    static void Register();

protected:
    // Nothing is started here: LevelController::InitLevel plays the theme video from the callback
    // it hands to ShowView.
    void OnInitView() override {}
    void OnShow(VornFramework::UIModule::ViewDataPtr) override {}
    void OnClose() override {}
};
