/*
 * Checks the rows of the cheat menu and their controls at the level of control objects, with no
 * widgets or taps. A test adds rows to the shared controller under a window name, builds a view
 * for that name, and then drives the controls through calls such as Click, Type, Choose and Move.
 * Values flow two ways: a getter fills a control when it is set or refreshed, and a callback hands
 * the player's value to a local variable that the test reads. The fixture does not reset the
 * controller, so tests stay apart by using window or category names of their own.
 */
#include "Cheat/CheatTask.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatWindowData.h"
#include "Cheat/CheatWindowUIBase.h"
#include "Engine/Debug.h"
#include "GameServices/VornSDKService.h"

#include <gtest/gtest.h>
#include <memory>

using namespace VornFramework;

namespace
{
// Rows of a window of their own, shown by a view of their own: nothing of the game's menu.
class CheatTaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        VornSDKService::SetCheatFlag(true);
        // The running test's name makes the window name unique, for example
        // "Test.AWindowWithoutCategoriesShowsNothing". Rows that an earlier test left in the
        // controller belong to another window and cannot change the counts checked here.
        _window = std::string("Test.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The last chosen category outlives its window. Forgetting it lets a window that a test
        // shows for the first time start on its first category.
        CheatWindowUIBase::ForgetSavedCategories();
    }
    void TearDown() override { VornSDKService::SetCheatFlag(false); }

    // Returns the row itself, so Append calls can be chained on it. A category and title already
    // in use give back the existing row rather than a second one.
    CheatTask& Add(const std::string& category, const std::string& title)
    {
        return CheatController::Instance().AddTask(_window, category, title);
    }
    // The caller owns the view. Rows are added before this call, since InitWindow picks the
    // category and builds its rows.
    std::shared_ptr<MainWindowUI> Show()
    {
        auto view = std::make_shared<MainWindowUI>();
        view->InitWindow(_window);
        return view;
    }

    std::string _window;
};

TEST_F(CheatTaskTest, ATitleAddedTwiceIsOneRowWithTheControlsOfBothCallsInOrder)
{
    Add("A", "row").AppendLabel("first");
    Add("A", "row").AppendButton("second", nullptr);
    Add("A", "other");
    auto view = Show();
    ASSERT_EQ(view->ShownTasks().size(), 2u);
    // Rows keep the order in which their titles were first added, so the front one is "row"
    // although "other" was added last.
    const CheatTask& row = *view->ShownTasks().front();
    ASSERT_EQ(row.CheatObjList().size(), 2u);
    EXPECT_EQ(row.Find<CheatLabel>()->Text(), "first");
    EXPECT_EQ(row.Find<CheatButton>()->Title(), "second");
}

// An input normally brings two controls, its field and its apply button. Without a callback
// neither is added, which is why the list must be empty and not just lack a button.
TEST_F(CheatTaskTest, ALabelWithoutGetterAndAnInputWithoutCallbackAddNothing)
{
    CheatTask& row = Add("A", "row");
    row.AppendLabel(std::function<std::string()>{})
        .AppendInput([] { return std::string("1"); }, nullptr, false);
    EXPECT_TRUE(row.CheatObjList().empty());
}

