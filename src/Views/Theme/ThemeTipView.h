#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"
#include "VornFramework/UIModule/ViewData.h"

namespace Engine
{
class Button;
class Image;
class Text;
class GameObject;
} // namespace Engine

class ThemeAsset;
class ThemeItemView;

class ThemeTipViewData : public VornFramework::UIModule::ViewData
{
public:
    ThemeAsset* themeAsset = nullptr;
    // The tile to refresh after an unlock.
    Engine::Handle<ThemeItemView> themeItemView;
};

// The unlock pop-up of a locked theme: a coin theme is bought, an ad theme is won by a rewarded
// ad, a level theme only says at which level it comes.
class ThemeTipView : public VornFramework::UIModule::ViewBase
{
public:
    std::string ViewName() const override { return "theme_tip"; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::PopLayer;
    }
    VornFramework::UIModule::EViewShow ViewShow() const override
    {
        return VornFramework::UIModule::EViewShow::MoveFade;
    }
    VornFramework::UIModule::EViewClose ViewClose() const override
    {
        return VornFramework::UIModule::EViewClose::MoveFade;
    }
    bool DontDestroy() const override { return true; }

    void OnUnlockClick();

    Engine::Handle<Engine::Button> _btnMask;
    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<Engine::Image> _imgTheme;
    Engine::Handle<Engine::Text> _txtDesc;
    Engine::Handle<Engine::Button> _btn;
    Engine::Handle<Engine::GameObject> _transBtnAD;
    Engine::Handle<Engine::Text> _txtCoin;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override {}

private:
    void UnlockWithCoins(ThemeAsset& theme);
    void UnlockWithAd(ThemeAsset& theme);
    void FinishUnlock(ThemeAsset& theme, const char* unlockType);

    std::shared_ptr<ThemeTipViewData> _viewData;
    // One unlock per showing: a second tap while the first is under way does nothing.
    bool _unlocking = false;
};
