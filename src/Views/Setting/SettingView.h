#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <functional>
#include <string>

namespace Engine
{
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace VornFramework
{
class BtnToggle;
}

// The settings popup of the home screen: the music, sound, notification and vibration switches,
// the how-to-play guide, the contact mail, the privacy and terms pages, purchase restore where
// the platform needs it, the version and the player's user id. A quick run of taps on the
// version text turns developer mode on.
class SettingView : public VornFramework::UIModule::ViewBase
{
public:
    static constexpr const char* CheatOpenTip = "CheatModule is open";

    // Starts the developer tools once developer mode is on, and opens the contact mail; both
    // live above the views.
    static void SetDeveloperToolsStarter(std::function<void()> starter);
    static void SetContactMailSender(std::function<void()> sender);

    std::string ViewName() const override { return "setting"; }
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

    void OnHowToPlayBtnClick();
    void OnContactBtnClick();
    void OnVersionBtnClick();

    Engine::Handle<Engine::Button> _btnMask;
    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<VornFramework::BtnToggle> _toggleMusic;
    Engine::Handle<VornFramework::BtnToggle> _toggleSound;
    Engine::Handle<VornFramework::BtnToggle> _toggleNotification;
    Engine::Handle<VornFramework::BtnToggle> _toggleVibration;
    Engine::Handle<Engine::GameObject> _restoreGroup;
    Engine::Handle<Engine::Button> _btnRestore;
    Engine::Handle<Engine::Button> _btnHowToPlay;
    Engine::Handle<Engine::Button> _btnContact;
    Engine::Handle<Engine::Button> _btnPrivacy;
    Engine::Handle<Engine::Button> _btnTerms;
    Engine::Handle<Engine::Button> _btnVersion;
    Engine::Handle<Engine::Text> _txtVersion;
    Engine::Handle<Engine::Text> _txtUserId;

    // The developer-mode tap run.
    bool _enableCheatCounter = false;
    int _cheatClickCount = 0;
    int _cheatClickTotal = 10;
    float _cheatTimeCounter = 0.0f;
    float _cheatTimeDelta = 0.5f;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override {}
    void Update() override;

private:
    void RefreshSwitches();
    void OpenCheat();
};
