// The developer panel in the booted game: shown only once the SDK's services are ready, painted
// over the game (the screenshots show it), Info first with its tokens masked, then the Remote tab.
#include "App/LocalServerGame.h"
#include "Engine/Gui/GuiLayer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/SecretText.h"
#include "GameServices/VornSDKService.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "VornDebugger/DebuggerViewRoot.h"
#include "VornDebugger/GlobalVars.h"
#include "VornDebugger/VornSDKDebugger.h"
#include "VornSDK/VornSDK.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{
class DebuggerPanelTest : public AppTest::LocalServerGame
{
protected:
    void TearDown() override
    {
        Vorn::VornSDKDebugger::Reset();
        LocalServerGame::TearDown();
    }

    void Screenshot(const std::string& name)
    {
        std::filesystem::create_directories("screenshots");
        const std::string path = "screenshots/" + name;
        Engine::Renderer::RequestScreenshot(path);
        RunUntil([] { return !Engine::Renderer::HasPendingScreenshot(); });
        EXPECT_TRUE(Engine::Renderer::LastScreenshotSucceeded());
        EXPECT_TRUE(std::filesystem::exists(path));
    }
};

TEST_F(DebuggerPanelTest, OpensOnInfoOnceTheServicesAreReadyAndSwitchesToRemote)
{
    pictures = true;
    Boot();
    auto view = Vorn::DebuggerViewRoot::Instance();
    if (!Vorn::VornSDK::IsServiceReady())
    {
        VornFramework::VornSDKService::ShowDebugger();
        EXPECT_FALSE(view->OptionsShown()) << "nothing before the services are ready";
    }
    ASSERT_TRUE(RunUntil([] { return Vorn::VornSDK::IsServiceReady(); }));
    ASSERT_TRUE(RunUntil([] { return !Vorn::ZEBConfig::ZEB_UID().empty(); }));
    const int built = Engine::GuiLayer::FramesBuilt();
    VornFramework::VornSDKService::ShowDebugger();
    ASSERT_TRUE(view->OptionsShown());
    ASSERT_FALSE(view->DisplayedTabs().empty());
    EXPECT_EQ(view->DisplayedTabs().front()->Label(), "Info");
    EXPECT_TRUE(view->DisplayedTabs().front()->Selected());
    for (const auto& row : view->DisplayedOptions())
        if (row->Label() == "Device ID")
            EXPECT_EQ(row->Content(), Engine::SecretText::Mask(Vorn::ZEBConfig::ZEB_DEVICE_ID()));
    for (int i = 0; i < 3; ++i)
        Engine::Application::Tick(1.0f / 60);
    EXPECT_GT(Engine::GuiLayer::FramesBuilt(), built);
    Screenshot("debugger_info.png");

    Vorn::GlobalVars::Events::OnUIEvent().Raise(Vorn::GlobalVars::Events::EventTabClicked, "Remote");
    EXPECT_EQ(view->DisplayedTabs()[3]->Label(), "Remote");
    EXPECT_TRUE(view->DisplayedTabs()[3]->Selected());
    for (int i = 0; i < 3; ++i)
        Engine::Application::Tick(1.0f / 60);
    Screenshot("debugger_remote.png");

    view->OnCloseClicked();
    const int closed = Engine::GuiLayer::FramesBuilt();
    for (int i = 0; i < 3; ++i)
        Engine::Application::Tick(1.0f / 60);
    EXPECT_EQ(Engine::GuiLayer::FramesBuilt(), closed) << "nothing open: no GUI frame";
}
} // namespace
