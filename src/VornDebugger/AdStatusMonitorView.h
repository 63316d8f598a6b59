#pragma once

#include "Engine/Core/Vector2.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vorn
{
// The ad status monitor's widget: a small translucent text panel over the game that the player
// drags around; a plain tap raises OnClickHandler. Its pointer input goes through a drag
// threshold, so a drag and release is never a tap. After each touch it stays opaque for
// MonitorStayTime seconds of the unscaled frame clock, then falls back to MonitorStartAlpha.
// Painted by the GUI layer while active (AdStatusMonitorView.Paint.cpp). Main thread only.
class AdStatusMonitorView
{
public:
    static constexpr const char* WindowName = "ads_status_monitor";

    // A widget painted by the GUI layer while active; unregistered when the last owner lets go.
    static std::shared_ptr<AdStatusMonitorView> Create();
    AdStatusMonitorView();
    ~AdStatusMonitorView();
    AdStatusMonitorView(const AdStatusMonitorView&) = delete;
    AdStatusMonitorView& operator=(const AdStatusMonitorView&) = delete;

    std::function<void()> OnClickHandler;
    // Raised with the new state when the widget becomes active or inactive.
    std::function<void(bool)> OnEnableHandler;

    bool Active() const { return _active; }
    void SetActive(bool active);
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    const std::string& Text() const { return _txtInfo; }
    void OnUpdateInfo(const std::string& text) { _txtInfo = text; }
    // Top-left corner in pixels of the screen.
    Engine::Vector2 Position() const { return _position; }
    void SetPosition(Engine::Vector2 position) { _position = position; }
    bool IsDragging() const { return _isOnDraging; }

    // The engine's input handlers.
    void OnBeginDrag();
    void OnDrag(Engine::Vector2 delta);
    void OnEndDrag();
    void OnPointerClick();

    // Raw pointer input (pixels), sorted into drags and taps by the engine's drag threshold.
    void OnPointerDown(Engine::Vector2 position);
    void OnPointerMove(Engine::Vector2 position);
    void OnPointerUp(Engine::Vector2 position);

    // Ends a stay that is over; called each painted frame.
    void Update();

    // Paints the widget with the GUI layer.
    void Paint();

private:
    // Opaque now, back to rest MonitorStayTime from now (a pending reset is cancelled).
    void Activate();

    bool _active = false;
    float _alpha;
    std::string _txtInfo;
    Engine::Vector2 _position{16.0f, 160.0f};
    bool _isOnDraging = false;
    std::optional<Engine::Vector2> _pressedAt;
    Engine::Vector2 _lastPointer{};
    std::optional<double> _resetAt;
    int _guiWindow = 0;
};
} // namespace Vorn
