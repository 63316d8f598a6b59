/*
 * Declares the chest popup as a view whose widget handles are wired in OnInitView and refilled on
 * each OnShow, with Update left only the deferred close. The handles may be empty, and the code
 * tests each before use. Two flags carry state between calls, and OnShow sets both anew.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <memory>
#include <string>

namespace Engine
{
class Button;
class Image;
class Sprite;
class Text;
} // namespace Engine

class ChestDetailViewData;

// The popup the home screen opens when a chest is tapped: that chest's bar, what it takes to
// open it, and Play.
class ChestDetailView : public VornFramework::UIModule::ViewBase
{
public:
    // Passed as the first argument of the level chest description, ahead of the remaining count.
    static constexpr const char* RemainColor = "#fed300";

    std::string ViewName() const override { return "chest_detail"; }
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

    void PlayBtnClick();
    void ShowStarChest() {}
    void ShowLevelChest() {}

    Engine::Handle<Engine::Text> _txtTitle;
    Engine::Handle<Engine::Button> _btnMask;
    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<Engine::Image> _imgChest;
    Engine::Handle<Engine::Image> _imgSliderFill;
    Engine::Handle<Engine::Text> _txtSlider;
    Engine::Handle<Engine::Text> _txtDesc;
    Engine::Handle<Engine::Text> _txtPlayBtn;
    Engine::Handle<Engine::Button> _btnPlay;
    // Used as the override picture for a level chest; a star chest gets a null override instead.
    std::shared_ptr<Engine::Sprite> _spriteChestLevel;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override {}
    void Update() override;

private:
    // Replaced on every show; null after a show whose data was missing or of another type.
    std::shared_ptr<ChestDetailViewData> _viewData;
    // Set by OnShow when there is no data, consumed by Update.
    bool _closeWhenShown = false;
    // Blocks a second Play within one showing.
    bool _starting = false;
};
