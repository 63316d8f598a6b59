#pragma once

#include "VornDebugger/AdStatusMonitorView.h"
#include "VornDebugger/DebuggerWidgets.h"
#include "VornDebugger/IDebuggerView.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorn
{
// The debugger panel's view: a tab bar, the rows of the shown tab and a close button, painted by
// the GUI layer while the options are shown. Tabs and rows come from first-in first-out pools,
// so redrawing a tab reuses its tab and row objects; only the buttons and labels on rows are made
// anew. It knows nothing of options: the panel tells it what to show, and it reports taps on
// GlobalVars::Events::OnUIEvent. Main thread only.
class DebuggerViewRoot : public IDebuggerView
{
public:
    static constexpr const char* InstanceName = "__debugger__";
    static constexpr Engine::Vector2 ButtonSize{120.0f, 0.0f};
    static constexpr Engine::Vector2 LabelSize{300.0f, 0.0f};

    // The one view, registered with the GUI layer on first use.
    static std::shared_ptr<DebuggerViewRoot> Instance();
    ~DebuggerViewRoot() override;

    bool OptionsShown() const { return _optionsShown; }

    void ShowOptions() override;
    void HideOptions() override;
    std::shared_ptr<AdStatusMonitorView> AdStatusMonitor() const override { return _adStatusMoniter; }
    void ShowAdStatusMonitor() { HideOptions(); }
    void HideAdStatusMonitor() { ShowOptions(); }
    void RefreshTabs(const std::string& selected, const std::vector<std::string>& tabs) override;
    void CleanTabs();
    void CleanOptions() override;
    void Dispose();

    UITabItem& RegisterTab(const std::string& name);
    int RegisterOption(const std::string& name, const std::string& content) override;
    int AddOptionButton(int row, const std::string& caption, std::function<void()> action) override;
    int AddOptionLabel(int row, const std::string& text, Engine::ETextAnchor align) override;
    void SetClickable(int row, bool clickable) override;
    void SetWidgetSize(int widget, Engine::Vector2 size) override;

    // The close button: the options hide, and the panel hears that the view closed.
    void OnCloseClicked();

    const std::vector<std::unique_ptr<UITabItem>>& DisplayedTabs() const { return _displayedTabs; }
    const std::vector<std::unique_ptr<UIOptionItem>>& DisplayedOptions() const { return _displayedOptions; }
    UIOptionItem& Option(int row) { return *_displayedOptions.at(static_cast<size_t>(row)); }

    // Paints the panel with the GUI layer (DebuggerViewRoot.Paint.cpp).
    void Paint();

    // Tests: a view not registered with the GUI layer (nor its monitor, when made here).
    explicit DebuggerViewRoot(
        std::shared_ptr<AdStatusMonitorView> monitor = std::make_shared<AdStatusMonitorView>());

private:
    std::unique_ptr<UITabItem> BuildTab(const std::string& name);
    std::unique_ptr<UIOptionItem> BuildOption(const std::string& name);

    bool _optionsShown = false;
    std::shared_ptr<AdStatusMonitorView> _adStatusMoniter;
    std::deque<std::unique_ptr<UITabItem>> _tabPools;
    std::deque<std::unique_ptr<UIOptionItem>> _optPools;
    std::vector<std::unique_ptr<UITabItem>> _displayedTabs;
    std::vector<std::unique_ptr<UIOptionItem>> _displayedOptions;
    // A widget handle is its row and its place among the row's children.
    std::vector<std::pair<int, size_t>> _widgets;
    int64_t _tabIds = 0;
    int64_t _optIds = 0;
    int _guiWindow = 0;
};
} // namespace Vorn
