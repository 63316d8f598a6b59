// The level simulator and generator, run as the programs they are.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The tools are looked up beside the running test binary, so the working directory does not
// matter. The path comes from Linux procfs, and read_symlink throws if the link cannot be read.
std::filesystem::path BinDir()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

struct ProcessResult
{
    // Stays -1 when the pipe cannot be opened or the shell did not exit normally, a value that
    // none of the expected codes below uses.
    int Code = -1;
    std::string Out;
};

// Runs a whole shell command line. Nothing is quoted here, so the paths put into it must hold no
// spaces or shell characters. Error output is merged into Out, which is why the tests can print it
// on failure.
ProcessResult Exec(const std::string& args)
{
    ProcessResult run;
    const std::string command = args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    // Reads to the end of the output before pclose waits for the process, so a tool that writes
    // more than the pipe holds is not cut off.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.Out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Sim(const std::string& args)
{
    return (BinDir() / "levelsim").string() + " " + args;
}

std::string Packaged()
{
    return std::string(VORN_SOURCE_ASSETS) + "/config/LevelArrange.json";
}

std::filesystem::path TempFile(const std::string& name)
{
    // The process id keeps test processes that run at the same time from sharing a file.
    return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}
} // namespace

TEST(LevelSimTest, PlaysALevelMoveByMove)
{
    const ProcessResult run = Exec(Sim("--file " + Packaged() + " --level 30 --seed 3"));
    EXPECT_EQ(run.Code, 0) << run.Out;
    EXPECT_NE(run.Out.find("level 30 seed 3:"), std::string::npos);
    EXPECT_NE(run.Out.find("move 1: picture"), std::string::npos);
    EXPECT_NE(run.Out.find("RESULT level=30 seed=3 cleared=1"), std::string::npos) << run.Out;
    // The same seed plays the same game.
    EXPECT_EQ(Exec(Sim("--file " + Packaged() + " --level 30 --seed 3")).Out, run.Out);
}

TEST(LevelSimTest, ClearsEveryPackagedLevelForFixedSeeds)
{
    for (const std::string variant : {"--seed 1 --seeds 3", "--seed 7 --seeds 2 --move-enable",
                                      "--seed 21 --seeds 2 --move-enable --hunt clover,feather"})
    {
        const ProcessResult run = Exec(Sim("--file " + Packaged() + " --quiet " + variant));
        EXPECT_EQ(run.Code, 0) << variant;
        EXPECT_NE(run.Out.find("failures=0"), std::string::npos) << variant;
        EXPECT_EQ(run.Out.find("cleared=0"), std::string::npos) << run.Out;
        // The count is 240 for three seeds as well as for two, so it stands for levels, not for
        // games played.
        EXPECT_NE(run.Out.find("SUMMARY levels=240"), std::string::npos);
    }
}

TEST(LevelSimTest, TutorialLevelHoldsItsScript)
{
    const ProcessResult run = Exec(Sim("--file " + Packaged() + " --level 1"));
    EXPECT_EQ(run.Code, 0) << run.Out;
    EXPECT_NE(run.Out.find("tutorial: cherries (3,2)-(3,4) need three turns"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("RESULT level=1 seed=1 cleared=1 tiles=6"), std::string::npos) << run.Out;
}

TEST(LevelSimTest, ReportsBadFilesAndRejectedLevels)
{
    EXPECT_EQ(Exec(Sim("--file /nonexistent/levels.json")).Code, 2);
    EXPECT_EQ(Exec(Sim("--bogus")).Code, 2);

    const auto path = TempFile("levelsim_bad.json");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the tool opens the file.
    std::ofstream(path) << R"({"Datas":[{"ID":2,"InitConnectRate":0.3,"ShuffleConnectRate":0.5,"TileTypeNum":4,)"
                        << R"("TileTypeRate":"1:1","Width":4,"Height":3,"LayoutBitArray":"111111111111"}]})";
    const ProcessResult run = Exec(Sim("--file " + path.string() + " --level 1"));
    EXPECT_EQ(run.Code, 1);
    EXPECT_NE(run.Out.find("reason=\"record rejected\""), std::string::npos) << run.Out;
    // The file has one record. Level 1 ends in a rejected record and code 1, while level 2 gives
    // 2, the code of the refused command lines above.
    EXPECT_EQ(Exec(Sim("--file " + path.string() + " --level 2")).Code, 2);
    std::filesystem::remove(path);
}

TEST(LevelGenTest, PackagedFileIsTheGeneratorsOutput)
{
    const auto path = TempFile("levelgen_out.json");
    const ProcessResult run = Exec((BinDir() / "levelgen").string() + " --out " + path.string());
    ASSERT_EQ(run.Code, 0) << run.Out;
    std::ifstream generated(path), packaged(Packaged());
    std::stringstream a, b;
    a << generated.rdbuf();
    b << packaged.rdbuf();
    // Compared byte for byte, so even a change of formatting in the generator fails here until the
    // packaged file is written again.
    EXPECT_EQ(a.str(), b.str()) << "assets/config/LevelArrange.json is out of date: run levelgen";
    std::filesystem::remove(path);
}
