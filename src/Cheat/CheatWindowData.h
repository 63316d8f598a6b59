#pragma once

#include "Cheat/CheatTask.h"
#include "VornFramework/Utils/MultiKeyDictionary.h"

#include <memory>
#include <string>
#include <vector>

class CheatWindowUIBase;

namespace VornFramework
{
// One cheat window's content: category -> (title -> row), both in first-added order, which is
// the order of the category buttons and of the rows. Rows are shared so that a row kept by a
// click still running outlives a rebuild of its category.
class CheatWindowData
{
public:
    using Category = MultiKeyDictionary<std::string, std::string, std::shared_ptr<CheatTask>>::Inner;

    explicit CheatWindowData(std::string name) : Name(std::move(name)) {}
    CheatWindowData(const CheatWindowData&) = delete;
    CheatWindowData& operator=(const CheatWindowData&) = delete;

    const std::string Name;
    // The view now showing this window; empty once that view is gone.
    std::weak_ptr<CheatWindowUIBase> CheatWindowUI;

    // The row under (category, title), created on first use; the same title twice is one row.
    CheatTask& AddTask(const std::string& category, const std::string& taskTitle);
    std::vector<std::string> GetCategory() const;
    // Null for a category never added.
    const Category* GetCategoryContent(const std::string& category) const;
    void ClearTask() { _taskDict.Clear(); }
    // Empties the category but keeps it, so its button stays.
    void ClearCategoryTask(const std::string& category);
    void RefreshControl(const std::string& category);
    void Close();
    // Redraws the rows of the view showing this window, once the running click has returned.
    void RefreshView();

private:
    MultiKeyDictionary<std::string, std::string, std::shared_ptr<CheatTask>> _taskDict;
};
} // namespace VornFramework
