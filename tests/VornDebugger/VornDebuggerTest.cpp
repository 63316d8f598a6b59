// The debugger panel's model against a view that records what it is told to show.
#include "VornDebugger/VornDebugger.h"

#include "Engine/Clipboard.h"
#include "Support/LogCapture.h"
#include "VornDebugger/GlobalVars.h"
#include "VornDebugger/RecordingDebuggerView.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Vorn::GlobalVars;
using Vorn::VornDebugger;
using VornDebuggerTesting::RecordingView;

class VornDebuggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old panel goes first and the view is set before a test first calls Panel(), so the
        // new panel draws into this recorder.
        VornDebugger::Reset();
        view = std::make_shared<RecordingView>();
        VornDebugger::SetView(view);
    }
    void TearDown() override
    {
        VornDebugger::Reset();
        VornDebugger::SetView(nullptr);
    }

    VornDebugger& Panel() { return VornDebugger::Instance(); }

    std::shared_ptr<RecordingView> view;
    EngineTest::LogCapture log{EngineTest::LogCapture::Echo::Off};
};

TEST(VornDebuggerUriTest, SplitsTabAndRowAtTheFirstSlash)
{
    struct Case
    {
        const char* uri;
        const char* tab;
        const char* row;
    };
    // The defaults aren't even. Without a slash the text is dropped and both become "Tab" and
    // "Opt"; an empty row after the slash becomes "Opt", but an empty tab before it stays empty.
    // Later slashes belong to the row, so "Info/a/b/" gives "a/b/".
    const Case cases[] = {
        {"no slash", "Tab", "Opt"},  {"Info/", "Info", "Opt"},      {"/Row", "", "Row"},
        {"Info/Uid", "Info", "Uid"}, {"Info/a/b/", "Info", "a/b/"}, {"", "Tab", "Opt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VornDebugger::SplitOptionUri(c.uri), std::make_pair(std::string(c.tab), std::string(c.row)))
            << c.uri;
}

TEST_F(VornDebuggerTest, AnEqualRowIsRefusedAndItsRecordNeverDraws)
{
    auto first = Panel().AddOption("Info/Uid", "u1");
    // Refused although its content differs, so the content takes no part in the comparison. The
    // caller still gets a usable record back, and its label simply never reaches a page.
    auto second = Panel().AddOption("Info/Uid", "u2");
    ASSERT_EQ(Panel().Options("Info")->size(), 1u);
    second->AddLabel("lost");
    // Compared as it is now: the first has a widget, so the same uri declared again is stored.
    first->AddLabel("x");
    auto third = Panel().AddOption("Info/Uid", "u3");
    EXPECT_EQ(Panel().Options("Info")->size(), 2u);
    // third is already in the list and equals itself, so offering it again is refused.
    EXPECT_FALSE(Panel().TryToAddOption("Info", third));
    Panel().ShowPage("Info");
    EXPECT_EQ(view->rows, (std::vector<std::string>{"Uid=u1 <x>", "Uid=u3"}));
}

// The panel returns before the render hook and before showing the options, so an empty panel never
// covers the screen.
TEST_F(VornDebuggerTest, ShowPageWithNoTabsDoesNothing)
{
    int raised = 0;
    VornDebugger::BeforeTabPageRender().Add([&](const std::string&) { ++raised; });
    Panel().ShowPage("");
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(view->calls.empty());
}

TEST_F(VornDebuggerTest, RowsDrawTheirContentButtonsAndLabels)
{
    int clicked = 0;
    // An action turns the row into a button. Its caption is the content, or the row's name when
    // there is no content, as here.
    Panel().AddOption("Ads/Show Debugger", "", [&] { ++clicked; });
    Panel().AddOption("Ads/Captioned", "Open", [] {});
    Panel().AddOption("Ads/Empty", [] { return std::string(); });
    auto widgets = Panel().AddOption("Ads/Widgets", "w");
    widgets->AddButton("Go", [] {}).AddLabel("note");
    // Sizes the label, the last item so far. Widgets are numbered across the page: the two action
    // rows take 0 and 1, "Go" takes 2 and the label 3, hence "size 3" below.
    widgets->items.back().size = {300.0f, 40.0f};
    // An item of a kind the panel doesn't know is skipped: it adds nothing to the row and takes no
    // widget number.
    widgets->items.push_back({"slider", nullptr, "ignored"});
    Panel().ShowPage("Ads");

    EXPECT_EQ(view->rows, (std::vector<std::string>{"Show Debugger= [Show Debugger] clickable",
                                                    "Captioned=Open [Open] clickable",
                                                    "Empty=", "Widgets=w [Go] <note>"}));
    EXPECT_EQ(view->calls.back(), "size 3 300x40");
    view->actions.front()();
    EXPECT_EQ(clicked, 1);
}

TEST_F(VornDebuggerTest, TappingTheShownTabCallsItsContentAgain)
{
    int calls = 0;
    Panel().AddOption("Info/Count", [&] { return std::to_string(++calls); });
    Panel().AddOption("Other/Row", "x");
    std::vector<std::string> hooked;
    VornDebugger::BeforeTabPageRender().Add([&](const std::string& tab) { hooked.push_back(tab); });
    // No tab is named, so the panel opens the first one, "Info", and draws the row a first time.
    Panel().ShowPage("");
    // Raised on the event bus, as the recording view has no tabs to tap. The page is already
    // shown, but it is drawn again: the content function runs a second time and the hook fires
    // before that draw too.
    GlobalVars::Events::OnUIEvent().Raise(GlobalVars::Events::EventTabClicked, "Info");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(view->rows, (std::vector<std::string>{"Count=2"}));
    EXPECT_EQ(view->selected, "Info");
    EXPECT_EQ(view->tabs, (std::vector<std::string>{"Info", "Other"}));
    EXPECT_EQ(hooked, (std::vector<std::string>{"Info", "Info"}));
}

TEST_F(VornDebuggerTest, ClosingRaisesOnClosedAndLeavesTheMonitorHidingHideDoesNot)
{
    Panel().AddOption("Info/Row", "x");
    int closed = 0;
    VornDebugger::OnClosed().Add([&] { ++closed; });
    Panel().ShowPage("Info");
    EXPECT_TRUE(view->optionsShown);
    Panel().Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view->optionsShown);

    // A tap on the monitor opens the panel again on the page it last showed.
    GlobalVars::Events::OnUIEvent().Raise(GlobalVars::Events::EventMonitorClicked, "");
    EXPECT_TRUE(view->optionsShown);
    EXPECT_EQ(view->selected, "Info");
    // Hide closes the options without telling the listeners, so the count stays at the one Close.
    VornDebugger::Hide();
    EXPECT_FALSE(view->optionsShown);
    EXPECT_EQ(closed, 1);
    // Hiding the status brings the options back and showing it puts them away, so the two are not
    // on screen together.
    Panel().HideAdStatus();
    EXPECT_TRUE(view->optionsShown);
    Panel().ShowAdStatus();
    EXPECT_FALSE(view->optionsShown);
}

TEST_F(VornDebuggerTest, AnAbsentTabClearsTheRowsAndMarksNoTab)
{
    Panel().AddOption("Info/Row", "x");
    Panel().ShowPage("Info");
    // Called directly with a tab that doesn't exist. The rows of "Info" must not stay under a
    // selection that no longer matches them.
    Panel().RenderPage("Nowhere");
    EXPECT_TRUE(view->rows.empty());
    EXPECT_EQ(view->selected, "");
    EXPECT_TRUE(log.Contains("Tab [Nowhere] not found!"));
}

TEST_F(VornDebuggerTest, ATabRebuiltAtOnceKeepsItsPlace)
{
    Panel().AddOption("Info/a", "1");
    Panel().AddOption("Remote/k", "v");
    Panel().AddOption("Vibration/b", "2");
    // The first call removes the tab, the second finds none and returns false. The tab's place is
    // remembered, so "Remote" comes back between its old neighbours, while a name not seen before
    // goes to the end.
    EXPECT_TRUE(Panel().DeleteTable("Remote"));
    EXPECT_FALSE(Panel().DeleteTable("Remote"));
    Panel().AddOption("Remote/k", "w");
    EXPECT_EQ(Panel().TabNames(), (std::vector<std::string>{"Info", "Remote", "Vibration"}));
    Panel().AddOption("Later/c", "3");
    EXPECT_EQ(Panel().TabNames().back(), "Later");

    EXPECT_TRUE(Panel().DeleteOption("Info/a"));
    EXPECT_FALSE(Panel().DeleteOption("Info/a"));
    EXPECT_FALSE(Panel().TryDeleteOption("Nowhere", "a"));
    // Deleting the last row leaves the tab in place with an empty list; only DeleteTable removes
    // the tab itself.
    EXPECT_TRUE(Panel().Options("Info")->empty());
}

TEST_F(VornDebuggerTest, AThrowingContentGivesAnEmptyRowAndTheDrawGoesOn)
{
    // The exception is caught for this row alone: its text goes to the log, the row keeps its
    // name, and the row after it is still drawn.
    Panel().AddOption("Info/Bad", []() -> std::string { throw std::runtime_error("broken"); });
    Panel().AddOption("Info/Good", "ok");
    Panel().ShowPage("Info");
    EXPECT_EQ(view->rows, (std::vector<std::string>{"Bad=", "Good=ok"}));
    EXPECT_TRUE(log.Contains("broken"));
}

TEST_F(VornDebuggerTest, CopyPutsTheContentOfTheTapOnTheClipboard)
{
    std::string value = "first";
    int after = 0;
    auto row = Panel().AddOption("Info/Uid", [&] { return value; });
    Vorn::OptionLayoutExtension::AddCopyButton(*row, [&] { ++after; });
    Panel().ShowPage("Info");
    // Changed after the draw without drawing again. The copy button calls the content function at
    // the tap and copies "second", while the row on the page still reads "first".
    value = "second";
    view->actions.front()();
    EXPECT_EQ(Engine::Clipboard::GetText(), "second");
    EXPECT_EQ(after, 1);
    EXPECT_EQ(view->rows.front(), "Uid=first [Copy]");
}
} // namespace
