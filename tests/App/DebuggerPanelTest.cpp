// The developer panel in the booted game: shown only once the SDK's services are ready, painted
// over the game (the screenshots show it), Info first with its tokens masked, then the Remote tab.
#include "App/DebuggerGame.h"
#include "Engine/Gui/GuiLayer.h"
#include "Engine/SecretText.h"
#include "GameServices/VornSDKService.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "VornDebugger/AdStatus.h"
#include "VornDebugger/DebuggerViewRoot.h"
#include "VornDebugger/GlobalVars.h"
#include "VornDebugger/VornSDKDebugger.h"
#include "VornSDK/VornSDK.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <string>

namespace
{
using DebuggerPanelTest = AppTest::DebuggerGame;

TEST_F(DebuggerPanelTest, OpensOnInfoOnceTheServicesAreReadyAndSwitchesToRemote)
{
    pictures = true;
    Boot();
    auto view = Vorn::DebuggerViewRoot::Instance();
    // Services may already be ready right after the boot; the early call can only be tested when
    // they are not.
    if (!Vorn::VornSDK::IsServiceReady())
    {
        VornFramework::VornSDKService::ShowDebugger();
        EXPECT_FALSE(view->OptionsShown()) << "nothing before the services are ready";
    }
    ASSERT_TRUE(RunUntil([] { return Vorn::VornSDK::IsServiceReady(); }));
    ASSERT_TRUE(RunUntil([] { return !Vorn::ZEBConfig::ZEB_UID().empty(); }));
    // Taken before the panel opens, so that the higher count after three frames shows that the GUI
    // is being built.
    const int built = Engine::GuiLayer::FramesBuilt();
    VornFramework::VornSDKService::ShowDebugger();
    ASSERT_TRUE(view->OptionsShown());
    ASSERT_FALSE(view->DisplayedTabs().empty());
    EXPECT_EQ(view->DisplayedTabs().front()->Label(), "Info");
    EXPECT_TRUE(view->DisplayedTabs().front()->Selected());
    for (const auto& row : view->DisplayedOptions())
        if (row->Label() == "Device ID")
        {
            EXPECT_EQ(row->Content(), Engine::SecretText::Mask(Vorn::ZEBConfig::ZEB_DEVICE_ID()));
        }
    Frames(3);
    EXPECT_GT(Engine::GuiLayer::FramesBuilt(), built);
    Screenshot("debugger_info.png");

    // Raises the tab-click event directly with the tab's label, so no pointer position is
    // involved. Remote is expected at index 3, the fourth tab.
    Vorn::GlobalVars::Events::OnUIEvent().Raise(Vorn::GlobalVars::Events::EventTabClicked, "Remote");
    EXPECT_EQ(view->DisplayedTabs()[3]->Label(), "Remote");
    EXPECT_TRUE(view->DisplayedTabs()[3]->Selected());
    Frames(3);
    Screenshot("debugger_remote.png");
    // At 540 px the Fetch row's button keeps its whole caption inside the screen.
    const auto& fetch = *view->DisplayedOptions().front();
    ASSERT_EQ(fetch.Label(), "Fetch");
    // std::get throws if the row's first child is not a button.
    auto& fetchAll = std::get<Vorn::VButton>(view->Option(0).Children().at(0));
    EXPECT_GE(fetchAll.ScreenRect.width, ImGui::CalcTextSize("Fetch All").x);
    // The right edge is x plus width: on a 540 px screen a button at 400 may be 140 wide, but 150
    // would end at 550 and fail.
    EXPECT_LE(fetchAll.ScreenRect.x + fetchAll.ScreenRect.width, Engine::Application::ScreenSize().x);

    view->OnCloseClicked();
    EXPECT_TRUE(view->AdStatusMonitor()->Active()) << "the monitor in the panel's place";
    VornFramework::VornSDKService::ShowDebugger();
    view->OnCloseClicked();
    // Two openings and two closings were made by now, yet just one true and one false are
    // expected, so listeners must not count on an event for each call.
    EXPECT_EQ(displayed, (std::vector<bool>{true, false}));

    Vorn::AdStatus::HideMonitor();
    // One frame passes after the monitor is hidden before the count is taken; from there three
    // more frames must leave it unchanged.
    Frames(1);
    const int closed = Engine::GuiLayer::FramesBuilt();
    Frames(3);
    EXPECT_EQ(Engine::GuiLayer::FramesBuilt(), closed) << "nothing open: no GUI frame";
}
} // namespace
