/*
 * Sorts pointer input into drags and taps and times how long the widget stays opaque. A press
 * stores its start in _pressedAt, moves are measured against it, and the release ends in either
 * OnEndDrag or OnPointerClick. Either way Activate then sets the deadline that Update checks.
 * Create registers the widget as a GUI window and the destructor removes it.
 */
#include "VornDebugger/AdStatusMonitorView.h"

#include "Engine/Core/Time.h"
#include "Engine/Gui/GuiLayer.h"
#include "Engine/UI/EventSystem.h"
#include "VornDebugger/AdStatusInfo.h"
#include "VornDebugger/GuiWindow.h"

namespace Vorn
{
std::shared_ptr<AdStatusMonitorView> AdStatusMonitorView::Create()
{
    auto view = std::make_shared<AdStatusMonitorView>();
    view->_guiWindow = AddGuiWindow(view, &AdStatusMonitorView::Active);
    return view;
}

AdStatusMonitorView::AdStatusMonitorView() : _alpha(AdStatusConsts::MonitorStartAlpha) {}

AdStatusMonitorView::~AdStatusMonitorView()
{
    if (_guiWindow)
        Engine::GuiLayer::RemoveWindow(_guiWindow);
}

void AdStatusMonitorView::SetActive(bool active)
{
    if (_active == active)
        return;
    _active = active;
    if (!active)
    {
        // A press cut off by hiding must not finish as a tap or drag on the next showing.
        _pressedAt.reset();
        _isOnDraging = false;
    }
    if (OnEnableHandler)
        OnEnableHandler(active);
}

void AdStatusMonitorView::OnBeginDrag()
{
    _alpha = 1.0f;
    // No fade in the middle of a drag.
    _resetAt.reset();
    _isOnDraging = true;
}

void AdStatusMonitorView::OnDrag(Engine::Vector2 delta)
{
    _position = _position + delta;
}

void AdStatusMonitorView::OnEndDrag()
{
    _isOnDraging = false;
    Activate();
}

void AdStatusMonitorView::OnPointerClick()
{
    if (_isOnDraging)
        return;
    if (OnClickHandler)
        OnClickHandler();
    Activate();
}

void AdStatusMonitorView::OnPointerDown(Engine::Vector2 position)
{
    _pressedAt = position;
    _lastPointer = position;
}

void AdStatusMonitorView::OnPointerMove(Engine::Vector2 position)
{
    if (!_pressedAt)
        return;
    const auto threshold = static_cast<float>(Engine::EventSystem::PixelDragThreshold());
    // Squared lengths are compared, so no root is needed: with a threshold of 10, a move of (6, 8)
    // gives 36 + 64 = 100 and starts the drag.
    if (!_isOnDraging && (position - *_pressedAt).SqrLength() >= threshold * threshold)
        OnBeginDrag();
    // Moves by the latest step only, so the distance covered before the drag began is not added.
    if (_isOnDraging)
        OnDrag(position - _lastPointer);
    _lastPointer = position;
}

void AdStatusMonitorView::OnPointerUp(Engine::Vector2 position)
{
    if (!_pressedAt)
        return;
    // The release point counts as a last move, so a jump past the threshold on release ends as a
    // drag.
    OnPointerMove(position);
    _pressedAt.reset();
    if (_isOnDraging)
        OnEndDrag();
    else
        OnPointerClick();
}

void AdStatusMonitorView::Activate()
{
    _alpha = 1.0f;
    _resetAt = Engine::Time::UnscaledTime() + AdStatusConsts::MonitorStayTime;
}

void AdStatusMonitorView::Update()
{
    if (_resetAt && Engine::Time::UnscaledTime() >= *_resetAt)
    {
        _resetAt.reset();
        _alpha = AdStatusConsts::MonitorStartAlpha;
    }
}
} // namespace Vorn
