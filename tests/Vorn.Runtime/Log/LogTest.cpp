/*
 * Follows a message through Log: the level gate, the formatting with its tag, the engine log and
 * the log file. The fixture points Log at a temporary folder and captures the engine lines, so
 * both outputs can be compared. Log keeps its level, file switch and folder process-wide, which is
 * why SetUp and TearDown set all three. Setting the folder also starts a new run: old files are
 * pruned and the next write opens a new file.
 */
#include "Vorn.Runtime/Log/Log.h"

#include "Engine/Debug.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace Vorn::Testing
{
// The virtual destructor makes the type polymorphic, which is what lets a runtime type lookup
// through a base reference find the derived class.
class ProbeMonitor
{
public:
    virtual ~ProbeMonitor() = default;
};
class DerivedProbe : public ProbeMonitor
{
};
} // namespace Vorn::Testing

namespace
{
namespace fs = std::filesystem;
using Vorn::Log;
using Vorn::LogLevel;

// 2024-01-05 09:30:00 UTC.
constexpr int64_t kStart = 1704447000LL * 1000;

using Line = EngineTest::LogCapture::Line;

class LogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is fixed before the folder is set, because pruning compares ages with it and
        // file names are taken from it.
        Vorn::WallClock::SetFixed(kStart);
        Engine::Debug::SetEchoToStderr(false);
        Log::SetLogFolder((_dir / "Log").string());
        Log::SetLogLevel(LogLevel::Error);
        Log::SetLogFile(true);
    }
    void TearDown() override
    {
        Log::SetLogLevel(LogLevel::Error);
        Log::SetLogFile(true);
        // Leaves the folder used by the test, so that its run is over before the temporary
        // directory goes away with the fixture.
        Log::SetLogFolder((_dir / "closed").string());
        Vorn::WallClock::SetFixed(std::nullopt);
    }

    // Sorted because directory order is unspecified. The names are timestamps, so the oldest file
    // comes first. A folder that was not created yet gives an empty list.
    std::vector<fs::path> LogFiles() const
    {
        std::vector<fs::path> files;
        if (fs::exists(_dir / "Log"))
            for (auto& e : fs::directory_iterator(_dir / "Log"))
                files.push_back(e.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    // The lines since the last ClearLines.
    std::vector<Line> Lines() const
    {
        auto all = _log.Lines();
        // The mark is capped at the number of lines, so the start can never lie behind the end.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(_mark, all.size())), all.end()};
    }
    void ClearLines() { _mark = _log.Lines().size(); }

    EngineTest::TempDir _dir;
    EngineTest::LogCapture _log;
    size_t _mark = 0;
};

TEST_F(LogTest, DefaultLevelDropsInfoAndWarning)
{
    Log::I("Remote", "info");
    Log::W("Remote", "warn");
    Log::E("Remote", "fetch done");
    Log::Exception(std::runtime_error("boom"));
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].type, Engine::ELogType::Error);
    EXPECT_EQ(Lines()[0].text, "[Remote]::fetch done");
    EXPECT_EQ(Lines()[1].type, Engine::ELogType::Exception);
    // Searched for rather than compared whole, since the exception line may hold more than the
    // type and the message.
    EXPECT_NE(Lines()[1].text.find("std::runtime_error: boom"), std::string::npos);
}

// A level lets through its own severity and the graver ones. Warning, for example, writes W, E and
// Exception but drops I, which makes 3.
TEST_F(LogTest, LevelGatePerSeverity)
{
    struct Case
    {
        LogLevel level;
        size_t written; // of I, W, E, Exception in that order
    };
    const Case cases[] = {
        {LogLevel::None, 0},    {LogLevel::Exception, 1}, {LogLevel::Error, 2},
        {LogLevel::Warning, 3}, {LogLevel::Info, 4},      {LogLevel::Max, 4},
    };
    for (const Case& c : cases)
    {
        // Each case starts counting anew; without this the lines of earlier levels would be added
        // to its total.
        ClearLines();
        Log::SetLogLevel(c.level);
        Log::I("t", "i");
        Log::W("t", "w");
        Log::E("t", "e");
        Log::Exception(std::logic_error("x"));
        EXPECT_EQ(Lines().size(), c.written) << static_cast<int>(c.level);
    }
    ClearLines();
    Log::SetLogLevel(LogLevel::Info);
    Log::I("t", "i");
    Log::W("t", "w");
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].type, Engine::ELogType::Log);
    EXPECT_EQ(Lines()[1].type, Engine::ELogType::Warning);
}

