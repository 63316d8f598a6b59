#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <cstdint>

namespace Engine
{
class RectTransform;
}

// The spinner over the screen while a purchase is with the store. The game service opens it when
// a purchase starts and closes it when the purchase ends; a store that never answers leaves it
// for at most kTimeoutSeconds of real time (the purchase may still end later, and is credited
// then). The back key is ignored.
class IAPLoadingView : public VornFramework::UIModule::ViewBase
{
public:
    static constexpr float kTimeoutSeconds = 60.0f;

    std::string ViewName() const override { return "iap_loading"; }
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
    void Back() override {}

    Engine::Handle<Engine::RectTransform> _transRotate;
    int32_t _rotateSpeed = 120;

protected:
    void OnInitView() override {}
    void OnShow(VornFramework::UIModule::ViewDataPtr) override { _shownFor = 0.0f; }
    void OnClose() override {}
    void Update() override;

private:
    float _shownFor = 0.0f;
};
