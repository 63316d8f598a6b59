#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector3.h"
#include "VornFramework/UIModule/ViewBase.h"

#include <functional>

namespace Engine
{
class Image;
class Text;
class Transform;
} // namespace Engine

// The overlay that carries a won level's stars from the level-end screen to the chest screen:
// the level-end star lands in its star image, which then shows the level's stars and flies on
// into the chest, after which the label closes itself.
class StarLabelView : public VornFramework::UIModule::ViewBase
{
public:
    static constexpr float CloseDelay = 0.5f;

    std::string ViewName() const override { return ""; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::TutorialLayer;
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

    // The star number shows the level's stars.
    void UpdateStarShow();
    // Flies the star image to a world position; then callback, and the label closes 0.5 s later.
    void StarCollectFly2TargetPos(Engine::Vector3 targetPos, std::function<void()> callback);

    Engine::Handle<Engine::Image> ImgStar;
    Engine::Handle<Engine::Text> TxtStarNum;
    Engine::Handle<Engine::Transform> _transCtrlPos;
    Engine::Handle<Engine::Transform> _transStarTrailEffect;
    float StarFlyAnimTime = 0.66f;

protected:
    void Awake() override;
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;

private:
    Engine::Vector3 _initStarPos;
};