TEST_F(CheatTaskTest, DropDownShowsTheLastMatchAndCallsOnlyForAnotherEntry)
{
    // The index `shown` is expected once the getters have run, `chosen` is the index then picked,
    // and `calls` is how often the callback may run in total.
    struct Case
    {
        const char* name;
        std::vector<std::string> entries;
        std::string current;
        int shown;
        int chosen;
        int calls;
    };
    const Case cases[] = {
        {"no match shows entry 0, choosing it is no change", {"a", "b", "c"}, "x", 0, 0, 0},
        {"no match, another entry calls once", {"a", "b", "c"}, "x", 0, 2, 1},
        {"two matches show the later", {"b", "a", "b"}, "b", 2, 2, 0},
        {"re-choosing the current entry calls nothing", {"a", "b"}, "b", 1, 1, 0},
    };
    for (const Case& c : cases)
    {
        int calls = 0;
        int lastIndex = -1;
        // The case name serves as the category. With a shared category and title, the drop-down
        // would be appended to the row of the case before.
        CheatTask& row = Add(c.name, "row")
                             .AppendDropDown([&c] { return c.entries; }, [&c] { return c.current; },
                                             [&](int index)
                                             {
                                                 ++calls;
                                                 lastIndex = index;
                                             });
        auto* dropDown = row.Find<CheatDropDown>();
        // Runs both getters and works out the selection. For entries b, a, b with current "b",
        // entries 0 and 2 match and 2 is shown; for current "x" nothing matches and 0 is shown.
        dropDown->SetControl();
        EXPECT_EQ(dropDown->CurrentSelection(), c.shown) << c.name;
        dropDown->Choose(c.chosen);
        // Choosing the same index again must not call back, because the first choice made it the
        // current selection. In the second case the selection goes from 0 to 2 with one call, and
        // the repeat adds none.
        dropDown->Choose(c.chosen);
        EXPECT_EQ(calls, c.calls) << c.name;
        if (c.calls > 0)
        {
            EXPECT_EQ(lastIndex, c.chosen) << c.name;
        }
    }
}

// The values 2.9 and -2.9 tell truncation from its neighbours: rounding would give 3 and -3, and
// flooring would give 2 and -3.
TEST_F(CheatTaskTest, IntegerSliderAppliesTheValueTruncatedTowardZero)
{
    for (float value : {2.9F, -2.9F})
    {
        int applied = 0;
        CheatTask& row = Add("A", value > 0 ? "up" : "down")
                             .AppendSlider(
                                 -5, 5, [] { return 0.0F; }, [&](int v) { applied = v; }, false);
        // No view shows this row, so the test sets up its controls itself before moving the
        // slider.
        for (const auto& control : row.CheatObjList())
            control->SetControl();
        row.Find<CheatSlider>()->Move(value);
        EXPECT_EQ(row.Find<CheatSlider>()->ValueText(), value > 0 ? "2" : "-2");
        row.Find<CheatButton>()->Click();
        EXPECT_EQ(applied, value > 0 ? 2 : -2);
    }
    // Float bounds give a float slider, whose text has two decimals. The slider is added even
    // though its callback is null, unlike an input.
    CheatTask& floatRow = Add("A", "float")
                              .AppendSlider(
                                  0.0F, 1.0F, [] { return 0.5F; }, nullptr, false);
    floatRow.Find<CheatSlider>()->SetControl();
    EXPECT_EQ(floatRow.Find<CheatSlider>()->ValueText(), "0.50");
}

TEST_F(CheatTaskTest, InputAppliesTheTypedTextAndClosesOnlyWithApplyAndClose)
{
    std::string applied;
    // Applying does not change this value, so the getter keeps returning "1". That separates what
    // was typed from what a refresh brings back.
    std::string shown = "1";
    // The last argument picks the button's title: false gives "Apply", true gives "Apply&Close".
    Add("A", "keep")
        .AppendInput([&] { return shown; }, [&](const std::string& text) { applied = text; }, false);
    Add("A", "close")
        .AppendInput([&] { return shown; }, [&](const std::string& text) { applied = text; }, true);

    auto view = Show();

    CheatTask* keep = view->FindTask("keep");
    EXPECT_EQ(keep->Find<CheatButton>()->Title(), "Apply");
    keep->Find<CheatInput>()->Type("7");
    keep->Find<CheatButton>()->Click();
    EXPECT_EQ(applied, "7");
    EXPECT_EQ(keep->Find<CheatInput>()->FieldText(), "7");
    // A refresh reads the getter again and overwrites the typed "7" with "1". The click alone had
    // left the field as it was.
    keep->RefreshControl();
    EXPECT_EQ(keep->Find<CheatInput>()->FieldText(), "1");

    CheatTask* close = view->FindTask("close");
    EXPECT_EQ(close->Find<CheatButton>()->Title(), "Apply&Close");
    close->Find<CheatInput>()->Type("9");
    close->Find<CheatButton>()->Click();
    EXPECT_EQ(applied, "9");
}

