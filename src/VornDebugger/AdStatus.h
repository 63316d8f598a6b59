#pragma once

#include "VornDebugger/AdStatusMonitorView.h"
#include "VornDebugger/AdStatusPresenter.h"

#include <functional>
#include <memory>

namespace Vorn
{
// The ad status monitor's entry: one presenter for the process. The debugger panel installs it
// with its view's widget and its tap handler. A monitor shown before that has a widget of its
// own, which the panel's install replaces, so there is only ever one monitor on screen.
class AdStatus
{
public:
    static void Install(std::shared_ptr<AdStatusMonitorView> view, std::function<void()> onMonitorClicked);
    static void ShowMonitor();
    static void HideMonitor();
    // Absent before the first install.
    static AdStatusPresenter* Presenter();

    // Tests: a process that never installed the monitor.
    static void Reset();
};
} // namespace Vorn
