#include "VornDebugger/VornDebugger.h"

#include "Engine/Clipboard.h"
#include "Engine/Debug.h"
#include "VornDebugger/AdStatus.h"
#include "VornDebugger/DebuggerViewRoot.h"
#include "VornDebugger/GlobalVars.h"

#include <algorithm>

namespace Vorn
{
namespace
{
std::unique_ptr<VornDebugger> gInstance;
std::shared_ptr<IDebuggerView> gNextView;
bool gInitOnce = false;

bool IsZero(const Engine::Vector2& size)
{
    return size.x == 0.0f && size.y == 0.0f;
}
} // namespace

VornDebugger& VornDebugger::Instance()
{
    if (!gInstance)
    {
        gInstance.reset(new VornDebugger());
        gInstance->StartService();
    }
    return *gInstance;
}

VornDebugger::VornDebugger()
{
    if (gInitOnce)
        return;
    gInitOnce = true;
    Engine::Debug::Log(std::string("[DEBUG] --- Vorn Debugger [") + VERSION + "] start ---");
}

VornDebugger::~VornDebugger()
{
    GlobalVars::Events::OnUIEvent().Remove(_uiEventId);
}

void VornDebugger::StartService()
{
    _viewRoot = gNextView ? gNextView : DebuggerViewRoot::Instance();
    _uiEventId = GlobalVars::Events::OnUIEvent().Add([this](const std::string& name, const std::string& data)
                                                     { OnUIEvent(name, data); });
    // A tap on the monitor opens the panel on its first tab.
    AdStatus::Install(_viewRoot->AdStatusMonitor(),
                      [] { Instance().OnUIEvent(GlobalVars::Events::EventMonitorClicked, {}); });
}

void VornDebugger::SetView(std::shared_ptr<IDebuggerView> view)
{
    gNextView = std::move(view);
}

void VornDebugger::Reset()
{
    gInstance.reset();
    AdStatus::Reset();
    OnClosed().Clear();
    BeforeTabPageRender().Clear();
}

void VornDebugger::Show(const std::string& tabName)
{
    Instance().ShowPage(tabName);
}

void VornDebugger::Hide()
{
    Instance()._viewRoot->HideOptions();
}

HubEvent<>& VornDebugger::OnClosed()
{
    static HubEvent<> event("OnClosed", "DEBUG");
    return event;
}

HubEvent<const std::string&>& VornDebugger::BeforeTabPageRender()
{
    static HubEvent<const std::string&> event("BeforeTabPageRender", "DEBUG");
    return event;
}

std::pair<std::string, std::string> VornDebugger::SplitOptionUri(const std::string& uri)
{
    std::pair<std::string, std::string> split{GlobalVars::Consts::DefaultTabName,
                                              GlobalVars::Consts::DefaultOptionName};
    const size_t slash = uri.find('/');
    if (slash == std::string::npos)
        return split;
    split.first = uri.substr(0, slash);
    if (slash + 1 < uri.size())
        split.second = uri.substr(slash + 1);
    return split;
}

VornDebugger::Tab* VornDebugger::FindTab(const std::string& name)
{
    for (auto& slot : _tabs)
        if (slot && slot->name == name)
            return &*slot;
    return nullptr;
}

const VornDebugger::Tab* VornDebugger::FindTab(const std::string& name) const
{
    return const_cast<VornDebugger*>(this)->FindTab(name);
}

VornDebugger::Tab& VornDebugger::TabNamed(const std::string& name)
{
    if (Tab* tab = FindTab(name))
        return *tab;
    if (_freeSlots.empty())
        return _tabs.emplace_back(Tab{name, {}}).value();
    const size_t slot = _freeSlots.back();
    _freeSlots.pop_back();
    return _tabs[slot].emplace(Tab{name, {}});
}

std::shared_ptr<OptionLayout> VornDebugger::AddOption(const std::string& uri,
                                                      GetOptionContentDelegate contentDelegate,
                                                      std::function<void()> clickHandler)
{
    auto [tab, name] = SplitOptionUri(uri);
    TabNamed(tab);
    auto layout =
        std::make_shared<OptionLayout>(tab, name, std::move(contentDelegate), std::move(clickHandler));
    TryToAddOption(tab, layout);
    return layout;
}

std::shared_ptr<OptionLayout> VornDebugger::AddOption(const std::string& uri, const std::string& content,
                                                      std::function<void()> clickHandler)
{
    GetOptionContentDelegate contentDelegate;
    if (!content.empty())
        contentDelegate = [content] { return content; };
    return AddOption(uri, std::move(contentDelegate), std::move(clickHandler));
}

void VornDebugger::AddOptionLayout(const std::string& tabName, std::shared_ptr<OptionLayout> layout)
{
    TryToAddOption(tabName, std::move(layout));
}

bool VornDebugger::TryToAddOption(const std::string& tabName, std::shared_ptr<OptionLayout> layout)
{
    if (!layout)
        return false;
    Tab& tab = TabNamed(tabName);
    for (const auto& existing : tab.options)
        if (existing->SameAs(*layout))
            return false;
    tab.options.push_back(std::move(layout));
    return true;
}

bool VornDebugger::DeleteOption(const std::string& uri)
{
    auto [tab, name] = SplitOptionUri(uri);
    return TryDeleteOption(tab, name);
}

bool VornDebugger::TryDeleteOption(const std::string& tabName, const std::string& optName)
{
    Tab* tab = FindTab(tabName);
    if (!tab)
        return false;
    auto found = std::find_if(tab->options.begin(), tab->options.end(),
                              [&](const auto& layout) { return layout->optName == optName; });
    if (found == tab->options.end())
        return false;
    tab->options.erase(found);
    return true;
}

bool VornDebugger::DeleteTable(const std::string& tabName)
{
    for (size_t i = 0; i < _tabs.size(); ++i)
        if (_tabs[i] && _tabs[i]->name == tabName)
        {
            _tabs[i].reset();
            _freeSlots.push_back(i);
            return true;
        }
    return false;
}

std::vector<std::string> VornDebugger::TabNames() const
{
    std::vector<std::string> names;
    for (const auto& slot : _tabs)
        if (slot)
            names.push_back(slot->name);
    return names;
}

const std::vector<std::shared_ptr<OptionLayout>>* VornDebugger::Options(const std::string& tabName) const
{
    const Tab* tab = FindTab(tabName);
    return tab ? &tab->options : nullptr;
}

void VornDebugger::ShowPage(const std::string& tabName)
{
    std::string name = tabName;
    if (name.empty())
    {
        const auto names = TabNames();
        if (!names.empty())
            name = names.front();
    }
    if (name.empty())
        return;
    BeforeTabPageRender().Raise(name);
    RenderPage(name);
}

void VornDebugger::RenderPage(const std::string& tabName)
{
    if (tabName.empty())
        return;
    _viewRoot->ShowOptions();
    const Tab* tab = FindTab(tabName);
    _viewRoot->RefreshTabs(tab ? tabName : std::string(), TabNames());
    _viewRoot->CleanOptions();
    if (!tab)
    {
        Engine::Debug::LogError("Tab [" + tabName + "] not found!");
        return;
    }
    // A row's actions may change the tab (the Remote tab is rebuilt): draw from a copy.
    const auto options = tab->options;
    for (const auto& layout : options)
        DrawRow(*layout);
}

void VornDebugger::DrawRow(const OptionLayout& layout)
{
    const int row = _viewRoot->RegisterOption(layout.optName, layout.GetContent());
    if (layout.selfClickHandler)
    {
        std::string caption = layout.GetContent();
        if (caption.empty())
            caption = layout.optName;
        _viewRoot->AddOptionButton(row, caption, layout.selfClickHandler);
        _viewRoot->SetClickable(row, true);
        return;
    }
    for (const OptionItemLayout& item : layout.items)
    {
        int widget = -1;
        if (item.type == OptionItemLayout::Button)
            widget = _viewRoot->AddOptionButton(row, item.name, item.clickHandler);
        else if (item.type == OptionItemLayout::Label)
            widget = _viewRoot->AddOptionLabel(row, item.name, item.align);
        if (widget >= 0 && !IsZero(item.size))
            _viewRoot->SetWidgetSize(widget, item.size);
    }
}

void VornDebugger::Close()
{
    OnUIEvent(GlobalVars::Events::EventViewClosed, {});
}

void VornDebugger::ShowAdStatus()
{
    _viewRoot->HideOptions();
}

void VornDebugger::HideAdStatus()
{
    _viewRoot->ShowOptions();
}

void VornDebugger::SetSystemCopyBuffer(const std::string& text)
{
    Engine::Clipboard::SetText(text);
}

void VornDebugger::OnUIEvent(const std::string& name, const std::string& data)
{
    if (name == GlobalVars::Events::EventTabClicked)
    {
        ShowPage(data);
    }
    else if (name == GlobalVars::Events::EventViewClosed)
    {
        OnClosed().Raise();
        _viewRoot->HideOptions();
    }
    else if (name == GlobalVars::Events::EventMonitorClicked)
    {
        _viewRoot->ShowOptions();
        ShowPage({});
    }
}
} // namespace Vorn
