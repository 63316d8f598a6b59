#include "VornDebugger/OptionLayout.h"

#include "Engine/Debug.h"
#include "VornDebugger/VornDebugger.h"

#include <exception>
#include <utility>

namespace Vorn
{
OptionLayout::OptionLayout(std::string tab, std::string name, GetOptionContentDelegate content,
                           std::function<void()> selfClick)
    : optName(std::move(name)), contentDel(std::move(content)), tabName(std::move(tab)),
      selfClickHandler(std::move(selfClick))
{
}

OptionLayout& OptionLayout::AddLabel(const std::string& text)
{
    OptionItemLayout item;
    item.type = OptionItemLayout::Label;
    item.name = text;
    items.push_back(std::move(item));
    return *this;
}

OptionLayout& OptionLayout::AddButton(const std::string& caption, std::function<void()> action)
{
    OptionItemLayout item;
    item.type = OptionItemLayout::Button;
    item.name = caption;
    item.clickHandler = std::move(action);
    items.push_back(std::move(item));
    return *this;
}

std::string OptionLayout::GetContent() const
{
    if (!contentDel)
        return {};
    // A faulty row must not stop the rest of the tab from drawing.
    try
    {
        return contentDel();
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogException("[DEBUG] --- content of " + tabName + "/" + optName +
                                    " threw: " + e.what());
    }
    catch (...)
    {
        Engine::Debug::LogException("[DEBUG] --- content of " + tabName + "/" + optName + " threw");
    }
    return {};
}

bool OptionLayout::SameAs(const OptionLayout& other) const
{
    if (tabName != other.tabName || optName != other.optName || items.size() != other.items.size())
        return false;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].type != other.items[i].type || items[i].name != other.items[i].name)
            return false;
    return true;
}

OptionLayout& OptionLayoutExtension::AddCopyButton(OptionLayout& layout, std::function<void()> onClick)
{
    // A button drawn from a row deleted since copies "".
    std::weak_ptr<const OptionLayout> row = layout.weak_from_this();
    return layout.AddButton("Copy",
                            [row, onClick = std::move(onClick)]
                            {
                                auto alive = row.lock();
                                VornDebugger::SetSystemCopyBuffer(alive ? alive->GetContent()
                                                                        : std::string());
                                if (onClick)
                                    onClick();
                            });
}
} // namespace Vorn
