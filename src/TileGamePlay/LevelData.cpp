/*
 * Reads and writes the authored fields of one level and derives from them the board that can be
 * dealt. FillData pads the layout with a one-cell border, counts the tiles and then picks how many
 * tiles each picture kind gets, out of the splits that TileTypeRate allows. Those splits are never
 * stored: counting them and building the one at an index both walk ForEachSplitRun, so they agree
 * on the order. IsValid checks the authored fields, refills and checks the result, while
 * IsDealable runs the same checks on the derived fields as they stand.
 */
#include "TileGamePlay/LevelData.h"

#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Utils/Random.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

namespace TileGamePlay
{
namespace
{
std::string FormatDouble(double value)
{
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3.
    return fmt::format("{:.15g}", value);
}

std::optional<int32_t> ParseRate(std::string_view piece)
{
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t'))
        piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t'))
        piece.remove_suffix(1);
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!piece.empty() && piece.front() == '+')
        piece.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece has to be consumed, so "3x", an empty piece and a number beyond 32 bits all
    // give nullopt.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size())
        return std::nullopt;
    return value;
}

// Rates of "a:b" or "a:b:c"; nullopt when a piece is not a whole number.
std::optional<std::vector<int32_t>> ParseRates(const std::string& text)
{
    std::vector<int32_t> rates;
    size_t start = 0;
    while (true)
    {
        const size_t colon = text.find(':', start);
        // For the last piece colon is npos, and the huge length that results is cut by substr to
        // the end of the text. A trailing colon, as in "2:3:", leaves an empty last piece and
        // fails the whole text.
        const auto rate = ParseRate(std::string_view(text).substr(start, colon - start));
        if (!rate)
            return std::nullopt;
        rates.push_back(*rate);
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return rates;
}

// A rate r gives each kind of its group 2 r tiles, which must stay a 32-bit count.
bool HasTileCount(int32_t rate)
{
    return rate >= INT32_MIN / 2 && rate <= INT32_MAX / 2;
}

// The splits of the rates, walked in the search order of the i-j(-k) loops without listing
// them: for one i, the j that solve the tile count are one run of consecutive values (a single
// one unless the last two rates are equal), so counting and picking cost O(T), not one list of
// T numbers per split.
struct SplitRun
{
    int32_t i;
    int32_t firstJ;
    int32_t length;
};

// Calls visit for each run of splits where i kinds take the first rate, j the second and, with
// three rates, the remaining t - i - j the third, every group having at least one kind. A visit
// that returns false ends the walk. Rates 1:2:3 with t = 5 and n = 20 need 10 pairs: i = 1 gives j
// = 3 and i = 2 gives j = 1, while i = 3 would need j = -1 and is dropped.
template <class Visit> void ForEachSplitRun(const std::vector<int32_t>& r, int32_t t, int64_t n, Visit visit)
{
    // Every kind gets twice its rate, so an odd tile count has no solution.
    if (n % 2 != 0)
        return;
    const int64_t pairs = n / 2;
    if (r.size() == 3)
    {
        for (int32_t i = 1; i <= t - 2; ++i)
        {
            // j ranges over 1..T-2 with k = T-i-j in 1..T-2.
            const int32_t lastJ = std::min(t - 2, t - i - 1);
            if (lastJ < 1)
                continue;
            // i r0 + j r1 + (T-i-j) r2 = pairs, solved for j.
            const int64_t rest = pairs - int64_t{i} * r[0] - int64_t{t - i} * r[2];
            const int64_t step = int64_t{r[1]} - r[2];
            // With equal last rates j cancels out of the equation, so either every j fits or none
            // does. Rates 1:2:2 with t = 5 and n = 16 fit only at i = 2, as one run of j = 1 and
            // 2.
            if (step == 0)
            {
                if (rest == 0 && !visit(SplitRun{i, 1, lastJ}))
                    return;
                continue;
            }
            // A remainder means that no whole j solves the equation for this i.
            if (rest % step != 0)
                continue;
            const int64_t j = rest / step;
            if (j >= 1 && j <= lastJ && !visit(SplitRun{i, static_cast<int32_t>(j), 1}))
                return;
        }
    }
    else if (r.size() == 2)
    {
        for (int32_t i = 1; i <= t - 1; ++i)
        {
            if (pairs == int64_t{i} * r[0] + int64_t{t - i} * r[1] && !visit(SplitRun{i, t - i, 1}))
                return;
        }
    }
}

// Lists the tile count of each kind, grouped in rate order. Rates 1:2:3 with t = 5, i = 1 and j =
// 3 give 2, 4, 4, 4, 6, which add up to 20. The doubling fits in 32 bits only for rates that
// passed HasTileCount.
std::vector<int32_t> Expand(const std::vector<int32_t>& r, int32_t t, int32_t i, int32_t j)
{
    std::vector<int32_t> list;
    list.reserve(static_cast<size_t>(t));
    list.insert(list.end(), static_cast<size_t>(i), 2 * r[0]);
    list.insert(list.end(), static_cast<size_t>(j), 2 * r[1]);
    if (r.size() == 3)
        list.insert(list.end(), static_cast<size_t>(t - i - j), 2 * r[2]);
    return list;
}

// A generator of its own for the split, not tied to the level's sequence.
uint64_t FreshSeed()
{
    std::random_device device;
    const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Two draws fill the upper and lower halves, and the clock is mixed in on top.
    return (static_cast<uint64_t>(device()) << 32 | device()) ^ ticks;
}

bool IsSaneRate(double rate)
{
    // isfinite turns away NaN and the infinities; there is no upper limit on a finite rate.
    return std::isfinite(rate) && rate >= 0.0;
}

template <class Json> void ReadInt(const Json& json, const char* key, int32_t& field)
{
    auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer())
        return;
    // Reading 64 bits first lets a value such as 3000000000 be refused instead of narrowed.
    const int64_t value = it->template get<int64_t>();
    if (value >= INT32_MIN && value <= INT32_MAX)
        field = static_cast<int32_t>(value);
}

template <class Json> void ReadDouble(const Json& json, const char* key, double& field)
{
    auto it = json.find(key);
    // is_number also accepts integers, so 1 is read as well as 1.0.
    if (it != json.end() && it->is_number())
        field = it->template get<double>();
}

template <class Json> void ReadString(const Json& json, const char* key, std::string& field)
{
    auto it = json.find(key);
    if (it != json.end() && it->is_string())
        field = it->template get<std::string>();
}

template <class Enum, class Json> void ReadEnum(const Json& json, const char* key, Enum& field)
{
    // Starting from the current value keeps the default when ReadInt finds nothing usable. A
    // number without a matching member is stored as it is, so code that switches on the field must
    // expect one.
    int32_t value = static_cast<int32_t>(field);
    ReadInt(json, key, value);
    field = static_cast<Enum>(value);
}

// Fills authored fields only. Derived fields keep what they held, so FillData has to follow when a
// record is read again.
template <class Json> void ReadLevel(const Json& json, LevelData& data)
{
    if (!json.is_object())
        return;
    ReadInt(json, "ID", data.ID);
    ReadDouble(json, "InitConnectRate", data.InitConnectRate);
    ReadDouble(json, "ShuffleConnectRate", data.ShuffleConnectRate);
    ReadEnum(json, "Theme", data.Theme);
    ReadEnum(json, "TileCategory", data.TileCategory);
    ReadInt(json, "RocketTileNum", data.RocketTileNum);
    ReadEnum(json, "MoveType", data.MoveType);
    ReadInt(json, "TileTypeNum", data.TileTypeNum);
    ReadString(json, "TileTypeRate", data.TileTypeRate);
    ReadInt(json, "Width", data.Width);
    ReadInt(json, "Height", data.Height);
    ReadString(json, "LayoutBitArray", data.LayoutBitArray);
}
} // namespace

