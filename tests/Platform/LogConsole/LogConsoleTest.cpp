// The in-game log console's state: the kept lines, the search text and the command line.
#include "Platform/LogConsole/LogConsole.h"

#include "Engine/Debug.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Platform::LogConsole;

// Gives each test a fresh console and keeps log output off stderr meanwhile. Lines written through
// Engine::Debug show up in the console without the tests passing them on.
class LogConsoleTest : public ::testing::Test
{
protected:
    void SetUp() override { Engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { Engine::Debug::SetEchoToStderr(true); }

    // Copies the texts of the visible entries, so the search text in force decides what a test
    // sees.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : console.VisibleEntries())
            texts.push_back(entry.text);
        return texts;
    }

    LogConsole console;
};

TEST_F(LogConsoleTest, KeepsTheLastLinesFromAnyThreadAndFiltersThem)
{
    std::thread other([] { Engine::Debug::Log("[Vorn] from a worker"); });
    other.join();
    Engine::Debug::LogWarning("[Ads] loaded");
    // The search is for plain text. Read as a regular expression, "[Vorn]" would be a set of
    // letters and match the 'o' in "[Ads] loaded" as well.
    console.SetSearchText("[Vorn]");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"[Vorn] from a worker"}));
    console.SetSearchText("");
    for (size_t i = 0; i < LogConsole::Capacity; ++i)
        Engine::Debug::Log("line " + std::to_string(i));
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), LogConsole::Capacity);
    EXPECT_EQ(texts.front(), "line 0");
    console.Clear();
    EXPECT_TRUE(Texts().empty());
}

TEST_F(LogConsoleTest, OnlyRegisteredCommandsRunWithTheirCountOfArguments)
{
    std::vector<std::vector<std::string>> runs;
    ASSERT_TRUE(console.AddCommand("give", "give <item> <count>", 2,
                                   [&](const std::vector<std::string>& arguments)
                                   { runs.push_back(arguments); }));
    ASSERT_TRUE(
        console.AddCommand("boom", "throws", 0, [](const auto&) { throw std::runtime_error("bad"); }));
    // A name with a space could not be typed, since Run splits the line at spaces. An empty name
    // and a count of four arguments are refused too.
    EXPECT_FALSE(console.AddCommand("two words", "", 0, [](const auto&) {}));
    EXPECT_FALSE(console.AddCommand("many", "", 4, [](const auto&) {}));
    EXPECT_FALSE(console.AddCommand("", "", 0, [](const auto&) {}));
    struct Case
    {
        const char* line;
        bool runs;
        const char* printed;
    };
    // The first word picks the command and the rest must match its count exactly. In "rm -rf / ;
    // give coin 5" the lookup ends at rm, so the give behind the semicolon does not run. A
    // throwing command is reported as a line, and a blank line prints nothing.
    const Case cases[] = {
        {"give coin 5", true, "> give coin 5"},
        {"  give   coin   5  ", true, "> "},
        {"give coin", false, "Usage: give takes 2 argument(s)"},
        {"give coin 5 6", false, "Usage: give takes 2 argument(s)"},
        {"rm -rf / ; give coin 5", false, "Unknown command: rm"},
        {"$(give) coin 5", false, "Unknown command: $(give)"},
        {"boom", false, "boom failed: bad"},
        {"", false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        const size_t before = runs.size();
        // Clearing before the run makes the texts below belong to this case alone.
        console.Clear();
        console.Run(c.line);
        EXPECT_EQ(runs.size() > before, c.runs);
        const auto texts = Texts();
        if (!c.printed)
            EXPECT_TRUE(texts.empty());
        else
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [&](const std::string& text)
                                    { return text.find(c.printed) != std::string::npos; }));
    }
    EXPECT_EQ(runs.front(), (std::vector<std::string>{"coin", "5"}));
    console.Clear();
    console.Run("help");
    EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(LogConsoleTest, SystemInformationIsPrintedEvenWhileTheLogIsOff)
{
    Engine::Debug::SetEnabled(false);
    console.PrintSystemInfo();
    // Switched on again before the assertions, so a failing one cannot leave the log off for later
    // tests.
    Engine::Debug::SetEnabled(true);
    const auto texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().rfind("System: ", 0), 0u);
}
} // namespace
