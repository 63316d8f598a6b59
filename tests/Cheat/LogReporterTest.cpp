// The developer log viewer: the engine log since its start, shown and hidden by its key.
#include "Cheat/Reporter/LogReporter.h"

#include "Engine/Gui/GuiLayer.h"
#include "Engine/UI/UiFixture.h"
#include "Platform/LogConsole/LogConsole.h"

#include <algorithm>

namespace
{
using LogReporterTest = UiTest::UiFixture;

// Matches by substring, so text around the message does not matter. The entries are kept in a
// local so that begin and end come from the same list.
bool Shows(LogReporter& reporter, const std::string& text)
{
    const auto entries = reporter.Console().VisibleEntries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Platform::LogConsole::Entry& entry)
                       { return entry.text.find(text) != std::string::npos; });
}

TEST_F(LogReporterTest, ItsKeyOpensAndClosesTheWindowOverTheLogSinceItStarted)
{
    LogReporter* reporter = LogReporter::Instance();
    ASSERT_NE(reporter, nullptr);
    EXPECT_EQ(reporter->GetGameObject()->Name(), "Reporter");
    EXPECT_FALSE(reporter->IsShown());
    // Logged while the window is hidden. Finding it after opening shows that entries are collected
    // from the reporter's start and not from the moment it is shown.
    Engine::Debug::Log("a line for the reporter");

    // Baseline for the draw check: the count must rise above it once the window is open.
    const int built = Engine::GuiLayer::FramesBuilt();
    Engine::Input::InjectKey(LogReporter::ToggleKey);
    Step(2);
    EXPECT_TRUE(reporter->IsShown());
    EXPECT_TRUE(Shows(*reporter, "a line for the reporter"));
    Step();
    EXPECT_GT(Engine::GuiLayer::FramesBuilt(), built) << "its window is drawn in the GUI pass";

    Engine::Input::InjectKey(Engine::EKeyCode::F11);
    Step(2);
    EXPECT_TRUE(reporter->IsShown()) << "another key leaves it open";
    // The same key works as a switch, so a second press hides the window.
    Engine::Input::InjectKey(LogReporter::ToggleKey);
    Step(2);
    EXPECT_FALSE(reporter->IsShown());
}
} // namespace
