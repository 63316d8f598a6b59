// The facade's standard debugger tabs and developer switches, drawn into a recording view.
#include "VornDebugger/VornSDKDebugger.h"

#include "Engine/Clipboard.h"
#include "Engine/Debug.h"
#include "Platform/SystemProperties/SystemProperties.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "VornDebugger/DeveloperBuild.h"
#include "VornDebugger/RecordingDebuggerView.h"
#include "VornDebugger/VornDebugConsole.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKCallbacks.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Vorn::VornSDK;
using Vorn::VornSDKDebugger;
using VornDebuggerTesting::RecordingView;

// Debugger, SDK facade, identity values and the developer build override are static, so what one
// test changes would reach the next. SetUp and TearDown therefore both reset them, and the
// recording view stands in for the drawn window.
class VornSDKDebuggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VornSDKDebugger::Reset();
        VornSDK::Reset();
        Vorn::ZEBConfig::ClearMemory();
        view = std::make_shared<RecordingView>();
        Vorn::VornDebugger::SetView(view);
        // The id is kept because Remove needs it. The handler captures this, so it must be gone
        // before the fixture is destroyed.
        displayedId = Vorn::VornSDK::Callbacks::SDK::OnDebuggerDisplayed.Add([this](bool shown)
                                                                             { displayed.push_back(shown); });
    }
    void TearDown() override
    {
        Vorn::VornSDK::Callbacks::SDK::OnDebuggerDisplayed.Remove(displayedId);
        VornSDKDebugger::Reset();
        Vorn::VornDebugger::SetView(nullptr);
        VornSDK::Reset();
        // An empty optional drops the override that some tests set to true or false.
        Vorn::DeveloperBuild::SetForTests(std::nullopt);
        // The Console tab test turns logging off, so it is put back here even if an assertion
        // ended that test early.
        Engine::Debug::SetEnabled(true);
        // The switches test points this variable at a file in its own temporary directory, so it
        // must not stay set afterwards.
        unsetenv(Platform::SystemProperties::FileVariable);
    }

    // The rows of a tab as the view shows them.
    std::vector<std::string> Rows(const std::string& tab)
    {
        // Going through Debugger() gives the page the facade's standard tabs. The rows are
        // returned by value, so a caller's list stays as it was when a later page is drawn.
        VornSDKDebugger::Debugger().ShowPage(tab);
        return view->rows;
    }
    std::string Row(const std::string& tab, const std::string& name)
    {
        for (const std::string& row : Rows(tab))
            if (row.rfind(name + "=", 0) == 0)
                return row;
        return "<none>";
    }

    std::shared_ptr<RecordingView> view;
    std::vector<bool> displayed;
    int displayedId = 0;
    EngineTest::LogCapture log{EngineTest::LogCapture::Echo::Off};
};

// Before the services are ready both calls return false and leave the view untouched.
TEST_F(VornSDKDebuggerTest, ShownOnlyOnceTheServicesAreReadyAndDisplayedIsRaisedOnceEachWay)
{
    EXPECT_FALSE(VornSDKDebugger::ShowDebugger());
    EXPECT_FALSE(VornSDKDebugger::ShowAdStatus());
    EXPECT_TRUE(view->calls.empty());
    VornSDK::SetIsServiceReady(true);
    ASSERT_TRUE(VornSDKDebugger::ShowDebugger());
    EXPECT_EQ(view->tabs, (std::vector<std::string>{"Info", "Ads", "Console", "Remote", "Vibration"}));
    EXPECT_EQ(view->selected, "Info");
    Vorn::VornDebugger::Instance().Close();
    ASSERT_TRUE(VornSDKDebugger::ShowDebugger());
    Vorn::VornDebugger::Instance().Close();
    // Two rounds of opening and closing have run by now, yet the list holds one true and one
    // false: the second round is not reported again.
    EXPECT_EQ(displayed, (std::vector<bool>{true, false}));
    EXPECT_TRUE(VornSDKDebugger::ShowAdStatus());
    EXPECT_FALSE(view->optionsShown);
}

