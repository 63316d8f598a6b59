#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <functional>
#include <string>

namespace Engine
{
class SkeletonAnimation;
}

// The curtain over every level change: it closes ("close"), runs the closed action (the new
// level's set-up), and opens ("open") when asked, then slides the level screen in. Each action
// runs once for the transition it was set for.
class CurtainView : public VornFramework::UIModule::ViewBase
{
public:
    static constexpr const char* CurtainCloseAnimName = "close";
    static constexpr const char* CurtainOpenAnimName = "open";
    // The size the curtain is drawn for.
    static constexpr Engine::Vector2 DesignSize{1080.0f, 1920.0f};

    static void SetCurtainAction(std::function<void()> mubuAction, std::function<void()> dismissAction);
    void OpenCurtain();

    // The level loader's curtain points here.
    static void InstallHooks();

    std::string ViewName() const override { return "curtain"; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::TransitionLayer;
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
    // The back key does nothing while the curtain is up.
    void Back() override {}

    Engine::Handle<Engine::SkeletonAnimation> _curtainSkeleton;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override {}

private:
    void OnCloseAnimComplete();
    void OnOpenAnimComplete();

    static inline std::function<void()> _mubuAction;
    static inline std::function<void()> _dismissAction;
};
