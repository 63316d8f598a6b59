#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <functional>

namespace Engine
{
class Button;
}

namespace VornFramework
{
class BtnToggle;
}

// The pause popup of a running level (the level clock is already stopped): the sound, music and
// vibration switches, continue, restart and home (through the quit dialog when leaving would lose
// stars or a running streak), the board themes and the how-to-play guide.
class LevelPauseView : public VornFramework::UIModule::ViewBase
{
public:
    std::string ViewName() const override { return "level_pause"; }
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
    // The back key continues the level.
    void Back() override { OnContinueLevel(); }

    void UpdateValues();
    void OnContinueLevel();
    void OnRestartBtnClick();
    void OnHomeBtnClick();
    void OnThemeBtnClick();
    void OnPlayGuideBtnClick();

    Engine::Handle<VornFramework::BtnToggle> _soundToggle;
    Engine::Handle<VornFramework::BtnToggle> _musicToggle;
    Engine::Handle<VornFramework::BtnToggle> _vibrationToggle;
    Engine::Handle<Engine::Button> _btnContinue;
    Engine::Handle<Engine::Button> _btnRestart;
    Engine::Handle<Engine::Button> _btnHome;
    Engine::Handle<Engine::Button> _btnTheme;
    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<Engine::Button> _btnPlayGuide;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override {}

private:
    // Restart and home: at once, or through the quit dialog when leaving would lose something.
    void LeaveLevel(bool isQuit, std::function<void()> leave);
    // A popup over the level from this dialog; the level clock runs again when it closes (or at
    // once when it cannot be shown).
    void ShowOverLevel(const std::string& viewType, std::function<void()> onClosed);
};
