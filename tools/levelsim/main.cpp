// levelsim: deals levels of a level arrangement file and plays them out by hints.
//   levelsim [--file PATH] [--level N | --from A --to B] [--seed S] [--seeds K] [--sprites N]
//            [--move-enable] [--hunt clover,feather] [--quiet]
// Prints the dealt board, each move, the shuffles and a RESULT line per level and seed; the exit
// code is 0 when every level played was cleared, 1 when one was not, 2 for bad arguments or file.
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
std::filesystem::path DefaultFile()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return exe.parent_path().parent_path() / "assets" / "config" / "LevelArrange.json";
}

int Usage(const std::string& message)
{
    std::cerr << "levelsim: " << message << "\n"
              << "usage: levelsim [--file PATH] [--level N | --from A --to B] [--seed S] [--seeds K]\n"
              << "                [--sprites N] [--move-enable] [--hunt clover,feather] [--quiet]\n";
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path file = DefaultFile();
    int32_t from = 1;
    int32_t to = -1;
    uint64_t seed = 1;
    int32_t seeds = 1;
    bool quiet = false;
    LevelSim::PlayOptions options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        try
        {
            if (arg == "--file")
                file = value();
            else if (arg == "--level")
                from = to = std::stoi(value());
            else if (arg == "--from")
                from = std::stoi(value());
            else if (arg == "--to")
                to = std::stoi(value());
            else if (arg == "--seed")
                seed = std::stoull(value());
            else if (arg == "--seeds")
                seeds = std::stoi(value());
            else if (arg == "--sprites")
                options.SpriteCount = std::stoi(value());
            else if (arg == "--move-enable")
                options.MoveEnable = true;
            else if (arg == "--quiet")
                quiet = true;
            else if (arg == "--hunt")
            {
                std::stringstream list(value());
                std::string name;
                while (std::getline(list, name, ','))
                {
                    if (name == "clover")
                        options.HuntTypes.push_back(DiaHuntItemType::clover);
                    else if (name == "feather")
                        options.HuntTypes.push_back(DiaHuntItemType::feather);
                    else
                        return Usage("unknown hunt type " + name);
                }
            }
            else
                return Usage("unknown option " + arg);
        }
        catch (const std::exception&)
        {
            return Usage("bad value for " + arg);
        }
    }

    // The board's warnings trace every arrangement pass; only errors matter here.
    Vorn::Log::SetLogFile(false);
    // Crash breadcrumbs of the board stay in memory: the tools write no report files.
    Vorn::AnalyticsPlatform::SetCrashReporting(std::make_shared<Platform::RecordingCrashReporting>());
    Vorn::Log::SetLogLevel(Vorn::LogLevel::Error);

    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Usage("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    const auto arrange = TileGamePlay::LevelArrange::FromJsonText(text.str());
    if (!arrange)
        return Usage(file.string() + " is not a level arrangement file");
    const int32_t count = static_cast<int32_t>(arrange->Datas.size());
    if (to < 0)
        to = count;
    if (from < 1 || to > count || from > to)
        return Usage("levels " + std::to_string(from) + ".." + std::to_string(to) + " are not in the file (" +
                     std::to_string(count) + " levels)");

    int failures = 0;
    for (int32_t level = from; level <= to; ++level)
    {
        for (int32_t s = 0; s < seeds; ++s)
        {
            options.Seed = seed + static_cast<uint64_t>(s);
            options.Out = &std::cout;
            options.Verbose = !quiet;
            std::ostringstream silent;
            if (quiet)
                options.Out = &silent;
            const auto result = LevelSim::PlayLevel(*arrange->GetLevel(level), options);
            if (quiet)
                std::cout << LevelSim::ResultLine(*arrange->GetLevel(level), options, result) << '\n';
            if (!result.Cleared)
                ++failures;
        }
    }
    std::cout << "SUMMARY levels=" << (to - from + 1) << " seeds=" << seeds << " failures=" << failures
              << '\n';
    return failures == 0 ? 0 : 1;
}
