#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class CheatTask;

namespace VornFramework
{
class CheatWindowData;
}

// What puts a window on screen: the view of its template. Without one (tests of the rows) a
// window binds its rows with nothing drawn.
class ICheatWindowDrawer
{
public:
    virtual ~ICheatWindowDrawer() = default;
    // The category bar: buttons for CategoryButtons() in their colours.
    virtual void DrawCategoryButtons() = 0;
    virtual void ClearRows() {}
    // One row of the selected category, drawn, with every control bound to its widget.
    virtual void DrawRow(size_t /*index*/, const std::shared_ptr<CheatTask>& /*task*/) {}
};

// A cheat window on screen: its category bar, the selected category and its close button. The
// window remembers per name, for the run, the category last chosen, so a reopened window
// returns to it.
class CheatWindowUIBase : public std::enable_shared_from_this<CheatWindowUIBase>
{
public:
    struct Color
    {
        float r, g, b, a;
    };
    static constexpr Color COLOR_CATEGORY_LIGHT{186.0F / 255.0F, 252.0F / 255.0F, 1.0F, 1.0F};
    static constexpr Color COLOR_CATEGORY_DARK{39.0F / 255.0F, 201.0F / 255.0F, 1.0F, 1.0F};

    virtual ~CheatWindowUIBase() = default;

    virtual void InitWindow(const std::string& windowName);
    void SetCategory(const std::string& category);
    virtual void RefreshCurrentCategory() {}
    void RefreshCategoryButton();

    // A press of a category button or of the close button: its effect waits until the press
    // has returned.
    void ClickCategory(const std::string& category);
    void ClickClose();

    const std::string& CurrentWindow() const { return _currentWindow; }
    const std::string& CurrentCategory() const { return _currentCategory; }
    VornFramework::CheatWindowData* WindowData() const { return _cheatWindowData; }
    // The category buttons in bar order, with their colour.
    const std::vector<std::pair<std::string, Color>>& CategoryButtons() const { return _categoryButtons; }

    static void ForgetSavedCategories() { sCategorySave.clear(); }

    // The view drawing this window, or null; the view clears it when it goes.
    void SetDrawer(ICheatWindowDrawer* drawer) { _drawer = drawer; }
    ICheatWindowDrawer* Drawer() const { return _drawer; }

protected:
    VornFramework::CheatWindowData* _cheatWindowData = nullptr;
    ICheatWindowDrawer* _drawer = nullptr;

private:
    static inline std::map<std::string, std::string> sCategorySave;

    std::string _currentWindow;
    std::string _currentCategory;
    bool _categoryChosen = false;
    std::vector<std::pair<std::string, Color>> _categoryButtons;
};

namespace VornFramework
{
// The Main window: the rows of the selected category, each bound while it is shown.
class MainWindowUI : public CheatWindowUIBase
{
public:
    ~MainWindowUI() override;
    void RefreshCurrentCategory() override;
    const std::vector<std::shared_ptr<::CheatTask>>& ShownTasks() const { return _taskGoList; }
    // The shown row with this title, or null.
    ::CheatTask* FindTask(const std::string& title) const;

private:
    void ClearRows();

    std::vector<std::shared_ptr<::CheatTask>> _taskGoList;
};

// The Level window: the auto-match button during a level.
class LevelWindow : public CheatWindowUIBase
{
public:
    void ClickAutoMatch();
};
} // namespace VornFramework
