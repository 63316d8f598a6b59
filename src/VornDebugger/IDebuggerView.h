#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Render/TextSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vorn
{
class AdStatusMonitorView;

// What the debugger panel asks of its view. Rows and widgets are named by the numbers the view
// hands out; they stay valid until the next CleanOptions.
class IDebuggerView
{
public:
    virtual ~IDebuggerView() = default;

    // The options panel shown hides the ad status monitor, and the other way round.
    virtual void ShowOptions() = 0;
    virtual void HideOptions() = 0;
    // The ad status monitor's widget; none when the view has no monitor of its own.
    virtual std::shared_ptr<AdStatusMonitorView> AdStatusMonitor() const { return nullptr; }
    // The tab bar rebuilt from these names, the one named selected marked.
    virtual void RefreshTabs(const std::string& selected, const std::vector<std::string>& tabs) = 0;
    // Every row on screen recycled.
    virtual void CleanOptions() = 0;
    virtual int RegisterOption(const std::string& name, const std::string& content) = 0;
    virtual int AddOptionButton(int row, const std::string& caption, std::function<void()> action) = 0;
    virtual int AddOptionLabel(int row, const std::string& text, Engine::ETextAnchor align) = 0;
    // A clickable row hides its name and content: its one button stands for it.
    virtual void SetClickable(int row, bool clickable) = 0;
    virtual void SetWidgetSize(int widget, Engine::Vector2 size) = 0;
};
} // namespace Vorn