bool LevelData::HasSaneSize() const
{
    return Width >= 1 && Width <= MaxBoardSide && Height >= 1 && Height <= MaxBoardSide;
}

void LevelData::FillData()
{
    FillData(nullptr);
}

void LevelData::FillData(Vorn::Random& splitRandom)
{
    FillData(&splitRandom);
}

// Clears the old results before the size check, so a refused size leaves an empty grid and no
// split for IsFilled and CheckDerivedFields to accept.
void LevelData::FillData(Vorn::Random* splitRandom)
{
    BorderWidth = Width + 2;
    BorderHeight = Height + 2;
    TileDatas.clear();
    TileTypeNumList.clear();
    TotalTileNum = 0;
    // Has to come before the allocation: within the limit the padded grid has at most 34 x 34
    // cells.
    if (!HasSaneSize())
    {
        Vorn::LogExtension::LogError(*this, "{0} level size {1}x{2} is outside 1..{3}", ID, Width, Height,
                                     MaxBoardSide);
        return;
    }

    // The tutorial level is dealt empty whatever its layout says.
    const bool empty = ID == 1;
    // Counts over the whole layout text, while the grid below takes only the cells inside Width x
    // Height. A layout that is too long can make the two differ, which CheckDerivedFields detects.
    for (char c : LayoutBitArray)
    {
        if (!empty && c == '1')
            ++TotalTileNum;
    }

    TileDatas.assign(static_cast<size_t>(BorderWidth) * BorderHeight, 0);
    const size_t layoutLength = LayoutBitArray.size();
    for (int32_t y = 1; y < BorderHeight - 1; ++y)
    {
        for (int32_t x = 1; x < BorderWidth - 1; ++x)
        {
            // Layout positions run row by row without the border. At Width 3 the cell (2, 2) reads
            // position 4 and is stored at padded index 2 + 2 * 5 = 12.
            const size_t position = static_cast<size_t>(y - 1) * Width + (x - 1);
            // Cells past the end of a short layout stay 0.
            if (!empty && position < layoutLength && LayoutBitArray[position] == '1')
                TileDatas[CoordToIndex(x, y)] = 1;
        }
    }
    // Comes last because the split is computed from TotalTileNum.
    FillTypeNumList(splitRandom);
}

