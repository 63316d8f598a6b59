// The panel view's pools, names, sizes and colours, and its taps on the panel's event bus; and
// the panel painted by the GUI layer into an offscreen frame.
#include "VornDebugger/DebuggerViewRoot.h"

#include "Engine/Gui/GuiLayer.h"
#include "VornDebugger/GlobalVars.h"
#include "VornDebugger/VornDebugger.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Vorn::DebuggerViewRoot;
using Vorn::GlobalVars;
using Vorn::VornDebugger;

TEST(DebuggerViewRootTest, RedrawingReusesThePooledTabsAndRows)
{
    DebuggerViewRoot view;
    // Draws the page the way the panel does: tabs, then a clean, then the rows. Without the clean
    // the rows would pile up from one draw to the next.
    auto draw = [&]
    {
        view.RefreshTabs("Info", {"Info", "Ads"});
        view.CleanOptions();
        view.RegisterOption("Uid", "u1");
        view.RegisterOption("", "no name");
        view.RegisterOption("Device", "");
    };
    draw();
    // Taken after the first draw. Tabs and rows are numbered apart, so both start at 0.
    std::vector<std::string> names;
    for (const auto& tab : view.DisplayedTabs())
        names.push_back(tab->Name);
    for (const auto& row : view.DisplayedOptions())
        names.push_back(row->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"tab_0", "tab_1", "opt_0", "opt_1", "opt_2"}));
    // Without reuse three draws would use up six tab ids and nine row ids, and the last ones would
    // be 5 and 8 instead of 1 and 2.
    draw();
    draw();
    // Ids grow only when a pool is empty: a fourth row is new.
    EXPECT_EQ(view.DisplayedTabs().back()->GID, 1);
    EXPECT_EQ(view.DisplayedOptions().back()->GID, 2);
    view.RegisterOption("Fourth", "");
    EXPECT_EQ(view.DisplayedOptions().back()->Name, "opt_3");

    EXPECT_FALSE(view.Option(1).NameLabel().Active) << "a fresh row with an empty name";
    EXPECT_FALSE(view.Option(2).ContentLabel().Active) << "an empty content";
    // The stripe follows the row's place on the page, so the fourth row, though new, carries on
    // the pattern. The colours are told apart by their alpha.
    const Engine::Color stripes[] = {GlobalVars::Colors::Gray, GlobalVars::Colors::Gray2,
                                     GlobalVars::Colors::Gray, GlobalVars::Colors::Gray2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view.Option(i).Background().a, stripes[i].a) << i;
    // "Info" was passed as the selected tab and takes the highlight; "Ads" keeps the plain colour.
    EXPECT_EQ(view.DisplayedTabs()[0]->_btn.Color.a, GlobalVars::Colors::LightGreen.a);
    EXPECT_EQ(view.DisplayedTabs()[1]->_btn.Color.a, GlobalVars::Colors::Gray.a);
}

TEST(DebuggerViewRootTest, RowWidgetsTakeTheirSizesAndAClickableRowHidesItsTexts)
{
    DebuggerViewRoot view;
    const int row = view.RegisterOption("Remote/Fetch", "text");
    // The returned numbers are the handles that SetWidgetSize takes. Children() is indexed by the
    // place within the row, which is why the label is child 1 below.
    const int button = view.AddOptionButton(row, "Fetch All", [] {});
    const int label = view.AddOptionLabel(row, "note", Engine::ETextAnchor::MiddleLeft);
    auto& children = view.Option(row).Children();
    // The default widths before a size is set: 120 for a button, 300 for a label. std::get also
    // checks the kind of the child, as it throws when the variant holds another type.
    EXPECT_EQ(std::get<Vorn::VButton>(children[0]).Size.x, 120.0f);
    EXPECT_EQ(std::get<Vorn::VLabel>(children[1]).Size.x, 300.0f);
    EXPECT_EQ(std::get<Vorn::VLabel>(children[1]).Name, "note");
    view.SetWidgetSize(label, {50.0f, 20.0f});
    EXPECT_EQ(std::get<Vorn::VLabel>(children[1]).Size.y, 20.0f);
    (void)button;
    // Both texts are hidden although neither is empty, so a clickable row shows its button in
    // their place.
    view.SetClickable(row, true);
    EXPECT_FALSE(view.Option(row).NameLabel().Active);
    EXPECT_FALSE(view.Option(row).ContentLabel().Active);
    // Sends the row back to the pool while it is clickable and has two widgets. The next
    // RegisterOption must undo both, or the old button and the hidden name would turn up in an
    // unrelated row.
    view.CleanOptions();
    const int again = view.RegisterOption("Other", "x");
    EXPECT_TRUE(view.Option(again).Children().empty()) << "a recycled row loses its widgets";
    EXPECT_TRUE(view.Option(again).NameLabel().Active);
}

// Uses the real view and the real panel together, with no fixture, so the test itself resets the
// panel at both ends and lets go of the view.
TEST(DebuggerViewRootTest, TapsReachThePanelThroughItsEventBus)
{
    VornDebugger::Reset();
    auto view = std::make_shared<DebuggerViewRoot>();
    VornDebugger::SetView(view);
    auto& panel = VornDebugger::Instance();
    int infoDraws = 0;
    panel.AddOption("Info/Row", [&] { return std::to_string(++infoDraws); });
    panel.AddOption("Remote/Row", "v");
    int closed = 0;
    VornDebugger::OnClosed().Add([&] { ++closed; });
    panel.ShowPage("Info");
    EXPECT_TRUE(view->OptionsShown());
    // The view doesn't change the page itself. The click goes to the panel, which draws the
    // "Remote" rows back into the view and marks the new tab.
    view->DisplayedTabs()[1]->Click();
    EXPECT_EQ(view->DisplayedOptions().front()->Content(), "v");
    EXPECT_TRUE(view->DisplayedTabs()[1]->Selected());
    EXPECT_FALSE(view->DisplayedTabs()[0]->Selected());
    // The close takes the same way round: the panel hides the options and raises OnClosed once.
    view->OnCloseClicked();
    EXPECT_FALSE(view->OptionsShown());
    EXPECT_EQ(closed, 1);
    VornDebugger::Reset();
    VornDebugger::SetView(nullptr);
}
} // namespace
