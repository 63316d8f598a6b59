/*
 * Runs the home screen as two tabs side by side in one horizontal scroll. A tab changes through
 * its toggle or a swipe, and both end in ShowFragment, which keeps CurrentTap, icons, toggles and
 * scroll position in step. For a swipe, OnBeginDrag stores position and time, and OnEndDrag lets
 * SwipeDecision choose between moving on and snapping to the nearer tab. The view's own init,
 * show, update and close calls are passed to both tabs.
 */
#include "Views/Main/MainView.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Toggle.h"
#include "GameData/ILUtil.h"
#include "GameServices/AppAnalytics.h"
#include "GameServices/VornSDKService.h"
#include "Views/Common/MessageView.h"
#include "Views/Main/MainFragment.h"
#include "Views/Main/ThemeFragment.h"
#include "VornFramework/Define/GameDefine.h"
#include "VornFramework/Sound/SoundManager.h"
#include "VornFramework/UI/CoinLabel.h"
#include "VornFramework/UIModule/GameViewMgr.h"

#include <cmath>

namespace
{
using VornFramework::UIModule::GameViewMgr;

void ShowByName(const char* viewType)
{
    if (GameViewMgr* mgr = GameViewMgr::Instance())
        mgr->ShowViewByName(viewType);
}
} // namespace

// Works only on its arguments, so it can be checked without a scene. Drags that are too short, too
// long or too slow snap to the nearer tab, and a fast one moves in its direction unless that tab
// is already current.
MainView::ESwipe MainView::SwipeDecision(float startPos, float endPos, float elapsed, TapType current)
{
    if (elapsed < MinSwipeTime || elapsed > MaxSwipeTime)
        return ESwipe::Snap;
    // Measured in normalized scroll position per second. Going from 0 to 0.3 in 0.2 seconds gives
    // 1.5, and a positive value means moving towards Theme.
    const float speed = (endPos - startPos) / elapsed;
    if (std::abs(speed) < MinSwipeSpeed)
        return ESwipe::Snap;
    if (speed > 0)
        return current == TapType::Theme ? ESwipe::None : ESwipe::Next;
    return current == TapType::Main ? ESwipe::None : ESwipe::Prev;
}

void MainView::OnInitView()
{
    if (Engine::Button* setting = _btnSetting.Get())
        setting->OnClick().AddListener(
            []
            {
                VornFramework::AppAnalytics::MainSettingClick();
                ShowByName("SettingView");
            });
    if (VornFramework::CoinLabel* coins = _coinLabel.Get())
        coins->SetBtnClickAction(
            []
            {
                VornFramework::AppAnalytics::MainCoinClick();
                ShowByName("StoreView");
            });
    if (Engine::RectTransform* panel = _panel.Get())
    {
        const float bottom = _rectBottom.Get() ? _rectBottom->Size().y : 0.0f;
        // With a panel 1920 high and a bottom bar of 200, each tab is 1720 high.
        const Engine::Vector2 size{panel->Size().x, panel->Size().y - bottom};
        for (VornFramework::UIModule::ViewFragment* fragment :
             {GetTypeFragment(TapType::Main), GetTypeFragment(TapType::Theme)})
            if (fragment)
                fragment->SetScreenAdapter({0.0f, 1.0f}, size);
    }
    // Follows the sizing above, so the fragments are initialised with their final size.
    for (TapType type : {TapType::Main, TapType::Theme})
        if (auto* fragment = GetTypeFragment(type))
            fragment->OnInitView(this);
    if (Engine::Toggle* toggle = _toggleMain.Get())
        toggle->OnValueChanged().AddListener(
            [this](bool on)
            {
                // A toggle also reports being switched off. Only the one switched on may act, or a
                // single tap would show both tabs.
                if (on)
                    ShowFragment(TapType::Main, SwitchTime, true);
            });
    if (Engine::Toggle* toggle = _toggleTheme.Get())
        toggle->OnValueChanged().AddListener(
            [this](bool on)
            {
                if (on)
                    ShowFragment(TapType::Theme, SwitchTime, true);
            });
    if (Engine::EventTrigger* trigger = EventTrigger.Get())
    {
        trigger->AddListener(Engine::EEventTriggerType::BeginDrag,
                             [this](Engine::PointerEventData&) { OnBeginDrag(); });
        trigger->AddListener(Engine::EEventTriggerType::EndDrag,
                             [this](Engine::PointerEventData&) { OnEndDrag(); });
    }
}