TEST_F(LogTest, LineTextAndFormatting)
{
    EXPECT_EQ(Log::GetLogMessage("", "x {0}", 5), "x 5");
    EXPECT_EQ(Log::GetLogMessage("Ads", "x {0}", 5), "[Ads]::x 5");
    // Without arguments the text is not formatted: braces stay.
    EXPECT_EQ(Log::GetLogMessage("", "x {0}"), "x {0}");
    EXPECT_EQ(Log::GetLogMessage("Ads", "{\"a\":1} }{"), "[Ads]::{\"a\":1} }{");
    // A malformed text with arguments is written raw instead of throwing.
    EXPECT_EQ(Log::GetLogMessage("", "bad {0 } {", 1), "bad {0 } {");
    // An index without a matching argument counts as malformed too, so the text stays as it is.
    EXPECT_EQ(Log::GetLogMessage("", "{2}", 1), "{2}");
    EXPECT_EQ(Log::GetLogMessage("", "{0} and {1}", "a", std::string("b")), "a and b");
    EXPECT_EQ(Log::GetLogMessage("", "{}/{}", 1, 2.5), "1/2.5");
    // Booleans are written with a capital letter, unlike the "true" that the standard formatter
    // gives.
    EXPECT_EQ(Log::GetLogMessage("", "success:{0}", true), "success:True");
    EXPECT_EQ(Log::GetLogMessage("", "success:{0}", false), "success:False");

    // A lone argument is the text, not the tag. In the longer form the tag comes first, and an
    // empty one leaves out the "[...]::" prefix.
    Log::E("x {0}");
    Log::E("", "x {0}", 5);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].text, "x {0}");
    EXPECT_EQ(Lines()[1].text, "x 5");
}

TEST_F(LogTest, ExtensionTagsWithDottedRuntimeTypeName)
{
    Vorn::Testing::DerivedProbe probe;
    // The static type is the base class, yet the tag must name DerivedProbe, with "::" turned into
    // dots. The pointer form below gives the same tag.
    const Vorn::Testing::ProbeMonitor& base = probe;
    Vorn::LogExtension::LogError(base, "lost {0}", 1);
    Vorn::LogExtension::LogError(&probe, "ptr");
    Vorn::LogExtension::Log(probe, "dropped at level Error");
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].text, "[Vorn.Testing.DerivedProbe]::lost 1");
    EXPECT_EQ(Lines()[1].text, "[Vorn.Testing.DerivedProbe]::ptr");
}

TEST_F(LogTest, OneFilePerRunNamedByFirstWrite)
{
    Log::E("A", "one");
    // Five seconds later the name would differ if it were chosen at each write, so a single file
    // shows that it is fixed by the first.
    Vorn::WallClock::Advance(5000);
    Log::E("A", "two");
    auto files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    // The name is the local time of the first write.
    std::time_t t = kStart / 1000;
    std::tm local{};
    localtime_r(&t, &local);
    char name[32];
    std::strftime(name, sizeof name, "%Y%m%dT%H%M%S.log", &local);
    EXPECT_EQ(files[0].filename().string(), name);
    EXPECT_EQ(EngineTest::ReadAll(files[0]), "[A]::one\n[A]::two\n");

    // A new run opens a new file.
    Vorn::WallClock::Advance(60000);
    Log::SetLogFolder((_dir / "Log").string());
    Log::E("A", "three");
    files = LogFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(EngineTest::ReadAll(files[1]), "[A]::three\n");
}

TEST_F(LogTest, FileHoldsOneLinePerMessage)
{
    // Both line break characters are written as visible escapes, so text inside a value cannot
    // begin a line that looks like a separate entry.
    Log::E("A", "value: {0}", "x\r\n[A]::forged");
    auto files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(EngineTest::ReadAll(files[0]), "[A]::value: x\\r\\n[A]::forged\n");
}

