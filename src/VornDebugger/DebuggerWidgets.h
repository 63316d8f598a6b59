#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Render/Color.h"
#include "Engine/Render/TextSettings.h"
#include "VornDebugger/GlobalVars.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Vorn
{
// The panel's widgets as its view keeps them; the GUI layer paints them.
struct UIComponent
{
    int64_t GID = 0;
    // The object name: "tab_<id>", "opt_<id>", or the label's text.
    std::string Name;
    // (0, 0): the widget's own size.
    Engine::Vector2 Size{0.0f, 0.0f};
    bool Active = true;
    // Where the GUI last painted it, in pixels from the top left; empty before.
    Engine::Rect ScreenRect;

    std::string ID() const { return std::to_string(GID); }
};

struct VButton : UIComponent
{
    std::string Label;
    Engine::Color Color = GlobalVars::Colors::Gray;
    Engine::Color LabelColor = Engine::Color::White();
    std::function<void()> OnClicked;
};

struct VLabel : UIComponent
{
    std::string Text;
    Engine::Color Color = Engine::Color::White();
    Engine::ETextAnchor Align = Engine::ETextAnchor::MiddleCenter;
};

// One tab of the bar: a button captioned with the tab's name, LightGreen while selected.
class UITabItem : public UIComponent
{
public:
    void InitWithData(int64_t id, const std::string& name);
    const std::string& Label() const { return _label; }
    void SetLabel(const std::string& name);
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    void Refresh();
    // A tap: the tab's click handling, as the panel's bar raises it.
    void Click();

    VButton _btn;
    std::function<void(const std::string&)> OnClicked;

private:
    std::string _label;
    bool _selected = false;
};

// One row: its name and content labels, a background by its place, and the extra widgets on it.
class UIOptionItem : public UIComponent
{
public:
    using Child = std::variant<VButton, VLabel>;

    void InitWithData(int64_t id, const std::string& name);
    std::string Label() const { return _label.Text; }
    void SetLabel(const std::string& name);
    std::string Content() const { return _content.Text; }
    void SetContent(const std::string& content);
    bool Clickable() const { return _clickable; }
    void SetClickable(bool clickable);
    // Gray for an even place among the rows (the first is 0), Gray2 for an odd one.
    void Refresh(size_t place);
    Child& AddChild(Child child);
    void ClearChildren();

    const VLabel& NameLabel() const { return _label; }
    const VLabel& ContentLabel() const { return _content; }
    const Engine::Color& Background() const { return _bgImage; }
    std::vector<Child>& Children() { return _children; }

private:
    VLabel _label;
    VLabel _content;
    Engine::Color _bgImage = GlobalVars::Colors::Gray;
    std::vector<Child> _children;
    bool _clickable = false;
};
} // namespace Vorn
