#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <cstdint>
#include <memory>

namespace Engine
{
class Button;
class ScrollRect;
class Text;
} // namespace Engine

class LevelQuitData;
class QuitContentMono;

// The warning before a restart or a quit throws something away: the common panel (stars and
// hunt items of this level) and the win-streak panel, on a horizontal pager. The confirm button
// pages through the panels and confirms on the last one.
class LevelQuitView : public VornFramework::UIModule::ViewBase
{
public:
    static constexpr float PageTime = 0.5f;

    std::string ViewName() const override { return "level_quit"; }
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
    void Back() override { OnContinueClick(); }

    void OnContinueClick();
    void OnRestartAndQuitClick();

    int32_t ShowIndex() const { return _showIndex; }
    int32_t TotalCount() const { return _totalCount; }

    Engine::Handle<Engine::ScrollRect> _scroll;
    Engine::Handle<Engine::Text> _txtRestartAndQuit;
    Engine::Handle<Engine::Button> _btnRestartAndQuit;
    Engine::Handle<Engine::Button> _btnContinue;
    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<QuitContentMono> _quitCommon;
    Engine::Handle<QuitContentMono> _quitLevelRush;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;

private:
    std::shared_ptr<LevelQuitData> _viewData;
    int32_t _showIndex = 0;
    int32_t _totalCount = 0;
};
