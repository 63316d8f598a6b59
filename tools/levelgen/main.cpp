// levelgen: writes the packaged level arrangement file.
//   levelgen [--out PATH] [--levels N]
// Levels ramp up the way a casual puzzle does: board size, picture count, tiles per picture and
// rate splits grow, the connect rates fall, rockets and gravity rules come in, with a breather
// after each hard level. Level 1 is the board of the first tutorial. Every level is checked
// (valid record, one possible picture split so a seed always deals the same board) and played
// out by the simulator with several seeds, with and without gravity and gift boxes, before it is
// written; the output is the same on every run.
#include "CommandLine.h"
#include "LevelPlayer.h"
#include "Platform/Analytics/RecordingCrashReporting.h"
#include "TileGamePlay/LevelArrange.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Utils/Random.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

using TileGamePlay::ELevelMove;
using TileGamePlay::EThemeName;
using TileGamePlay::ETileCategory;
using TileGamePlay::LevelData;

namespace
{
constexpr int32_t MaxKinds = 24;
constexpr int32_t StyleSprites = 30;

struct Split
{
    int32_t Kinds = 0;
    int32_t Tiles = 0;
    std::string Rate;
};

// Ups and downs within each ten levels: the tenth is the hardest, the next a breather.
constexpr double Wave[10] = {0.12, -0.06, 0.0, 0.03, -0.03, 0.04, 0.0, 0.05, 0.02, 0.07};

double Difficulty(int32_t level, int32_t levels)
{
    const double p = static_cast<double>(level - 2) / std::max(1, levels - 2);
    return std::clamp(std::pow(p, 0.85) + Wave[level % 10], 0.0, 1.0);
}

// Exactly one way to share the tiles out, every picture an even number of them.
bool IsUsable(const Split& split)
{
    LevelData probe;
    probe.TileTypeNum = split.Kinds;
    probe.TileTypeRate = split.Rate;
    probe.TotalTileNum = split.Tiles;
    if (probe.CountTileTypeNumCandidates() != 1)
        return false;
    const auto counts = probe.GetTileTypeNumCandidate(0);
    return std::accumulate(counts.begin(), counts.end(), 0) == split.Tiles &&
           std::all_of(counts.begin(), counts.end(), [](int32_t c) { return c > 0 && c % 2 == 0; });
}

// The split of the rate closest to the wanted tile count and tiles per picture, with exactly one
// way to share the tiles out.
std::optional<Split> ChooseSplit(const std::string& rate, int32_t maxTiles, int32_t wantTiles,
                                 int32_t perKind)
{
    std::optional<Split> best;
    double bestScore = 1e18;
    for (int32_t kinds = 3; kinds <= MaxKinds; ++kinds)
    {
        for (int32_t tiles = 4; tiles <= maxTiles; tiles += 2)
        {
            const Split split{kinds, tiles, rate};
            const double score = std::abs(tiles - wantTiles) * 4.0 +
                                 std::abs(static_cast<double>(tiles) / kinds - perKind) * 6.0;
            if (score >= bestScore || !IsUsable(split))
                continue;
            best = split;
            bestScore = score;
        }
    }
    return best;
}

std::string Rate(int32_t level)
{
    if (level < 12 || level % 4 == 0)
        return "1:1";
    if (level % 4 == 3 && level >= 80)
        return "1:2:3";
    if (level % 4 == 2 && level >= 40)
        return "2:3";
    return "1:2";
}

ELevelMove MoveType(int32_t level)
{
    if (level < 25)
        return ELevelMove::None;
    if (level >= 100 && level % 7 == 3)
        return static_cast<ELevelMove>(static_cast<int32_t>(ELevelMove::Sequence1) + (level / 7) % 3);
    if (level >= 60 && level % 5 == 2)
        return ELevelMove::Random;
    if (level % 3 == 1)
        return static_cast<ELevelMove>(1 + (level / 3) % 4);
    return ELevelMove::None;
}

// Removes cells in mirror pairs (left and right) until the layout holds the wanted tiles. The
// family of shapes decides which cells go first.
std::string Layout(int32_t w, int32_t h, int32_t tiles, int32_t family, Vorn::Random& random)
{
    std::vector<char> cells(static_cast<size_t>(w * h), '1');
    const double cx = (w - 1) / 2.0;
    const double cy = (h - 1) / 2.0;
    struct Slot
    {
        double priority;
        int32_t x;
        int32_t y;
    };
    std::vector<Slot> slots;
    for (int32_t y = 0; y < h; ++y)
    {
        for (int32_t x = 0; x <= (w - 1) / 2; ++x)
        {
            const double side = std::min(x, w - 1 - x);
            const double edge = std::min(y, h - 1 - y);
            const double dx = std::abs(x - cx) / w;
            const double dy = std::abs(y - cy) / h;
            double priority = 0;
            switch (family)
            {
            case 0: // rounded corners
                priority = side + edge;
                break;
            case 1: // a hole in the middle
                priority = dx + dy;
                break;
            case 2: // gaps between rows
                priority = (y % 3 == 1 ? 0.0 : 10.0) + side * 0.1;
                break;
            case 3: // diamond
                priority = -(dx + dy);
                break;
            case 4: // gaps between columns
                priority = (x % 3 == 1 ? 0.0 : 10.0) + edge * 0.1;
                break;
            default: // scattered
                priority = 0;
                break;
            }
            slots.push_back({priority + random.NextDouble() * 0.05, x, y});
        }
    }
    std::stable_sort(slots.begin(), slots.end(),
                     [](const Slot& a, const Slot& b) { return a.priority < b.priority; });
    int32_t remove = w * h - tiles;
    // A lone middle-column cell fixes an odd count first.
    for (auto it = slots.begin(); remove % 2 == 1 && it != slots.end(); ++it)
    {
        if (w % 2 == 1 && it->x == w / 2)
        {
            cells[static_cast<size_t>(it->y * w + it->x)] = '0';
            --remove;
            slots.erase(it);
            break;
        }
    }
    for (const Slot& slot : slots)
    {
        if (remove <= 0)
            break;
        const int32_t mirror = w - 1 - slot.x;
        if (mirror == slot.x || remove < 2)
            continue;
        cells[static_cast<size_t>(slot.y * w + slot.x)] = '0';
        cells[static_cast<size_t>(slot.y * w + mirror)] = '0';
        remove -= 2;
    }
    return std::string(cells.begin(), cells.end());
}

LevelData TutorialLevel()
{
    // Dealt empty; its script places every tile on columns 1-4, rows 2-5 of a board centred on
    // column 3.
    LevelData level;
    level.ID = 1;
    level.InitConnectRate = 0.5;
    level.ShuffleConnectRate = 0.7;
    level.Theme = EThemeName::Rainforest;
    level.TileCategory = ETileCategory::Fruit;
    level.RocketTileNum = 0;
    level.MoveType = ELevelMove::None;
    level.TileTypeNum = 4;
    level.TileTypeRate = "1:1";
    level.Width = 5;
    level.Height = 6;
    level.LayoutBitArray = std::string(30, '0');
    return level;
}

LevelData MakeLevel(int32_t id, int32_t levels, Vorn::Random& random)
{
    const double d = Difficulty(id, levels);
    LevelData level;
    level.ID = id;
    level.Width = std::clamp(static_cast<int32_t>(std::lround(4 + 6 * d)), 4, 10);
    level.Height = std::clamp(static_cast<int32_t>(std::lround(5 + 9 * d)), 5, 14);
    if (id <= 3)
    {
        level.Width = 4;
        level.Height = id == 2 ? 4 : 5;
    }
    const int32_t cells = level.Width * level.Height;
    const bool shaped = id > 8 && id % 3 != 0;
    const double fill = shaped ? 0.8 + 0.15 * random.NextDouble() : 1.0;
    const int32_t perKind = std::clamp(static_cast<int32_t>(std::lround(4 + 4 * d)), 4, 8);
    const int32_t wantTiles = static_cast<int32_t>(cells * fill);
    std::optional<Split> split = ChooseSplit(Rate(id), cells, wantTiles, perKind);
    if (!split)
        split = ChooseSplit("1:1", cells, wantTiles, perKind);
    level.TileTypeNum = split->Kinds;
    level.TileTypeRate = split->Rate;
    level.LayoutBitArray = Layout(level.Width, level.Height, split->Tiles, shaped ? id % 6 : -1, random);

    const double jitter = (random.NextDouble() - 0.5) * 0.06;
    level.InitConnectRate = std::round(std::clamp(0.45 - 0.3 * d + jitter, 0.1, 0.5) * 100) / 100;
    level.ShuffleConnectRate = std::round((level.InitConnectRate + 0.15 + 0.1 * d) * 100) / 100;
    level.RocketTileNum = 0;
    if (id == 4)
        level.RocketTileNum = 1;
    else if (id >= 15 && id % 3 == 0)
        level.RocketTileNum = 1 + (d > 0.5 ? 1 : 0) + (d > 0.85 ? 1 : 0);
    level.MoveType = MoveType(id);
    level.Theme = static_cast<EThemeName>((id - 1) / 5 % 12 + 1);
    level.TileCategory = static_cast<ETileCategory>(id * 7 % 20);
    return level;
}

// Valid, one split, and cleared for every seed and variant the game may deal it with.
bool Verified(const LevelData& level, std::string& why)
{
    LevelData check = level;
    if (!check.IsValid())
    {
        why = "invalid record";
        return false;
    }
    if (level.ID != 1 && check.CountTileTypeNumCandidates() != 1)
    {
        why = "more than one picture split";
        return false;
    }
    for (uint64_t seed = 1; seed <= 4; ++seed)
    {
        LevelSim::PlayOptions options;
        options.Seed = seed;
        options.SpriteCount = StyleSprites;
        options.MoveEnable = seed % 2 == 0;
        if (seed >= 3 && level.ID >= 11)
            options.HuntTypes = {DiaHuntItemType::clover, DiaHuntItemType::feather};
        const auto result = LevelSim::PlayLevel(level, options);
        if (!result.Cleared)
        {
            why = "seed " + std::to_string(seed) + ": " + result.Reason;
            return false;
        }
    }
    return true;
}

std::string FileText(const TileGamePlay::LevelArrange& arrange)
{
    // One record per line keeps changes to single levels readable in a diff.
    std::string text = "{\n  \"Datas\": [\n";
    for (size_t i = 0; i < arrange.Datas.size(); ++i)
    {
        nlohmann::ordered_json record = arrange.Datas[i];
        text += "    " + record.dump() + (i + 1 < arrange.Datas.size() ? ",\n" : "\n");
    }
    return text + "  ]\n}\n";
}
} // namespace

