#pragma once

#include "Vorn.Runtime/Utils/HubEvent.h"
#include "VornDebugger/IDebuggerView.h"
#include "VornDebugger/OptionLayout.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn
{
// The SDK's in-app developer panel: a bar of named tabs and the rows of the selected tab. Any code
// declares rows by a uri "<tab>/<row>" with a content function called at each draw, an optional
// click action for the whole row, and optional buttons and labels; declaring never touches the
// screen. Tabs show in the order first declared; a tab deleted and declared again at once keeps
// its place. While the options are hidden the ad status monitor shows in their place. Main
// thread only.
class VornDebugger
{
public:
    static constexpr const char* VERSION = "1.1.0";

    // The panel, started on first use with the view of SetView (the panel view by default).
    static VornDebugger& Instance();
    static void Show(const std::string& tabName);
    // Hides the options (the monitor shows) without raising OnClosed.
    static void Hide();

    static HubEvent<>& OnClosed();
    static HubEvent<const std::string&>& BeforeTabPageRender();

    // (tab, row): "Tab"/"Opt" without a slash; "Opt" when nothing follows it; later slashes
    // belong to the row.
    static std::pair<std::string, std::string> SplitOptionUri(const std::string& uri);

    // The new record, also when an equal one refused it (then it is part of no tab).
    std::shared_ptr<OptionLayout> AddOption(const std::string& uri, GetOptionContentDelegate contentDelegate,
                                            std::function<void()> clickHandler = nullptr);
    // A fixed text; "" means no content function.
    std::shared_ptr<OptionLayout> AddOption(const std::string& uri, const std::string& content,
                                            std::function<void()> clickHandler = nullptr);
    void AddOptionLayout(const std::string& tabName, std::shared_ptr<OptionLayout> layout);
    bool TryToAddOption(const std::string& tabName, std::shared_ptr<OptionLayout> layout);
    bool DeleteOption(const std::string& uri);
    bool TryDeleteOption(const std::string& tabName, const std::string& optName);
    bool DeleteTable(const std::string& tabName);

    // Draws a tab (empty: the first), raising BeforeTabPageRender first.
    void ShowPage(const std::string& tabName);
    void RenderPage(const std::string& tabName);
    void Close();
    void ShowAdStatus();
    void HideAdStatus();
    static void SetSystemCopyBuffer(const std::string& text);

    // The panel's handler of GlobalVars::Events::OnUIEvent.
    void OnUIEvent(const std::string& name, const std::string& data);

    std::vector<std::string> TabNames() const;
    // The tab's rows in order; nothing for an absent tab.
    const std::vector<std::shared_ptr<OptionLayout>>* Options(const std::string& tabName) const;

    // The view the next start takes (tests); nullptr: the panel view.
    static void SetView(std::shared_ptr<IDebuggerView> view);
    // Tests: the panel is dropped with its tabs; the next Instance starts anew.
    static void Reset();

    ~VornDebugger();

private:
    struct Tab
    {
        std::string name;
        std::vector<std::shared_ptr<OptionLayout>> options;
    };

    VornDebugger();
    void StartService();
    Tab* FindTab(const std::string& name);
    const Tab* FindTab(const std::string& name) const;
    Tab& TabNamed(const std::string& name);
    void DrawRow(const OptionLayout& layout);

    std::shared_ptr<IDebuggerView> _viewRoot;
    // Slots in bar order; a deleted tab's slot is freed, and the next new tab takes the slot
    // freed last, so a tab rebuilt at once (delete, then declare) stays where it was.
    std::vector<std::optional<Tab>> _tabs;
    std::vector<size_t> _freeSlots;
    int _uiEventId = 0;
};
} // namespace Vorn
