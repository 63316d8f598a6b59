// levelsim: deals levels of a level arrangement file and plays them out by hints (levelsim --help).
#include "CommandLine.h"
#include "LevelPlayer.h"
#include "Platform/Analytics/RecordingCrashReporting.h"
#include "TileGamePlay/LevelArrange.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Log/Log.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// Goes two folders up from the executable: /opt/game/bin/levelsim leads to
// /opt/game/assets/config/LevelArrange.json. If the link cannot be read, the path is empty and the
// result is relative to the working directory.
std::filesystem::path DefaultFile()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return exe.parent_path().parent_path() / "assets" / "config" / "LevelArrange.json";
}

// Known hunt item names, comma-separated.
bool ReadHuntTypes(const std::string& text, std::vector<DiaHuntItemType>& out, std::string& error)
{
    std::stringstream list(text);
    std::string name;
    // A trailing comma is accepted because getline finds nothing after it, but "clover,,feather"
    // yields an empty name and is refused. Repeated names are added again.
    while (std::getline(list, name, ','))
    {
        if (name == "clover")
            out.push_back(DiaHuntItemType::clover);
        else if (name == "feather")
            out.push_back(DiaHuntItemType::feather);
        else
        {
            error = "expected clover or feather, not \"" + name + "\"";
            return false;
        }
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path file = DefaultFile();
    int32_t from = 1;
    // -1 stands for "up to the last level" and is replaced once the file is loaded and its level
    // count known.
    int32_t to = -1;
    uint64_t seed = 1;
    int32_t seeds = 1;
    bool quiet = false;
    LevelSim::PlayOptions options;
    // 0 means the option was not given; the parser is told 1 as the lowest value, so the two
    // cannot be confused.
    int32_t level = 0;
    std::string fileText;
    Tools::CommandLine commandLine(
        "levelsim",
        "[--file PATH] [--level N | --from A --to B] [--seed S] [--seeds K]\n"
        "                [--sprites N] [--move-enable] [--hunt clover,feather] [--quiet]\n"
        "Deals levels of a level arrangement file (default: the packaged one) and plays them out by\n"
        "hints, printing the board, each move and a RESULT line per level and seed. Exit code 0 when\n"
        "every level was cleared, 1 when one was not, 2 for bad arguments or file.");
    commandLine.Text("--file", fileText)
        .Number("--level", level, 1)
        .Number("--from", from, 1)
        .Number("--to", to, 1)
        .Number<uint64_t>("--seed", seed, 0)
        .Number("--seeds", seeds, 1)
        .Number("--sprites", options.SpriteCount, 1)
        .Flag("--move-enable", options.MoveEnable)
        .Flag("--quiet", quiet)
        .Option("--hunt", [&](const std::string& value, std::string& error)
                { return ReadHuntTypes(value, options.HuntTypes, error); });
    // A value here means the program is already done, and that value becomes its exit code.
    if (auto done = commandLine.Parse(argc, argv))
        return *done;
    if (!fileText.empty())
        file = fileText;
    // A single level overrides --from and --to, whatever order they were given in.
    if (level > 0)
        from = to = level;

    // The board's warnings trace every arrangement pass; only errors matter here.
    Vorn::Log::SetLogFile(false);
    // Crash breadcrumbs of the board stay in memory: the tools write no report files.
    Vorn::AnalyticsPlatform::SetCrashReporting(std::make_shared<Platform::RecordingCrashReporting>());
    Vorn::Log::SetLogLevel(Vorn::LogLevel::Error);

    std::ifstream in(file, std::ios::binary);
    if (!in)
        return commandLine.Refuse("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    const auto arrange = TileGamePlay::LevelArrange::FromJsonText(text.str());
    if (!arrange)
        return commandLine.Refuse(file.string() + " is not a level arrangement file");
    const int32_t count = static_cast<int32_t>(arrange->Datas.size());
    if (to < 0)
        to = count;
    // Keeps each level number within 1..count before the loop dereferences what GetLevel returns.
    // It also catches a --from beyond the end of the file when --to was left out.
    if (from < 1 || to > count || from > to)
        return commandLine.Refuse("levels " + std::to_string(from) + ".." + std::to_string(to) +
                                  " are not in the file (" + std::to_string(count) + " levels)");

    int failures = 0;
    for (int32_t level = from; level <= to; ++level)
    {
        for (int32_t s = 0; s < seeds; ++s)
        {
            // Seeds are consecutive: --seed 5 --seeds 3 plays each level with 5, 6 and 7.
            options.Seed = seed + static_cast<uint64_t>(s);
            options.Out = &std::cout;
            options.Verbose = !quiet;
            std::ostringstream silent;
            // In a quiet run the board and PlayLevel's own RESULT line go into a throwaway stream,
            // and the line is then printed once from here.
            if (quiet)
                options.Out = &silent;
            const auto result = LevelSim::PlayLevel(*arrange->GetLevel(level), options);
            if (quiet)
                std::cout << LevelSim::ResultLine(*arrange->GetLevel(level), options, result) << '\n';
            // Counts level and seed pairs, not levels: 3 levels with 2 seeds can give up to 6
            // failures.
            if (!result.Cleared)
                ++failures;
        }
    }
    std::cout << "SUMMARY levels=" << (to - from + 1) << " seeds=" << seeds << " failures=" << failures
              << '\n';
    // A single failed pair is enough for exit code 1.
    return failures == 0 ? 0 : 1;
}