std::optional<std::vector<int32_t>> LevelData::SplitRates() const
{
    // "1:1" is left out because it means equal counts for all kinds and is handled by the callers.
    // The bound on TileTypeNum also limits the walk and the list that Expand allocates.
    if (TileTypeNum < 0 || TileTypeNum > MaxTileTypeNum || TileTypeRate == "1:1")
        return std::nullopt;
    auto rates = ParseRates(TileTypeRate);
    if (!rates || (rates->size() != 2 && rates->size() != 3) ||
        !std::all_of(rates->begin(), rates->end(), HasTileCount))
        return std::nullopt;
    return rates;
}

int32_t LevelData::CountTileTypeNumCandidates() const
{
    // An equal split is a single candidate whatever the tile count; whether it divides evenly is
    // left to CheckDerivedFields.
    if (TileTypeRate == "1:1")
        return TileTypeNum > 0 && TileTypeNum <= MaxTileTypeNum ? 1 : 0;
    const auto rates = SplitRates();
    if (!rates)
        return 0;
    int32_t count = 0;
    ForEachSplitRun(*rates, TileTypeNum, TotalTileNum,
                    [&count](const SplitRun& run)
                    {
                        count += run.length;
                        return true;
                    });
    return count;
}

std::vector<int32_t> LevelData::GetTileTypeNumCandidate(int32_t index) const
{
    if (TileTypeRate == "1:1")
    {
        if (index != 0 || TileTypeNum <= 0 || TileTypeNum > MaxTileTypeNum)
            return {};
        // The division drops any remainder: 10 tiles over 4 kinds give 2 each, which add up to 8
        // and are later refused by CheckDerivedFields.
        return std::vector<int32_t>(static_cast<size_t>(TileTypeNum), TotalTileNum / TileTypeNum);
    }
    const auto rates = SplitRates();
    if (!rates || index < 0)
        return {};
    std::vector<int32_t> candidate;
    int32_t skip = index;
    ForEachSplitRun(*rates, TileTypeNum, TotalTileNum,
                    [&](const SplitRun& run)
                    {
                        // Whole runs are skipped by their length until index falls inside one. For
                        // 1:2:2 with 5 kinds and 16 tiles the only run has length 2, so index 1
                        // lands on j = 2 and index 2 runs out and returns an empty list.
                        if (skip >= run.length)
                        {
                            skip -= run.length;
                            return true;
                        }
                        candidate = Expand(*rates, TileTypeNum, run.i, run.firstJ + skip);
                        return false;
                    });
    return candidate;
}