// Masking keeps the first four characters and adds four stars, so "device-1234567890" shows as
// "devi****". Uid is shown in full, and Push Token, for which no value was set, reads NULL but
// still has its Copy button.
TEST_F(VornSDKDebuggerTest, InfoListsTheIdsInOrderWithTokensMaskedAndNullForUnknown)
{
    Vorn::ZEBConfig::SetSavedDeviceId("device-1234567890");
    Vorn::ZEBConfig::SetFIREBASE_AUTH_TOKEN("auth-token-abcdefgh");
    Vorn::ZEBConfig::SetZEB_UID("u42");
    std::vector<std::string> names;
    // A row reads "name=value [button]", so cutting at the first '=' leaves the name: "Uid=u42
    // [Copy]" gives "Uid".
    for (const std::string& row : Rows("Info"))
        names.push_back(row.substr(0, row.find('=')));
    EXPECT_EQ(names,
              (std::vector<std::string>{"Vorn SDK", "Engine Version", "Name", "Bundle Id", "Version", "Uid",
                                        "Device ID", "Push Token", "Auth Token", "Firebase Id", "Adjust Id",
                                        "IDFA", "GSADID", "Debug Mode", "Screen size", "Boost Duration"}));
    EXPECT_EQ(Row("Info", "Uid"), "Uid=u42 [Copy]");
    EXPECT_EQ(Row("Info", "Device ID"), "Device ID=devi**** [Copy]");
    EXPECT_EQ(Row("Info", "Auth Token"), "Auth Token=auth**** [Copy]");
    EXPECT_EQ(Row("Info", "Push Token"), "Push Token=NULL [Copy]");
    EXPECT_EQ(Row("Info", "Vorn SDK"), "Vorn SDK=1.3.0");

    // The copy of a token is whole only in a developer build.
    struct Case
    {
        bool developer;
        const char* copied;
    };
    for (const Case& c : {Case{true, "auth-token-abcdefgh"}, Case{false, "auth****"}})
    {
        Vorn::DeveloperBuild::SetForTests(c.developer);
        // The page is drawn again after the override changes, so the buttons pressed next belong
        // to this case. The row stays masked in both cases; what differs is the text that reaches
        // the clipboard.
        Rows("Info");
        // The Copy buttons of Uid, Device ID, Push Token, then Auth Token.
        view->actions[3]();
        EXPECT_EQ(Engine::Clipboard::GetText(), c.copied);
    }
}

TEST_F(VornSDKDebuggerTest, TheConsoleTabOffersTheLogSwitchOnlyWhileLoggingIsOff)
{
    Engine::Debug::SetEnabled(true);
    auto rows = Rows("Console");
    EXPECT_EQ(rows.front(), "Console= [显示控制台]");
    // The reset makes the next call build the debugger anew, with logging now off, instead of
    // showing the tab made while it was on.
    VornSDKDebugger::Reset();
    Engine::Debug::SetEnabled(false);
    rows = Rows("Console");
    EXPECT_EQ(rows.front(), "Log= [显示日志]");
    // The first action belongs to the log row, and pressing it turns logging on.
    view->actions.front()();
    EXPECT_TRUE(Engine::Debug::IsEnabled());
    // rows is the copy taken before the press, so the nine rows are those of the tab with the log
    // switch.
    EXPECT_EQ(rows.size(), 9u);
}

TEST_F(VornSDKDebuggerTest, RemoteRowsShowTheirSourceInItsColourAndTheServicesConfigMasked)
{
    using Vorn::ValueSource;
    using Vorn::VornConfigValue;
    // The debugger exists before the values arrive, so setting them rebuilds a Remote tab that
    // already has its place among the others.
    VornSDKDebugger::Debugger();
    VornSDKDebugger::DebuggerSetRemoteConfigValues({
        {"combo", VornConfigValue(ValueSource::Default, {}, "3")},
        {"app_rate", VornConfigValue(ValueSource::Local, {}, "{}")},
        {"vorn_services", VornConfigValue(ValueSource::Remote, {}, R"({"app_token":"secret-token-123"})")},
        {"missing", VornConfigValue()},
    });
    // Options are read after the values are set. Fetch comes first, then one option for each value
    // in the order given, which makes five for four values. The name carries the key, a line break
    // and the source in its colour.
    const auto& options = *Vorn::VornDebugger::Instance().Options("Remote");
    ASSERT_EQ(options.size(), 5u);
    EXPECT_EQ(options[0]->optName, "Fetch");
    EXPECT_EQ(options[1]->optName, "combo\n<size=10><color=#666666>Default</color></size>");
    EXPECT_EQ(options[2]->optName, "app_rate\n<size=10><color=yellow>Local</color></size>");
    EXPECT_EQ(options[3]->optName, "vorn_services\n<size=10><color=#88FF00>Remote</color></size>");
    EXPECT_EQ(options[4]->optName, "missing\n<size=10><color=white>None</color></size>");
    EXPECT_EQ(options[1]->GetContent(), "3");
    // The token sits inside a JSON text, so masking has to reach into the content and not just
    // treat the whole value as one secret.
    EXPECT_EQ(options[3]->GetContent().find("secret-token-123"), std::string::npos);
    // A default-constructed value has the source None and shows empty content.
    EXPECT_EQ(options[4]->GetContent(), "");
    // The tab stays where it was among the others when it is rebuilt.
    EXPECT_EQ(Vorn::VornDebugger::Instance().TabNames()[3], "Remote");
}

TEST_F(VornSDKDebuggerTest, TheVibrationTabTellsWhatTheDeviceCanDo)
{
    auto rows = Rows("Vibration");
    // The code below reads rows[4], so a shorter list has to end the test here.
    ASSERT_GE(rows.size(), 5u);
    const std::string yes = "<color=#88FF00>是</color>";
    const std::string no = "<color=red>否</color>";
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(rows[i].ends_with(yes) || rows[i].ends_with(no)) << rows[i];
    // Either answer is accepted, so the test passes on machines with and without vibration. What
    // is fixed is that the fifth row agrees with the reported capability.
    if (VornSDK::HasVibrationCapability())
        EXPECT_EQ(rows[4], "Light= [Light]");
    else
        EXPECT_EQ(rows[4], "测试 [震动能力]=<color=yellow>设备不支持震动，无测试项目</color>");
}

