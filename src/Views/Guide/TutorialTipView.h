/*
 * Declares the tip overlay as a view on the tutorial layer, with static calls that open and close
 * it through the view manager and overrides that tell the manager how to treat it.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <string>

namespace Engine
{
class Text;
}

// The text overlay of the tutorials, one at a time.
class TutorialTipView : public VornFramework::UIModule::ViewBase
{
public:
    // Closes a tip already shown, then shows this one.
    static void Show(const std::string& tip);
    static void Hide();

    std::string ViewName() const override { return {}; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::TutorialLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::Scale;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::None;
    }
    bool DontDestroy() const override { return true; }

    // ShowTutorialText checks this handle on each show, so an overlay without a text object opens
    // with nothing written.
    Engine::Handle<Engine::Text> _txtTutorialTip;

protected:
    void OnInitView() override {}
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override {}
};
