/*
 * Writes down what the panel tells its view as plain strings, so a test can compare a whole page
 * at once. RegisterOption starts a row's text and returns its index, and the button, label and
 * clickable calls append to that text. A clean starts rows, actions and widget numbers over, while
 * calls keeps its show, hide and size lines in order.
 */
#pragma once

#include "VornDebugger/IDebuggerView.h"

#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

namespace VornDebuggerTesting
{
// Each call as one line; rows and widgets are numbered from 0 after each clean.
class RecordingView : public Vorn::IDebuggerView
{
public:
    void ShowOptions() override
    {
        optionsShown = true;
        calls.push_back("show");
    }
    void HideOptions() override
    {
        optionsShown = false;
        calls.push_back("hide");
    }
    void RefreshTabs(const std::string& selected, const std::vector<std::string>& tabs) override
    {
        this->selected = selected;
        this->tabs = tabs;
    }
    void CleanOptions() override
    {
        rows.clear();
        actions.clear();
        widgets = 0;
    }
    int RegisterOption(const std::string& name, const std::string& content) override
    {
        rows.push_back(name + "=" + content);
        return static_cast<int>(rows.size()) - 1;
    }
    int AddOptionButton(int row, const std::string& caption, std::function<void()> action) override
    {
        // The index isn't checked, so it must come from a RegisterOption made since the last
        // clean.
        rows[row] += " [" + caption + "]";
        actions.push_back(std::move(action));
        // Buttons and labels share one counter: a button and then a label get 0 and 1.
        return widgets++;
    }
    int AddOptionLabel(int row, const std::string& text, Engine::ETextAnchor) override
    {
        rows[row] += " <" + text + ">";
        return widgets++;
    }
    void SetClickable(int row, bool clickable) override { rows[row] += clickable ? " clickable" : ""; }
    void SetWidgetSize(int widget, Engine::Vector2 size) override
    {
        calls.push_back(fmt::format("size {} {}x{}", widget, size.x, size.y));
    }

    bool optionsShown = false;
    std::string selected;
    std::vector<std::string> tabs;
    std::vector<std::string> rows;
    std::vector<std::function<void()>> actions;
    std::vector<std::string> calls;
    int widgets = 0;
};
} // namespace VornDebuggerTesting