// Needs TotalTileNum to be up to date. When no split fits, the list stays empty, and
// CheckDerivedFields takes that as a failed level.
void LevelData::FillTypeNumList(Vorn::Random* splitRandom)
{
    TileTypeNumList.clear();
    if (TileTypeRate == "1:1")
    {
        TileTypeNumList = GetTileTypeNumCandidate(0);
        Vorn::LogExtension::Log(*this, "{0}", fmt::format("{}", fmt::join(TileTypeNumList, ";")));
        return;
    }
    const auto rates = ParseRates(TileTypeRate);
    // Logged apart from the general message because SplitRates rejects such rates with the same
    // nullopt as malformed text.
    if (rates && !std::all_of(rates->begin(), rates->end(), HasTileCount))
        Vorn::LogExtension::LogError(*this, "{0} picture rates {1} give more tiles than a count can hold", ID,
                                     TileTypeRate);
    const int32_t count = CountTileTypeNumCandidates();
    if (count == 0)
    {
        LogNoSplit();
        return;
    }
    int32_t pick = 0;
    // A single split draws nothing, so a caller's generator advances only when there is a real
    // choice. Changing that would shift the later draws of tools that reproduce boards.
    if (count > 1)
    {
        if (splitRandom)
        {
            pick = splitRandom->Next(0, count);
        }
        else
        {
            Vorn::Random fresh(FreshSeed());
            pick = fresh.Next(0, count);
        }
    }
    TileTypeNumList = GetTileTypeNumCandidate(pick);
}

void LevelData::LogNoSplit() const
{
    Vorn::LogExtension::LogError(*this, "第{0}关 {1}无法得出解，检查配置", ID, TileTypeRate);
}

Vector2Int LevelData::IndexToCoord(int32_t index) const
{
    // BorderWidth is 0 until FillData has run, and the division below would fail on it.
    if (BorderWidth <= 0)
        return {};
    return {index % BorderWidth, index / BorderWidth};
}

int32_t LevelData::TileIndex(int32_t index) const
{
    if (BorderWidth <= 0)
        return -1;
    // Undoes the padding: with Width 3, index 12 is column 2 of row 2 and gives 2 + 3 * 1 - 1 = 4.
    // A border index gives a wrong position instead of an error; index 9 gives 3, the first cell
    // of the next row.
    return index % BorderWidth + Width * (index / BorderWidth - 1) - 1;
}

int32_t LevelData::GetTile(int32_t x, int32_t y) const
{
    // Both coordinates are checked: a column off the edge must not wrap onto the next row.
    if (x < 0 || y < 0 || x >= BorderWidth || y >= BorderHeight)
        return -1;
    const size_t index = static_cast<size_t>(CoordToIndex(x, y));
    // After a refused size the border fields are set but the grid is empty, so the index is
    // checked as well.
    return index < TileDatas.size() ? TileDatas[index] : -1;
}

// Not a pure check: it refills the record with a fresh generator, so a level with several splits
// may end up with another one than before. Use IsDealable to keep the current split.
bool LevelData::IsValid()
{
    // Authored fields are checked first so that a faulty record is turned away before anything is
    // derived from it.
    if (!CheckAuthoredFields())
        return false;
    FillData();
    return CheckDerivedFields();
}

bool LevelData::IsDealable() const
{
    return CheckAuthoredFields() && CheckDerivedFields();
}

// Compares sizes only; after a change to the layout, the rates or ID, FillData must be run again
// by the caller.
bool LevelData::IsFilled() const
{
    return HasSaneSize() && BorderWidth == Width + 2 && BorderHeight == Height + 2 &&
           TileDatas.size() == static_cast<size_t>(BorderWidth) * BorderHeight;
}

bool LevelData::CheckAuthoredFields() const
{
    // Goes first because the length check below relies on a positive, bounded Width times Height.
    if (!HasSaneSize())
    {
        Vorn::LogExtension::LogError(*this, "{0} level size {1}x{2} is outside 1..{3}", ID, Width, Height,
                                     MaxBoardSide);
        return false;
    }
    int32_t ones = 0;
    for (char c : LayoutBitArray)
    {
        if (c == '1')
            ++ones;
    }
    // Tiles are removed in pairs, so an odd count could never be cleared.
    if (ones % 2 != 0)
    {
        Vorn::LogExtension::LogError(*this, "{0} 关卡配置块数不是偶数", ID);
        return false;
    }
    if (LayoutBitArray.size() != static_cast<size_t>(Width) * Height)
    {
        Vorn::LogExtension::LogError(*this, "{0} 宽高和分布数组长度不一致", ID);
        return false;
    }
    // Zero kinds pass here, but they yield no split and fail in CheckDerivedFields.
    if (TileTypeNum < 0 || TileTypeNum > MaxTileTypeNum)
    {
        Vorn::LogExtension::LogError(*this, "{0} picture kind count {1} is outside 0..{2}", ID, TileTypeNum,
                                     MaxTileTypeNum);
        return false;
    }
    if (!IsSaneRate(InitConnectRate) || !IsSaneRate(ShuffleConnectRate))
    {
        Vorn::LogExtension::LogError(*this, "{0} connect rates {1} and {2} are not finite and non-negative",
                                     ID, FormatDouble(InitConnectRate), FormatDouble(ShuffleConnectRate));
        return false;
    }
    return true;
}