TEST_F(LogTest, FolderAndFileAreOwnerOnly)
{
    Log::E("A", "secret-ish");
    // The word struct is needed because the function stat hides the type of the same name.
    struct stat st
    {
    };
    ASSERT_EQ(::stat((_dir / "Log").c_str(), &st), 0);
    // The mask drops the file type bits and leaves only the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    auto files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(::stat(files[0].c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(LogTest, FileSwitchOffKeepsEngineLog)
{
    Log::SetLogFile(false);
    Log::E("A", "engine only");
    Log::Exception(std::runtime_error("engine only too"));
    EXPECT_EQ(Lines().size(), 2u);
    // With the switch off not even an empty file is created.
    EXPECT_TRUE(LogFiles().empty());
    Log::SetLogFile(true);
    Log::Exception(std::runtime_error("into the file"));
    auto files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(EngineTest::ReadAll(files[0]).find("std::runtime_error: into the file"), std::string::npos);
}

TEST_F(LogTest, PruningDeletesOldAndUnparsableNames)
{
    // Builds a name from local time, the same way the log files are named, so the ages in the
    // table come out as meant.
    auto stamp = [](int64_t unixSeconds)
    {
        std::time_t t = unixSeconds;
        std::tm local{};
        localtime_r(&t, &local);
        char name[32];
        std::strftime(name, sizeof name, "%Y%m%dT%H%M%S.log", &local);
        return std::string(name);
    };
    const int64_t now = kStart / 1000;
    struct Case
    {
        std::string name;
        bool kept;
    };
    // Age counts in whole days and a file goes once it reaches three. Exactly 3 * 86400 seconds is
    // deleted; one second less is still two whole days and stays. Names in the future are kept,
    // and names that do not parse are deleted.
    const Case cases[] = {
        {stamp(now - 5 * 86400), false}, {"notes.log", false},
        {"20240230T000000.log", false},                                      // no such date
        {stamp(now - 3 * 86400), false}, {stamp(now - 3 * 86400 + 1), true}, // two whole days and a bit
        {stamp(now - 2 * 86400), true},  {stamp(now + 86400), true},
    };
    for (const Case& c : cases)
        EngineTest::WriteAll(_dir / "Log" / c.name, "x\n");
    // The files must exist before this call, since it is the one that prunes.
    Log::SetLogFolder((_dir / "Log").string());
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(_dir / "Log" / c.name), c.kept) << c.name;
}

TEST_F(LogTest, UnwritableFolderLosesLineButGoesOn)
{
    // A plain file where the folder should be: fails for every user, root included.
    EngineTest::WriteAll(_dir / "blocker", "x");
    Log::SetLogFolder((_dir / "blocker" / "Log").string());
    Log::E("A", "lost");
    Log::E("A", "lost too");
    size_t errors = 0;
    size_t written = 0;
    for (const Line& l : Lines())
    {
        // A comparison adds 0 or 1, and rfind with position 0 tests only for a prefix.
        errors += l.text.rfind("LogToCache() ", 0) == 0;
        written += l.text.rfind("[A]::lost", 0) == 0;
    }
    // Both failed writes report their own error, and both messages still reach the engine log.
    EXPECT_EQ(errors, 2u);
    EXPECT_EQ(written, 2u);
}

TEST_F(LogTest, LinesFromManyThreadsNeverInterleave)
{
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [t]
            {
                // The thread number is captured by value, because the loop variable changes while
                // the threads run.
                for (int i = 0; i < kLines; ++i)
                    Log::E("T", "thread {0} line {1} ------------------------------", t, i);
            });
    // All writers must be done before the file is read, or the count could come out short.
    for (auto& th : threads)
        th.join();
    auto files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    std::ifstream in(files[0]);
    std::string line;
    int count = 0;
    while (std::getline(in, line))
    {
        ++count;
        // An intact start here and an intact end below show that no other thread wrote into the
        // line; the total of 8 * 200 = 1600 shows that none was lost.
        EXPECT_EQ(line.rfind("[T]::thread ", 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - 6), "------");
    }
    EXPECT_EQ(count, kThreads * kLines);
}
} // namespace
