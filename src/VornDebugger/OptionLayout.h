#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Render/TextSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vorn
{
using GetOptionContentDelegate = std::function<std::string()>;

// One extra widget on a debugger row: a "button" with its action or a "label"; any other type
// draws nothing. A size of (0, 0) keeps the widget's own size.
struct OptionItemLayout
{
    static constexpr const char* Button = "button";
    static constexpr const char* Label = "label";

    std::string type;
    std::function<void()> clickHandler;
    std::string name;
    Engine::ETextAnchor align = Engine::ETextAnchor::MiddleCenter;
    Engine::Vector2 size{0.0f, 0.0f};
};

// One declared row of a debugger tab. Shared: the panel keeps the record it was given, so widgets
// added after declaring still show.
class OptionLayout : public std::enable_shared_from_this<OptionLayout>
{
public:
    OptionLayout(std::string tab, std::string name, GetOptionContentDelegate content,
                 std::function<void()> selfClick);

    OptionLayout& AddLabel(const std::string& text);
    OptionLayout& AddButton(const std::string& caption, std::function<void()> action);
    // The content function's text, "" without one; a function that throws gives "" (logged).
    std::string GetContent() const;

    // The same tab, name and widgets (types and names) as they are now; functions not compared.
    bool SameAs(const OptionLayout& other) const;

    std::string optName;
    GetOptionContentDelegate contentDel;
    std::string tabName;
    std::function<void()> selfClickHandler;
    std::vector<OptionItemLayout> items;
};

struct OptionLayoutExtension
{
    // A "Copy" button that puts the row's content (as it is at the tap) on the clipboard, then
    // runs onClick.
    static OptionLayout& AddCopyButton(OptionLayout& layout, std::function<void()> onClick = nullptr);
};
} // namespace Vorn
