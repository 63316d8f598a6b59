#include "VornDebugger/DebuggerViewRoot.h"

#include "Engine/Gui/GuiLayer.h"
#include "VornDebugger/GlobalVars.h"
#include "VornDebugger/GuiWindow.h"

namespace Vorn
{
std::shared_ptr<DebuggerViewRoot> DebuggerViewRoot::Instance()
{
    static std::shared_ptr<DebuggerViewRoot> instance;
    if (!instance)
    {
        instance = std::make_shared<DebuggerViewRoot>(AdStatusMonitorView::Create());
        instance->_guiWindow = AddGuiWindow(instance, &DebuggerViewRoot::OptionsShown);
    }
    return instance;
}

DebuggerViewRoot::DebuggerViewRoot(std::shared_ptr<AdStatusMonitorView> monitor)
    : _adStatusMoniter(std::move(monitor))
{
    // The view starts with the options hidden (the monitor in their place).
    HideOptions();
}

DebuggerViewRoot::~DebuggerViewRoot()
{
    if (_guiWindow)
        Engine::GuiLayer::RemoveWindow(_guiWindow);
}

void DebuggerViewRoot::ShowOptions()
{
    _optionsShown = true;
    if (_adStatusMoniter)
        _adStatusMoniter->SetActive(false);
}

void DebuggerViewRoot::HideOptions()
{
    _optionsShown = false;
    if (_adStatusMoniter)
        _adStatusMoniter->SetActive(true);
}

void DebuggerViewRoot::OnCloseClicked()
{
    HideOptions();
    GlobalVars::Events::OnUIEvent().Raise(GlobalVars::Events::EventViewClosed, "");
}

std::unique_ptr<UITabItem> DebuggerViewRoot::BuildTab(const std::string& name)
{
    auto tab = std::make_unique<UITabItem>();
    tab->InitWithData(_tabIds++, name);
    return tab;
}

UITabItem& DebuggerViewRoot::RegisterTab(const std::string& name)
{
    std::unique_ptr<UITabItem> tab;
    if (!_tabPools.empty())
    {
        tab = std::move(_tabPools.front());
        _tabPools.pop_front();
        tab->SetLabel(name);
    }
    else
    {
        tab = BuildTab(name);
    }
    tab->Active = true;
    return *_displayedTabs.emplace_back(std::move(tab));
}

void DebuggerViewRoot::RefreshTabs(const std::string& selected, const std::vector<std::string>& tabs)
{
    std::vector<std::string> names = tabs;
    if (names.empty())
        for (const auto& tab : _displayedTabs)
            names.push_back(tab->Label());
    CleanTabs();
    for (const std::string& name : names)
    {
        UITabItem& tab = RegisterTab(name);
        tab.SetSelected(name == selected);
        tab.OnClicked = [](const std::string& tabName)
        { GlobalVars::Events::OnUIEvent().Raise(GlobalVars::Events::EventTabClicked, tabName); };
    }
}

void DebuggerViewRoot::CleanTabs()
{
    for (auto& tab : _displayedTabs)
    {
        tab->OnClicked = nullptr;
        tab->Active = false;
        _tabPools.push_back(std::move(tab));
    }
    _displayedTabs.clear();
}

std::unique_ptr<UIOptionItem> DebuggerViewRoot::BuildOption(const std::string& name)
{
    auto row = std::make_unique<UIOptionItem>();
    row->InitWithData(_optIds++, name);
    return row;
}

int DebuggerViewRoot::RegisterOption(const std::string& name, const std::string& content)
{
    std::unique_ptr<UIOptionItem> row;
    if (!_optPools.empty())
    {
        row = std::move(_optPools.front());
        _optPools.pop_front();
        row->SetLabel(name);
    }
    else
    {
        row = BuildOption(name);
    }
    row->Active = true;
    row->SetContent(content);
    row->Refresh(_displayedOptions.size());
    _displayedOptions.push_back(std::move(row));
    return static_cast<int>(_displayedOptions.size()) - 1;
}

int DebuggerViewRoot::AddOptionButton(int row, const std::string& caption, std::function<void()> action)
{
    VButton button;
    button.Label = caption;
    button.OnClicked = std::move(action);
    button.Size = ButtonSize;
    Option(row).AddChild(std::move(button));
    _widgets.emplace_back(row, Option(row).Children().size() - 1);
    return static_cast<int>(_widgets.size()) - 1;
}

int DebuggerViewRoot::AddOptionLabel(int row, const std::string& text, Engine::ETextAnchor align)
{
    VLabel label;
    label.Name = text;
    label.Text = text;
    label.Align = align;
    label.Size = LabelSize;
    Option(row).AddChild(std::move(label));
    _widgets.emplace_back(row, Option(row).Children().size() - 1);
    return static_cast<int>(_widgets.size()) - 1;
}

void DebuggerViewRoot::SetClickable(int row, bool clickable)
{
    Option(row).SetClickable(clickable);
}

void DebuggerViewRoot::SetWidgetSize(int widget, Engine::Vector2 size)
{
    const auto& [row, child] = _widgets.at(static_cast<size_t>(widget));
    std::visit([size](UIComponent& component) { component.Size = size; }, Option(row).Children().at(child));
}

void DebuggerViewRoot::CleanOptions()
{
    for (auto& row : _displayedOptions)
    {
        row->SetClickable(false);
        row->ClearChildren();
        row->Active = false;
        _optPools.push_back(std::move(row));
    }
    _displayedOptions.clear();
    _widgets.clear();
}

void DebuggerViewRoot::Dispose()
{
    CleanTabs();
    CleanOptions();
}
} // namespace Vorn
