/*
 * Declares the reward pop-up and the data it is opened with. The caller fills the data with the
 * theme and the place and scale its picture starts from; the view keeps that data and the
 * picture's own resting place, and animates between the two.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"
#include "VornFramework/UIModule/ViewBase.h"
#include "VornFramework/UIModule/ViewData.h"

namespace Engine
{
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class UIParticle;
} // namespace Engine

class ThemeAsset;

// ThemeAsset must be set, or OnShow logs an error and ignores the data. The member shares its
// class's name, which is why its type is written with a leading scope operator.
class ThemeRewardViewData : public VornFramework::UIModule::ViewData
{
public:
    Engine::Vector3 StartPos;
    Engine::Vector3 StartScale{1.0f, 1.0f, 1.0f};
    ::ThemeAsset* ThemeAsset = nullptr;
};

// A theme won from a chest: its picture flies from the reward cell to the middle, then the
// player may use it at once or go back. Opening it unlocks the theme for good.
class ThemeRewardView : public VornFramework::UIModule::ViewBase
{
public:
    std::string ViewName() const override { return "theme_reward"; }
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

    void OnUseClick();

    // The code tests these handles before use, so a missing element drops its part of the view.
    Engine::Handle<Engine::GameObject> _objTitle;
    Engine::Handle<Engine::UIParticle> _particleBack;
    Engine::Handle<Engine::Image> _imgTheme;
    Engine::Handle<Engine::RectTransform> _rectThemeImg;
    Engine::Handle<Engine::Text> _txtUnlock;
    Engine::Handle<Engine::CanvasGroup> _cgBtns;
    Engine::Handle<Engine::Button> _btnReturn;
    Engine::Handle<Engine::Button> _btnUse;
    float _animStartDelayTime = 0.5f;
    float _animMoveTime = 0.5f;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;

private:
    void SetRevealed(bool revealed);

    std::shared_ptr<ThemeRewardViewData> _viewData;
    // Scale and anchored position of the picture as laid out, stored by OnInitView as the end of
    // the flight.
    Engine::Vector3 _initScale{1.0f, 1.0f, 1.0f};
    Engine::Vector2 _initPos;
};
