/*
 * Declares a fixed popup whose content needs no view data, so its only behaviour is to close from
 * either of two buttons. It opens and closes without an effect on the popup layer.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"

namespace Engine
{
class Button;
}

// What the rocket tile does; the fourth level opens it when its board holds rockets.
class RocketGuideView : public VornFramework::UIModule::ViewBase
{
public:
    std::string ViewName() const override { return "rocket_guide"; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::PopLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::None;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::None;
    }
    // Not kept after closing, unlike the views that return true here.
    bool DontDestroy() const override { return false; }

    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<Engine::Button> _btnOk;

protected:
    void OnInitView() override;
    // The data is ignored, so opening the view without any is fine.
    void OnShow(VornFramework::UIModule::ViewDataPtr) override {}
    void OnClose() override {}
};
