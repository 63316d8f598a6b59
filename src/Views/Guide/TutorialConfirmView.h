#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <functional>
#include <string>

namespace Engine
{
class Button;
class Text;
} // namespace Engine

// A tutorial message with an OK button; the caller hears when it closes.
class TutorialConfirmView : public VornFramework::UIModule::ViewBase
{
public:
    // closeCallBack runs when the message closes, or at once when it cannot be shown, so a
    // tutorial waiting for it goes on.
    static void Show(const std::string& tip, std::function<void()> closeCallBack);
    static void Hide();

    std::string ViewName() const override { return {}; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::TutorialLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::MoveFade;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::None;
    }
    bool DontDestroy() const override { return false; }

    Engine::Handle<Engine::Text> _txtTutorialTip;
    Engine::Handle<Engine::Button> _btnOk;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override {}
};
