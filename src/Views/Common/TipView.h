#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"
#include "VornFramework/UIModule/ViewData.h"

#include <string>

namespace Engine
{
class RectTransform;
class Text;
} // namespace Engine

class TipViewData : public VornFramework::UIModule::ViewData
{
public:
    explicit TipViewData(std::string tip) : Tip(std::move(tip)) {}
    std::string Tip;
};

// A short text that slides up and goes after a second and a half of active time; a new tip
// replaces the text and starts the slide and the count again.
class TipView : public VornFramework::UIModule::ViewBase
{
public:
    static constexpr float EndH = 200.0f;
    static constexpr float SlideTime = 0.5f;

    void HideTips() { CloseSelf(); }

    std::string ViewName() const override { return {}; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::TipLayer;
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

    Engine::Handle<Engine::Text> _txtContent;
    Engine::Handle<Engine::RectTransform> _rectPanel;

protected:
    void OnInitView() override {}
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override {}
    void Update() override;

private:
    float _counter = 0.0f;
    float _counterTime = 1.5f;
};

// The one way the game shows a toast.
class TipUtil
{
public:
    static void ShowTip(const std::string& text);
    // The level loader's toast points here.
    static void InstallHooks();
};