int main(int argc, char** argv)
{
    std::string out = std::string(VORN_SOURCE_ASSETS) + "/config/LevelArrange.json";
    int32_t levels = 240;
    Tools::CommandLine commandLine(
        "levelgen", "[--out PATH] [--levels N]\n"
                    "Writes the level arrangement file (default: the packaged one) with N levels\n"
                    "(default 240), each checked and played out by the simulator first.");
    commandLine.Text("--out", out).Number("--levels", levels, 2);
    if (auto done = commandLine.Parse(argc, argv))
        return *done;
    Vorn::Log::SetLogFile(false);
    // Crash breadcrumbs of the board stay in memory: the tools write no report files.
    Vorn::AnalyticsPlatform::SetCrashReporting(std::make_shared<Platform::RecordingCrashReporting>());
    Vorn::Log::SetLogLevel(Vorn::LogLevel::Error);

    Vorn::Random random(0x5eed1e7e1ULL);
    TileGamePlay::LevelArrange arrange;
    arrange.Datas.push_back(TutorialLevel());
    std::string why;
    if (!Verified(arrange.Datas.back(), why))
    {
        std::cerr << "levelgen: level 1: " << why << '\n';
        return 1;
    }
    for (int32_t id = 2; id <= levels; ++id)
    {
        bool done = false;
        for (int attempt = 0; attempt < 20 && !done; ++attempt)
        {
            LevelData level = MakeLevel(id, levels, random);
            if (Verified(level, why))
            {
                arrange.Datas.push_back(std::move(level));
                done = true;
            }
            else
            {
                std::cerr << "levelgen: level " << id << " attempt " << attempt << ": " << why << '\n';
            }
        }
        if (!done)
        {
            std::cerr << "levelgen: no playable level " << id << '\n';
            return 1;
        }
    }
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << FileText(arrange);
    if (!file)
    {
        std::cerr << "levelgen: cannot write " << out << '\n';
        return 1;
    }
    std::cout << "levelgen: wrote " << arrange.Datas.size() << " levels to " << out << '\n';
    return 0;
}