void MainView::OnShow(VornFramework::UIModule::ViewDataPtr viewData)
{
    if (auto* sound = VornFramework::SoundManager::Instance())
        sound->PlayMusic(GameDefine::Music_Main);
    if (VornFramework::CoinLabel* coins = _coinLabel.Get())
        coins->RefreshLabel();
    for (TapType type : {TapType::Main, TapType::Theme})
        if (auto* fragment = GetTypeFragment(type))
            fragment->OnShow(viewData);
    // Jumps to Main without animation. Both tabs have just had their OnShow, so invokeShow is
    // false to avoid a second one.
    ShowFragment(TapType::Main, 0.0f, false);
    VornFramework::VornSDKService::CheckNotificationOnLevelEnd(-1);
}

void MainView::OnClose()
{
    for (TapType type : {TapType::Main, TapType::Theme})
        if (auto* fragment = GetTypeFragment(type))
            fragment->OnClose();
}

void MainView::Update()
{
    if (!IsActived())
        return;
    // Both tabs are updated, including the one scrolled out of sight, so their timers keep
    // running.
    for (TapType type : {TapType::Main, TapType::Theme})
        if (auto* fragment = GetTypeFragment(type))
            fragment->OnFragmentUpdate();
}

void MainView::Back()
{
    // Asks first: the application quits only from the callback of the message, and null is passed
    // for the other one.
    MessageView::Show(
        VornFramework::ILUtil::Translate("game_quit"), [] { Engine::Application::Quit(); }, nullptr);
}

VornFramework::UIModule::ViewFragment* MainView::GetTypeFragment(TapType type) const
{
    if (type == TapType::Theme)
        return _themeFragment.Get();
    // Any type other than Theme yields the main tab. The result is null if the handle is empty, so
    // callers test it.
    return _mainFragment.Get();
}

void MainView::ShowFragment(TapType type, float duration, bool invokeShow)
{
    CurrentTap = type;
    const bool theme = type == TapType::Theme;
    if (Engine::Selectable* icon = _iconMain.Get())
        icon->SetInteractable(!theme);
    if (Engine::Selectable* icon = _iconTheme.Get())
        icon->SetInteractable(theme);
    if (Engine::Toggle* toggle = _toggleMain.Get())
        toggle->SetIsOnWithoutNotify(!theme);
    if (Engine::Toggle* toggle = _toggleTheme.Get())
        toggle->SetIsOnWithoutNotify(theme);
    if (Engine::ScrollRect* scroll = _scroll.Get())
    {
        // A tween left from an earlier switch would compete with the new position for the same
        // scroll.
        Engine::Tweens::Kill(scroll);
        if (duration <= 0.0f)
            scroll->SetHorizontalNormalizedPosition(GetTapTypeNormalizedPos(type));
        else
            Engine::Tweens::HorizontalNormalizedPos(scroll, GetTapTypeNormalizedPos(type), duration);
    }
    // Selecting a tab refreshes its contents, even if it was already the current one.
    if (invokeShow)
        if (auto* fragment = GetTypeFragment(type))
            fragment->OnShow(nullptr);
}

float MainView::ScrollPos() const
{
    const Engine::ScrollRect* scroll = _scroll.Get();
    // Without a scroll, the resting position of the current tab stands in, so a drag measures no
    // movement.
    return scroll ? scroll->HorizontalNormalizedPosition() : GetTapTypeNormalizedPos(CurrentTap);
}

void MainView::ScrollSnapToNearestFragment()
{
    // Exactly 0.5 goes to Theme. A drag that ends nearest the current tab still animates back and
    // refreshes it.
    ShowFragment(ScrollPos() >= 0.5f ? TapType::Theme : TapType::Main, SwitchTime, true);
}

void MainView::ScrollToNextFragment()
{
    if (CurrentTap == TapType::Main)
        ShowFragment(TapType::Theme, SwitchTime, true);
}

void MainView::ScrollToPrevFragment()
{
    if (CurrentTap == TapType::Theme)
        ShowFragment(TapType::Main, SwitchTime, true);
}

void MainView::OnBeginDrag()
{
    // Both values are kept for OnEndDrag, which needs them to work out the speed.
    _startcrollPos = ScrollPos();
    _startTime = static_cast<float>(Engine::Time::GetTime());
}

void MainView::OnEndDrag()
{
    const float elapsed = static_cast<float>(Engine::Time::GetTime()) - _startTime;
    switch (SwipeDecision(_startcrollPos, ScrollPos(), elapsed, CurrentTap))
    {
    case ESwipe::Snap:
        ScrollSnapToNearestFragment();
        break;
    case ESwipe::Next:
        ScrollToNextFragment();
        break;
    case ESwipe::Prev:
        ScrollToPrevFragment();
        break;
    // The swipe pointed past the outermost tab, so the selection stays as it is and no tab is
    // refreshed.
    case ESwipe::None:
        break;
    }
}
