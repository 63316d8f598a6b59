#pragma once

#include "Engine/Render/Color.h"
#include "Vorn.Runtime/Utils/HubEvent.h"

#include <string>

namespace Vorn
{
// The debugger panel's shared names, its UI event bus and its colours.
struct GlobalVars
{
    struct Consts
    {
        static constexpr const char* DefaultTabName = "Tab";
        static constexpr const char* DefaultOptionName = "Opt";
    };

    struct Events
    {
        // Data: the tab's name.
        static constexpr const char* EventTabClicked = "evt_tab_clicked";
        static constexpr const char* EventViewClosed = "evt_view_closed";
        static constexpr const char* EventMonitorClicked = "evt_monitor_clicked";

        // The view raises its taps here and the panel listens; raising with no listener is safe.
        static HubEvent<const std::string&, const std::string&>& OnUIEvent();
    };

    struct Colors
    {
        // Even rows and unselected tabs.
        static constexpr Engine::Color Gray{1.0f, 1.0f, 1.0f, 0.12f};
        // Odd rows.
        static constexpr Engine::Color Gray2{1.0f, 1.0f, 1.0f, 0.036f};
        // The selected tab.
        static constexpr Engine::Color LightGreen{0.02f, 1.0f, 1.0f, 0.788f};
    };
};
} // namespace Vorn
