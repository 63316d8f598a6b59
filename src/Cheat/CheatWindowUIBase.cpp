/*
 * Runs a cheat window on screen: InitWindow ties the view to its data, lists the categories and
 * selects the saved or first one, and a change of selection rebinds the rows and recolours the
 * bar. Set the drawer before InitWindow, since the first selection already draws. The view must be
 * owned by a shared_ptr, because the window data and the deferred clicks reach it through weak
 * pointers.
 */
#include "Cheat/CheatWindowUIBase.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatWindowData.h"
#include "Views/Level/LevelController.h"

using namespace VornFramework;

void CheatWindowUIBase::InitWindow(const std::string& windowName)
{
    _currentWindow = windowName;
    _cheatWindowData = &CheatController::Instance().GetWindow(windowName);
    _cheatWindowData->CheatWindowUI = weak_from_this();

    _categoryButtons.clear();
    for (const std::string& name : _cheatWindowData->GetCategory())
        _categoryButtons.emplace_back(name, COLOR_CATEGORY_DARK);

    auto saved = sCategorySave.find(windowName);
    if (saved != sCategorySave.end())
        SetCategory(saved->second);
    else
        SetCategory(_categoryButtons.empty() ? std::string() : _categoryButtons.front().first);
}

void CheatWindowUIBase::SetCategory(const std::string& category)
{
    // The first selection always draws, even of the empty name of a window without categories.
    if (_categoryChosen && category == _currentCategory)
        return;
    _categoryChosen = true;
    // Set before the two refreshes, which both read the current category.
    _currentCategory = category;
    sCategorySave[_currentWindow] = category;
    RefreshCurrentCategory();
    RefreshCategoryButton();
}

void CheatWindowUIBase::RefreshCategoryButton()
{
    for (auto& [name, color] : _categoryButtons)
        color = name == _currentCategory ? COLOR_CATEGORY_LIGHT : COLOR_CATEGORY_DARK;
    if (_drawer)
        _drawer->DrawCategoryButtons();
}

void CheatWindowUIBase::ClickCategory(const std::string& category)
{
    CheatController::Instance().RunAction(
        [weak = weak_from_this(), category]
        {
            // Queued from inside the action, the switch waits until the action has returned; a
            // view that is gone by then is skipped.
            CheatController::Instance().Defer(
                [weak, category]
                {
                    if (auto view = weak.lock())
                        view->SetCategory(category);
                });
        });
}

void CheatWindowUIBase::ClickClose()
{
    // A copy, so the action does not depend on this view while its window is closing.
    const std::string window = _currentWindow;
    CheatController::Instance().RunAction([window] { CheatController::Instance().CloseWindow(window); });
}

namespace VornFramework
{
MainWindowUI::~MainWindowUI()
{
    // Rows can outlive the view, so their controls are unbound here and a later refresh calls no
    // widget. The drawer must still be alive or already cleared to null.
    ClearRows();
}

void MainWindowUI::ClearRows()
{
    // Unbound before the drawer clears its rows, so that no control keeps the callback of a
    // removed widget.
    for (const auto& task : _taskGoList)
        for (const auto& control : task->CheatObjList())
            control->ClearControl();
    _taskGoList.clear();
    if (_drawer)
        _drawer->ClearRows();
}

void MainWindowUI::RefreshCurrentCategory()
{
    ClearRows();
    if (_cheatWindowData == nullptr)
        return;
    const CheatWindowData::Category* tasks = _cheatWindowData->GetCategoryContent(CurrentCategory());
    // The old rows are already cleared, so an unknown category shows an empty list.
    if (tasks == nullptr)
        return;
    for (const auto& [title, task] : *tasks)
    {
        // The row is added to the list after this, so size() is its index: 0 for the first, 1 for
        // the next. A drawer binds the controls to its widgets itself; without one they are bound
        // here with no widget callback.
        if (_drawer)
            _drawer->DrawRow(_taskGoList.size(), task);
        else
            for (const auto& control : task->CheatObjList())
                control->SetControl();
        _taskGoList.push_back(task);
    }
}

::CheatTask* MainWindowUI::FindTask(const std::string& title) const
{
    for (const auto& task : _taskGoList)
        if (task->Title() == title)
            return task.get();
    return nullptr;
}

// Needs no row or category: the press goes straight to the level controller, inside the guard that
// logs what it throws.
void LevelWindow::ClickAutoMatch()
{
    CheatController::Instance().RunAction([] { TileGamePlay::LevelController::Instance().CheatAutoFind(); });
}
} // namespace VornFramework
