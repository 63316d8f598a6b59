#pragma once

#include "Engine/Core/Handle.h"
#include "VornFramework/UIModule/ViewBase.h"
#include "VornFramework/UIModule/ViewFragment.h"

#include <string>

namespace Engine
{
class Button;
class EventTrigger;
class RectTransform;
class ScrollRect;
class Selectable;
class Toggle;
} // namespace Engine

namespace VornFramework
{
class CoinLabel;
}

class MainFragment;
class ThemeFragment;

// The home screen: the main tab (play, chests) and the theme tab side by side in one horizontal
// scroll, switched by the bottom toggles or a swipe; settings and coins above both. It always
// opens on the main tab.
class MainView : public VornFramework::UIModule::ViewBase
{
public:
    enum class TapType
    {
        Main = 0,
        Theme = 1,
    };
    // What a drag that ended does.
    enum class ESwipe
    {
        Snap,
        Next,
        Prev,
        None,
    };
    static constexpr float SwitchTime = 0.3f;
    static constexpr float MinSwipeTime = 0.01f;
    static constexpr float MaxSwipeTime = 0.5f;
    // Tab widths per second.
    static constexpr float MinSwipeSpeed = 1.0f;

    static ESwipe SwipeDecision(float startPos, float endPos, float elapsed, TapType current);

    std::string ViewName() const override { return "main"; }
    VornFramework::UIModule::EViewLayer ViewLayer() const override
    {
        return VornFramework::UIModule::EViewLayer::FixedLayer;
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
    // Asks whether to quit the game.
    void Back() override;

    void ShowFragment(TapType type, float duration, bool invokeShow);
    void ScrollSnapToNearestFragment();
    void ScrollToNextFragment();
    void ScrollToPrevFragment();
    static float GetTapTypeNormalizedPos(TapType type) { return type == TapType::Theme ? 1.0f : 0.0f; }
    VornFramework::UIModule::ViewFragment* GetTypeFragment(TapType type) const;

    void OnBeginDrag();
    void OnEndDrag();

    TapType CurrentTap = TapType::Main;
    Engine::Handle<Engine::RectTransform> _panel;
    Engine::Handle<Engine::Button> _btnSetting;
    Engine::Handle<VornFramework::CoinLabel> _coinLabel;
    Engine::Handle<Engine::ScrollRect> _scroll;
    Engine::Handle<MainFragment> _mainFragment;
    Engine::Handle<ThemeFragment> _themeFragment;
    Engine::Handle<Engine::RectTransform> _rectBottom;
    Engine::Handle<Engine::Toggle> _toggleMain;
    Engine::Handle<Engine::Toggle> _toggleTheme;
    Engine::Handle<Engine::Selectable> _iconMain;
    Engine::Handle<Engine::Selectable> _iconTheme;
    Engine::Handle<Engine::EventTrigger> EventTrigger;

protected:
    void OnInitView() override;
    void OnShow(VornFramework::UIModule::ViewDataPtr viewData) override;
    void OnClose() override;
    void Update() override;

private:
    float ScrollPos() const;

    float _startcrollPos = 0.0f;
    float _startTime = 0.0f;
};