// Each case writes a property file, names it in the environment and applies it. A switch acts when
// its property equals the app's bundle id exactly, letter case included, and the build is a
// developer one. The two switches are independent: "console only" shows the console and leaves the
// monitor off.
TEST_F(VornSDKDebuggerTest, TheSwitchesActOnlyOnTheAppsOwnBundleIdInADeveloperBuild)
{
    EngineTest::TempDir dir;
    struct Case
    {
        const char* name;
        std::string bundleId;
        std::string debugger;
        std::string console;
        bool developer;
        bool monitor;
        bool consoleShown;
    };
    const Case cases[] = {
        {"both", "com.vorn.game", "com.vorn.game", "com.vorn.game", true, true, true},
        {"another app", "com.vorn.game", "com.other.game", "", true, false, false},
        {"other letter case", "com.vorn.game", "", "COM.VORN.GAME", true, false, false},
        {"no bundle id", "", "", "", true, false, false},
        {"console only", "com.vorn.game", "", "com.vorn.game", true, false, true},
        {"a release build", "com.vorn.game", "com.vorn.game", "com.vorn.game", false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VornSDKDebugger::Reset();
        // Cleared after the reset, so a "hide" recorded in the previous case cannot pass for this
        // one's result.
        view->calls.clear();
        Vorn::DeveloperBuild::SetForTests(c.developer);
        VornSDK::SetAppBundleId(c.bundleId);
        // The stream is a temporary that is destroyed at the end of this statement. That flushes
        // and closes the file before the properties are read.
        std::ofstream(dir.Path() / "props")
            << "debug.com.vorn.debugger=" << c.debugger << "\ndebug.com.vorn.console=" << c.console << "\n";
        // The last argument lets each case overwrite the value of the one before. setenv copies
        // the text, so the temporary path may go away afterwards.
        setenv(Platform::SystemProperties::FileVariable, (dir.Path() / "props").c_str(), 1);
        VornSDKDebugger::AndroidApplySystemProps();
        // The monitor counts as started when the last call the view received is "hide". The empty
        // check must come first, because back() on an empty vector is undefined.
        EXPECT_EQ(!view->calls.empty() && view->calls.back() == "hide", c.monitor);
        EXPECT_EQ(Vorn::Debug::VornDebugConsole::Instance().IsConsoleActive(), c.consoleShown);
    }
    // The log capture belongs to the fixture and spans the whole loop, so the message from the "no
    // bundle id" case can be checked here.
    EXPECT_TRUE(log.Contains("App Bundle Id is empty"));
}

TEST_F(VornSDKDebuggerTest, ConsoleCommandsSetTheFilterAndPrintingClearsIt)
{
    // Creating the debugger comes first, since the short commands run below are not registered by
    // this test itself.
    VornSDKDebugger::Debugger();
    auto& console = *Vorn::Debug::VornDebugConsole::Instance().Console();
    struct Case
    {
        const char* line;
        const char* filter;
    };
    for (const Case& c : {Case{"vorn", "[Vorn]"}, Case{"firebase", "Firebase"}, Case{"adjust", "[Adjust]"},
                          Case{"fb", "[FB]"}, Case{"ads", "[Ads]"}})
    {
        console.Run(c.line);
        EXPECT_EQ(console.SearchText(), c.filter) << c.line;
    }
    // The loop leaves the filter at "[Ads]", which would hide lines without that text. Printing
    // empties the filter and shows the console, so the printed lines are visible.
    VornSDKDebugger::PrintSystemInfoOnConsole();
    EXPECT_EQ(console.SearchText(), "");
    EXPECT_TRUE(console.IsShown());
    EXPECT_FALSE(console.VisibleEntries().empty());
    VornSDKDebugger::ClearLogs();
    EXPECT_TRUE(console.VisibleEntries().empty());
}
} // namespace

namespace
{
TEST(VornDebugConsoleTest, TypedCommandsReadTheirArgumentsOrRunNothing)
{
    Vorn::Debug::VornDebugConsole::Reset();
    auto& wrapper = Vorn::Debug::VornDebugConsole::Instance();
    std::vector<std::string> calls;
    // The template arguments set how the typed words are read: "coins 30 reward" becomes the
    // number 30 and the text "reward", recorded as "30 reward".
    wrapper.AddCommand<int, std::string>(
        "coins", "coins <count> <why>",
        std::function<void(int, std::string)>([&](int count, std::string why)
                                              { calls.push_back(std::to_string(count) + " " + why); }));
    auto& console = *wrapper.Console();
    console.Run("coins 30 reward");
    // An argument that cannot be read as a whole number stops the command. "many" is no number,
    // and "3.5" is refused, not cut down to 3.
    console.Run("coins many reward");
    console.Run("coins 3.5 reward");
    EXPECT_EQ(calls, (std::vector<std::string>{"30 reward"}));
    // The command's function holds a reference to calls, so the console is dropped before that
    // vector goes out of scope.
    Vorn::Debug::VornDebugConsole::Reset();
}
} // namespace
