#include "VornDebugger/DebuggerWidgets.h"

namespace Vorn
{
void UITabItem::InitWithData(int64_t id, const std::string& name)
{
    GID = id;
    Name = "tab_" + ID();
    _btn.Name = "_btn";
    if (!name.empty())
        SetLabel(name);
}

void UITabItem::SetLabel(const std::string& name)
{
    _label = name;
    _btn.Label = name;
}

void UITabItem::SetSelected(bool selected)
{
    _selected = selected;
    Refresh();
}

void UITabItem::Refresh()
{
    _btn.Color = _selected ? GlobalVars::Colors::LightGreen : GlobalVars::Colors::Gray;
}

void UITabItem::Click()
{
    // The bar is redrawn inside the handler: the tab ends as that redraw left it.
    _selected = !_selected;
    Refresh();
    if (OnClicked)
        OnClicked(_label);
    Refresh();
}

void UIOptionItem::InitWithData(int64_t id, const std::string& name)
{
    GID = id;
    Name = "opt_" + ID();
    _children.clear();
    _label.Active = !name.empty();
    _label.Text = name;
    _label.Align = Engine::ETextAnchor::MiddleLeft;
    _content.Align = Engine::ETextAnchor::MiddleLeft;
}

void UIOptionItem::SetLabel(const std::string& name)
{
    _label.Text = name;
    _label.Active = !name.empty() && !_clickable;
}

void UIOptionItem::SetContent(const std::string& content)
{
    _content.Text = content;
    _content.Active = !content.empty() && !_clickable;
}

void UIOptionItem::SetClickable(bool clickable)
{
    _clickable = clickable;
    _label.Active = !clickable && !_label.Text.empty();
    _content.Active = !clickable && !_content.Text.empty();
}

void UIOptionItem::Refresh(size_t place)
{
    _bgImage = place % 2 == 0 ? GlobalVars::Colors::Gray : GlobalVars::Colors::Gray2;
}

UIOptionItem::Child& UIOptionItem::AddChild(Child child)
{
    return _children.emplace_back(std::move(child));
}

void UIOptionItem::ClearChildren()
{
    _children.clear();
}
} // namespace Vorn
