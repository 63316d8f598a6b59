// Every tool answers --help with its usage and refuses a bad argument in one line, as a new user
// meets them from the shell.
#include "Support/TempDir.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace
{
struct ToolRun
{
    // Stays -1 if the tool could not be started, and is -1 too if a signal ended it.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a tool of the build from `cwd`, its output caught in files there.
ToolRun RunTool(const std::string& tool, std::vector<std::string> args, const std::filesystem::path& cwd,
                const std::filesystem::path& outputs)
{
    // A full path is needed because posix_spawn does not search PATH.
    const std::string exe = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / tool).string();
    args.insert(args.begin(), exe);
    std::vector<char*> argv;
    // argv only points into the strings of args, so args must not be changed or go out of scope
    // until the process has been spawned. The name of the program goes in first, as argv[0].
    for (std::string& arg : args)
        argv.push_back(arg.data());
    // The argument array has to end with a null pointer.
    argv.push_back(nullptr);
    const std::string outFile = (outputs / "out").string();
    const std::string errFile = (outputs / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and standard error go to separate files, so a test can tell usage text from
    // an error message. The child carries out these actions in the order they are added, which
    // means both files are opened before its directory changes.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    ToolRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) == 0)
    {
        int status = 0;
        // Waits for the tool to end, so both files are complete when they are read below.
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = EngineTest::ReadAll(outFile);
    run.err = EngineTest::ReadAll(errFile);
    return run;
}

struct ToolCase
{
    const char* tool;
    std::vector<std::string> args;
};

// GoogleTest finds this by argument-dependent lookup and prints the command line of a failing case
// instead of its raw bytes.
void PrintTo(const ToolCase& c, std::ostream* os)
{
    *os << c.tool;
    for (const auto& arg : c.args)
        *os << ' ' << arg;
}

class ToolHelpTest : public testing::TestWithParam<const char*>
{
};

TEST_P(ToolHelpTest, PrintsItsUsageAndDoesNothingElse)
{
    EngineTest::TempDir cwd;
    // The captured output has its own folder. In cwd it would break the check that the tool left
    // that folder empty.
    EngineTest::TempDir outputs;
    const ToolRun run = RunTool(GetParam(), {"--help"}, cwd.Path(), outputs.Path());
    EXPECT_EQ(run.exitCode, 0);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // without scanning the rest.
    EXPECT_EQ(run.out.rfind(std::string("usage: ") + GetParam() + " ", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(std::filesystem::is_empty(cwd.Path()));
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolHelpTest,
                         testing::Values("atlasbaker", "devserver", "levelgen", "levelsim", "soundgen",
                                         "themegen"));

class ToolRefusalTest : public testing::TestWithParam<ToolCase>
{
};

TEST_P(ToolRefusalTest, RefusesInOneLineWithExitCodeTwo)
{
    EngineTest::TempDir cwd;
    EngineTest::TempDir outputs;
    const ToolRun run = RunTool(GetParam().tool, GetParam().args, cwd.Path(), outputs.Path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(std::string(GetParam().tool) + ": ", 0), 0u) << run.err;
    // Exactly one line break: a usage text added after the message would fail here.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(std::filesystem::is_empty(cwd.Path()));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolRefusalTest,
    testing::Values(ToolCase{"levelsim", {"--level", "1-50"}}, ToolCase{"levelsim", {"--seeds", "0"}},
                    ToolCase{"levelsim", {"--hunt", "clover,acorn"}}, ToolCase{"levelsim", {"--levle", "3"}},
                    ToolCase{"levelsim", {"--level", "99999"}}, ToolCase{"levelgen", {"--levels", "ten"}},
                    ToolCase{"devserver", {"--port", "99999"}}, ToolCase{"devserver", {"--content"}},
                    ToolCase{"devserver", {"--content", "/nonexistent-folder"}},
                    ToolCase{"devserver", {"--fault", "{}"}}, ToolCase{"soundgen", {}},
                    ToolCase{"soundgen", {"--bogus"}}, ToolCase{"atlasbaker", {"--font", "nokey"}},
                    ToolCase{"atlasbaker", {"--out", "x"}}, ToolCase{"themegen", {"--assets", "x"}}));
} // namespace