bool LevelData::CheckDerivedFields() const
{
    if (!IsFilled())
    {
        Vorn::LogExtension::LogError(*this, "{0} padded grid was not built for {1}x{2}", ID, Width, Height);
        return false;
    }
    if (TileTypeNumList.empty())
    {
        LogNoSplit();
        return false;
    }
    // A picture with an odd number of tiles, or counts that miss the tile cells, can never be
    // cleared.
    int64_t sum = 0;
    bool evenAndPositive = true;
    for (int32_t count : TileTypeNumList)
    {
        sum += count;
        // Zero counts are accepted only on a board without tiles. Level 1 with rate "1:1" relies
        // on this, since its kinds all get 0.
        if (count % 2 != 0 || (TotalTileNum > 0 && count <= 0))
            evenAndPositive = false;
    }
    int64_t cells = 0;
    for (int32_t value : TileDatas)
        cells += value == 1 ? 1 : 0;
    if (!evenAndPositive || sum != TotalTileNum || cells != TotalTileNum)
    {
        Vorn::LogExtension::LogError(
            *this,
            "{0} tile counts {1} do not give every picture an even count adding up to the {2} tile cells", ID,
            fmt::format("{}", fmt::join(TileTypeNumList, ";")), cells);
        return false;
    }
    // RocketTileNum counts pairs, so a board of 20 tiles takes at most 10 and an empty board none.
    if (RocketTileNum < 0 || RocketTileNum > TotalTileNum / 2)
    {
        Vorn::LogExtension::LogError(*this, "{0} rocket pairs {1} exceed the {2} pairs of the board", ID,
                                     RocketTileNum, TotalTileNum / 2);
        return false;
    }
    return true;
}

// Fields are told apart by position alone, so their order matters to whoever splits the text. The
// last one is derived and reads 0 until FillData has run.
std::string LevelData::GetLevelAnalyticsConfigInfo() const
{
    return fmt::format("{},{},{},{},{},{},{},{}x{},{}", static_cast<int32_t>(Theme),
                       FormatDouble(InitConnectRate), FormatDouble(ShuffleConnectRate),
                       static_cast<int32_t>(TileCategory), RocketTileNum, TileTypeNum, TileTypeRate, Width,
                       Height, TotalTileNum);
}

std::string LevelData::ToString() const
{
    return fmt::format(
        "ID: {}, InitConnectRate: {}, ShuffleConnectRate: {}, TileCategory: {}, RocketTileNum: {}, "
        "MoveType: {}, TileTypeNum: {}, TileTypeRate: {}, Width: {}, Height: {}",
        ID, FormatDouble(InitConnectRate), FormatDouble(ShuffleConnectRate),
        TileGamePlay::ToString(TileCategory), RocketTileNum, TileGamePlay::ToString(MoveType), TileTypeNum,
        TileTypeRate, Width, Height);
}

void to_json(nlohmann::ordered_json& json, const LevelData& data)
{
    // ordered_json keeps insertion order, so this list fixes the order of the fields in the text.
    // ReadLevel looks up the same keys, and the two must change together.
    json = nlohmann::ordered_json{
        {"ID", data.ID},
        {"InitConnectRate", data.InitConnectRate},
        {"ShuffleConnectRate", data.ShuffleConnectRate},
        {"Theme", static_cast<int32_t>(data.Theme)},
        {"TileCategory", static_cast<int32_t>(data.TileCategory)},
        {"RocketTileNum", data.RocketTileNum},
        {"MoveType", static_cast<int32_t>(data.MoveType)},
        {"TileTypeNum", data.TileTypeNum},
        {"TileTypeRate", data.TileTypeRate},
        {"Width", data.Width},
        {"Height", data.Height},
        {"LayoutBitArray", data.LayoutBitArray},
    };
}

void from_json(const nlohmann::ordered_json& json, LevelData& data)
{
    ReadLevel(json, data);
}

void from_json(const nlohmann::json& json, LevelData& data)
{
    ReadLevel(json, data);
}
} // namespace TileGamePlay
