// The developer switches in the booted game, from a system properties file: the debugger switch
// brings the ad status monitor up once the SDK is ready, and a tap on it opens the panel; the
// console switch opens the log console, whose commands filter it and start a rewarded load.
#include "App/DebuggerGame.h"
#include "Engine/Gui/GuiLayer.h"
#include "Engine/SecretText.h"
#include "Platform/SystemProperties/SystemProperties.h"
#include "Vorn.Ads/AdService.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "VornDebugger/AdStatus.h"
#include "VornDebugger/DebuggerViewRoot.h"
#include "VornDebugger/VornDebugConsole.h"
#include "VornSDK/VornSDK.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace
{
// The bundle id of the packaged services config.
constexpr const char* kBundleId = "com.vorn.quorvelantix";

class DeveloperSwitchTest : public AppTest::DebuggerGame
{
protected:
    void TearDown() override
    {
        unsetenv(Platform::SystemProperties::FileVariable);
        DebuggerGame::TearDown();
    }

    void SetSwitch(const std::string& key)
    {
        const auto path = dir.Path() / "system.prop";
        std::ofstream(path) << key << "=" << kBundleId << "\n";
        setenv(Platform::SystemProperties::FileVariable, path.c_str(), 1);
    }

    // A tap of the injected pointer: over the point, pressed, released, a frame each.
    static void TapAt(float x, float y)
    {
        for (bool down : {false, true, false})
        {
            Engine::GuiLayer::InjectPointer(x, y, down);
            Frames(1);
        }
    }

    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(DeveloperSwitchTest, TheDebuggerSwitchShowsTheMonitorAndATapOnItOpensThePanelOnInfo)
{
    pictures = true;
    SetSwitch("debug.com.vorn.debugger");
    Boot();
    auto view = Vorn::DebuggerViewRoot::Instance();
    ASSERT_TRUE(RunUntil([] { return Vorn::VornSDK::IsServiceReady(); }));
    const auto monitor = view->AdStatusMonitor();
    EXPECT_TRUE(monitor->Active());
    EXPECT_FALSE(view->OptionsShown());
    // Each format past its first load: no "not ready" section left.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            const std::string& text = monitor->Text();
            return Has(text, "BADS: ") && Has(text, "IADS: ") && Has(text, "RADS: ") &&
                   !Has(text, "not ready") && !Has(text, "loading...");
        }))
        << monitor->Text();
    Frames(3);
    Screenshot("ad_status_monitor.png");

    ASSERT_TRUE(RunUntil([] { return !Vorn::ZEBConfig::ZEB_UID().empty(); }));
    const Engine::Vector2 at = monitor->Position();
    TapAt(at.x + 30, at.y + 30);
    ASSERT_TRUE(view->OptionsShown()) << "the tap opens the panel";
    EXPECT_FALSE(monitor->Active());
    ASSERT_FALSE(view->DisplayedTabs().empty());
    EXPECT_EQ(view->DisplayedTabs().front()->Label(), "Info");
    EXPECT_TRUE(view->DisplayedTabs().front()->Selected());
    bool masked = false;
    for (const auto& row : view->DisplayedOptions())
        if (row->Label() == "Auth Token" || row->Label() == "Device ID")
        {
            EXPECT_EQ(row->Content().find(Vorn::ZEBConfig::ZEB_DEVICE_ID()), std::string::npos);
            masked = true;
        }
    EXPECT_TRUE(masked);
    Frames(3);
    Screenshot("debugger_from_monitor.png");

    view->OnCloseClicked();
    EXPECT_TRUE(monitor->Active());
    EXPECT_EQ(displayed, (std::vector<bool>{true, false}));
}

TEST_F(DeveloperSwitchTest, TheConsoleSwitchOpensTheConsoleWhoseCommandsFilterAndLoad)
{
    SetSwitch("debug.com.vorn.console");
    Boot();
    auto& console = Vorn::Debug::VornDebugConsole::Instance();
    ASSERT_TRUE(RunUntil([&] { return console.IsConsoleActive(); }));
    ASSERT_NE(console.Console(), nullptr);
    EXPECT_EQ(Vorn::AdStatus::Presenter(), nullptr) << "the other switch is off: no monitor";
    ASSERT_TRUE(RunUntil([] { return Vorn::VornSDK::IsServiceReady(); }));

    console.Console()->Run("vorn");
    const auto lines = console.Console()->VisibleEntries();
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines)
        EXPECT_TRUE(Has(line.text, "[Vorn]")) << line.text;

    // Once the first rewarded ad is in, the command asks for another.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("--- RADS loaded"); }));
    auto& ads = Vorn::Ads::AdService::Instance();
    int loads = 0;
    const int id = ads.OnRadsLoad.Add([&](const auto&) { ++loads; });
    console.Console()->Run("loadrv");
    ads.OnRadsLoad.Remove(id);
    EXPECT_TRUE(log.Contains("[Vorn] --- Force call load RV"));
    EXPECT_EQ(loads, 1);
}
} // namespace