TEST_F(CheatTaskTest, SwitchingAwayAndBackRebuildsRowsWithCurrentValues)
{
    int value = 1;
    Add("A", "row").AppendLabel([&] { return std::to_string(value); });
    Add("B", "row").AppendLabel("b");
    auto view = Show();
    // The control belongs to the row and not to the drawn view, so this pointer stays usable while
    // the row is off screen and after it returns.
    CheatLabel* label = view->FindTask("row")->Find<CheatLabel>();
    EXPECT_EQ(label->Text(), "1");

    value = 2;
    view->ClickCategory("B");
    EXPECT_EQ(view->CurrentCategory(), "B");
    EXPECT_FALSE(label->IsBound());
    // The value is already 2, but an unbound label ignores the refresh and keeps "1" until its
    // category is shown again.
    label->RefreshControl();
    EXPECT_EQ(label->Text(), "1") << "a row off screen is not refreshed";
    view->ClickCategory("A");
    EXPECT_EQ(label->Text(), "2");
    EXPECT_EQ(view->CategoryButtons().front().second.r, CheatWindowUIBase::COLOR_CATEGORY_LIGHT.r);
    EXPECT_EQ(view->CategoryButtons().back().second.r, CheatWindowUIBase::COLOR_CATEGORY_DARK.r);
}

TEST_F(CheatTaskTest, AReopenedWindowSelectsTheCategoryLastChosenAndANewOneItsFirst)
{
    Add("A", "row");
    Add("B", "row");
    auto first = Show();
    EXPECT_EQ(first->CurrentCategory(), "A");
    first->ClickCategory("B");
    // Drops the first view before the window is shown again, so "B" can only come from the saved
    // choice and not from a view still open.
    first.reset();
    EXPECT_EQ(Show()->CurrentCategory(), "B");
}

TEST_F(CheatTaskTest, AWindowWithoutCategoriesShowsNothing)
{
    auto view = Show();
    EXPECT_TRUE(view->CategoryButtons().empty());
    EXPECT_TRUE(view->ShownTasks().empty());
}

// The click that closes the window or rebuilds its category finishes before either happens.
TEST_F(CheatTaskTest, CloseAndRebuildAskedInsideAClickRunAfterItReturns)
{
    CheatController& cheat = CheatController::Instance();
    int after = 0;
    CheatTask& row = cheat.AddTask(CheatController::MainWindowName, "CheatTaskTest.own", "row");
    row.AppendButton("close",
                     [&](CheatTask& task)
                     {
                         task.ParentWindowData->Close();
                         task.ParentWindowData->ClearCategoryTask("CheatTaskTest.own");
                         task.ParentWindowData->RefreshView();
                         EXPECT_NE(cheat.GetOpenWindow(CheatController::MainWindowName), nullptr)
                             << "still open inside the click";
                         EXPECT_EQ(task.Title(), "row") << "the row is alive inside the click";
                         ++after;
                     });
    cheat.ShowWindow(CheatController::MainWindowName);
    // Shares ownership of the view. The controller lets go of it when the window closes, and the
    // last check still needs to read its rows.
    auto view = std::dynamic_pointer_cast<MainWindowUI>(cheat.GetOpenWindow(CheatController::MainWindowName));
    ASSERT_NE(view, nullptr);
    // Selects the category explicitly, so the test does not depend on which one Main opens with.
    view->ClickCategory("CheatTaskTest.own");
    ASSERT_NE(view->FindTask("row"), nullptr);
    view->FindTask("row")->FindButton("close")->Click();
    // The counter is raised on the callback's last line, so 1 shows that the click ran to its end
    // despite the three requests.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(cheat.GetOpenWindow(CheatController::MainWindowName), nullptr);
    EXPECT_TRUE(view->ShownTasks().empty())
        << "the view, kept alive here, was redrawn once the click returned";
}
} // namespace
