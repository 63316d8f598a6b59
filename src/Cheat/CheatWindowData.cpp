/*
 * Creates, finds and clears the rows of one window, and passes close and redraw requests to the
 * controller, which knows the open windows and whether an action is running.
 */
#include "Cheat/CheatWindowData.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatWindowUIBase.h"

namespace VornFramework
{
CheatTask& CheatWindowData::AddTask(const std::string& category, const std::string& taskTitle)
{
    std::shared_ptr<CheatTask>& task = _taskDict[category][taskTitle];
    // An existing row comes back with the controls it has, so appending again adds to them; clear
    // the category first to rebuild it.
    if (!task)
        task = std::make_shared<CheatTask>(taskTitle);
    task->ParentWindowData = this;
    return *task;
}

std::vector<std::string> CheatWindowData::GetCategory() const
{
    std::vector<std::string> names;
    for (const auto& [name, tasks] : _taskDict)
        names.push_back(name);
    return names;
}

const CheatWindowData::Category* CheatWindowData::GetCategoryContent(const std::string& category) const
{
    for (const auto& [name, tasks] : _taskDict)
        if (name == category)
            return &tasks;
    return nullptr;
}

void CheatWindowData::ClearCategoryTask(const std::string& category)
{
    // Checked first so that clearing an unknown category does not go on to index it.
    if (!_taskDict.ContainsKey(category))
        return;
    Category& tasks = _taskDict[category];
    // The titles are copied so that nothing is removed from the category while it is being walked.
    std::vector<std::string> titles;
    for (const auto& [title, task] : tasks)
        titles.push_back(title);
    for (const auto& title : titles)
        tasks.Remove(title);
}

void CheatWindowData::RefreshControl(const std::string& category)
{
    if (const Category* tasks = GetCategoryContent(category))
        for (const auto& [title, task] : *tasks)
            task->RefreshControl();
}

void CheatWindowData::Close()
{
    CheatController::Instance().CloseWindow(Name);
}

void CheatWindowData::RefreshView()
{
    // The weak pointer is copied now but locked when the work runs, so a view that has gone by
    // then is skipped.
    CheatController::Instance().Defer(
        [weak = CheatWindowUI]
        {
            if (auto view = weak.lock())
                view->RefreshCurrentCategory();
        });
}
} // namespace VornFramework
