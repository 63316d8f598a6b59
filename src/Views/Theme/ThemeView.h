#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"

namespace Engine
{
class Button;
}

namespace VornFramework
{
class CoinLabel;
}

class ThemeFragment;

// The stand-alone theme list opened from the pause dialog: the same list as the home screen's
// theme tab, with the coins and a back button.
class ThemeView : public VornFramework::UIModule::ViewBase
{
public:
    std::string ViewName() const override { return "theme"; }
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
    bool DontDestroy() const override { return true; }

    Engine::Handle<Engine::Button> _btnBack;
    Engine::Handle<VornFramework::CoinLabel> _coinLabel;
    Engine::Handle<ThemeFragment> _themeFragment;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;
};
