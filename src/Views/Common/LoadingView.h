#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Tween/Tween.h"
#include "VornFramework/UIModule/ViewBase.h"

namespace VornFramework
{
class RotateSelf;
}

// A spinner that blocks the screen while a board theme is switched. CloseLoading acts half a
// second late; a ShowLoading in that time cancels the pending close: the newest request wins.
class LoadingView : public VornFramework::UIModule::ViewBase
{
public:
    static constexpr float CloseDelay = 0.5f;

    static void ShowLoading();
    static void CloseLoading();

    std::string ViewName() const override { return {}; }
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

    Engine::Handle<VornFramework::RotateSelf> _rotate;

protected:
    void OnInitView() override { SetSpinner(false); }
    void OnShow(VornFramework::UIModule::ViewDataPtr) override { SetSpinner(true); }
    void OnClose() override { SetSpinner(false); }

private:
    void SetSpinner(bool on);
    static void CancelPendingClose();

    static inline Engine::TweenPtr _wait;
};
