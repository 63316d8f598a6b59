/*
 * Checks the level records before any board exists: how a layout string becomes a padded grid, how
 * the tiles are split among the pictures, and which records are refused. FillData derives the
 * grid, the tile total and one chosen split; IsValid and IsDealable then judge the record. The
 * split search is compared with a plain listing of the same loops, including order, because
 * candidates are picked by index. The last tests read and write LevelArrange as JSON and walk
 * through the packaged levels, where a level's number is its position in the list.
 */
#include "TileGamePlay/LevelData.h"

#include "BoardFixture.h"
#include "Engine/Assets/AssetCatalogue.h"
#include "Support/LogCapture.h"
#include "TileGamePlay/LevelArrange.h"
#include "Vorn.Runtime/Utils/Random.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

using namespace TileGamePlay;

namespace
{
LevelData Record(int32_t id, int32_t w, int32_t h, std::string layout, int32_t kinds, std::string rate)
{
    return BoardTest::MakeLevel(id, w, h, std::move(layout), kinds, std::move(rate));
}
} // namespace

TEST(LevelDataTest, FillDataBuildsThePaddedGrid)
{
    // The layout is read row by row: 01, then 10. With the empty ring around it, the two tiles
    // land at (2, 1) and (1, 2) of a 4 x 4 grid.
    LevelData data = Record(2, 2, 2, "0110", 1, "1:1");
    data.FillData();
    EXPECT_EQ(data.BorderWidth, 4);
    EXPECT_EQ(data.BorderHeight, 4);
    EXPECT_EQ(data.TotalTileNum, 2);
    EXPECT_EQ(data.TileDatas, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(data.GetTile(2, 1), 1);
    EXPECT_EQ(data.GetTile(-1, 0), -1);
    EXPECT_EQ(data.GetTile(0, 4), -1);
    // A column off the right edge does not wrap onto the next row.
    EXPECT_EQ(data.GetTile(4, 1), -1);
    // Indexes run along the padded width of 4: 1 * 4 + 2 = 6, and back, 9 = 2 * 4 + 1 is column 1,
    // row 2.
    EXPECT_EQ(data.CoordToIndex(2, 1), 6);
    EXPECT_EQ(data.IndexToCoord(9), (Vector2Int{1, 2}));
    EXPECT_EQ(data.TileIndex(6), 1);

    // Anything but '1' is an empty cell; the tutorial level is dealt empty.
    LevelData other = Record(3, 2, 2, "1x21", 1, "1:1");
    other.FillData();
    EXPECT_EQ(other.TotalTileNum, 2);
    LevelData tutorial = Record(1, 2, 2, "1111", 1, "1:1");
    tutorial.FillData();
    EXPECT_EQ(tutorial.TotalTileNum, 0);
    // The grid still has its full padded size of 16 cells; only the tiles are left out.
    EXPECT_EQ(tutorial.TileDatas, std::vector<int32_t>(16, 0));
}

TEST(LevelDataTest, PictureSplit)
{
    struct Case
    {
        int32_t tiles;
        int32_t kinds;
        const char* rate;
        // An empty list means that the record has no split.
        std::vector<int32_t> expected;
    };
    // Kinds and tiles must both come out exactly. For 16 tiles, 6 kinds and 1:2, four pictures
    // with 2 tiles and two with 4 give 8 + 8 = 16. For 18 tiles, 4 kinds and 1:2:3, only one, one
    // and two kinds fit: 2 + 4 + 12.
    const Case cases[] = {
        {12, 4, "1:1", {3, 3, 3, 3}}, // odd counts are not corrected here
        {16, 6, "1:2", {2, 2, 2, 2, 4, 4}},
        {15, 6, "1:2", {}},
        {20, 2, "1:2:3", {}}, // each group needs at least one kind
        {18, 4, "1:2:3", {2, 4, 6, 6}},
        {10, 3, "1:a", {}},
        {8, 0, "1:1", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.rate) + " " + std::to_string(c.tiles));
        LevelData data;
        data.ID = 7;
        data.TileTypeNum = c.kinds;
        data.TileTypeRate = c.rate;
        // The total is set by hand, so the search runs without a layout or FillData.
        data.TotalTileNum = c.tiles;
        if (c.expected.empty())
        {
            EXPECT_EQ(data.CountTileTypeNumCandidates(), 0);
        }
        else
        {
            ASSERT_EQ(data.CountTileTypeNumCandidates(), 1);
            EXPECT_EQ(data.GetTileTypeNumCandidate(0), c.expected);
        }
        // Index 1 is past the end in each case, with one split or with none, and must give an
        // empty list.
        EXPECT_TRUE(data.GetTileTypeNumCandidate(1).empty());
    }

    // Several candidates: the split generator chooses.
    LevelData many = Record(9, 6, 6, std::string(36, '1'), 8, "1:2:3");
    Vorn::Random random(3);
    many.FillData(random);
    EXPECT_GT(many.CountTileTypeNumCandidates(), 1);
    EXPECT_EQ(many.TileTypeNumList.size(), 8u);

    EngineTest::LogCapture log;
    // 15 tiles cannot be made of groups of 2 and 4, so the record keeps an empty split and the
    // error is logged once.
    LevelData none = Record(8, 5, 3, std::string(15, '1'), 6, "1:2");
    none.FillData();
    EXPECT_TRUE(none.TileTypeNumList.empty());
    EXPECT_EQ(log.CountContaining("第8关 1:2无法得出解，检查配置"), 1u);
}

namespace
{
// The split search as a plain listing of the i-j(-k) loops: the reference that counting and
// picking one split must reproduce, candidate for candidate and in order.
std::vector<std::vector<int32_t>> ListedSplits(const LevelData& data)
{
    std::vector<std::vector<int32_t>> splits;
    std::vector<int32_t> r;
    std::stringstream text(data.TileTypeRate);
    // std::stoi throws on a piece that is not a number, so only numeric rates may be passed in.
    for (std::string piece; std::getline(text, piece, ':');)
        r.push_back(std::stoi(piece));
    const int32_t t = data.TileTypeNum;
    // The sums are done in 64 bits, so large counts and rates cannot overflow before they are
    // compared.
    const int64_t n = data.TotalTileNum;
    auto add = [&splits](std::initializer_list<std::pair<int32_t, int32_t>> groups)
    {
        std::vector<int32_t> split;
        // A picture gets twice its rate in tiles: two kinds at rate 3 add 6, 6.
        for (auto [count, rate] : groups)
            split.insert(split.end(), static_cast<size_t>(count), 2 * rate);
        splits.push_back(std::move(split));
    };
    // The size test in the loop condition lets only the loops for the given number of rates run.
    // Stopping at t - 2 leaves at least one kind for each of the other two groups.
    for (int32_t i = 1; i <= t - 2 && r.size() == 3; ++i)
        for (int32_t j = 1; j <= t - 2; ++j)
            for (int32_t k = 1; k <= t - 2; ++k)
                if (i + j + k == t && n == 2 * (int64_t{i} * r[0] + int64_t{j} * r[1] + int64_t{k} * r[2]))
                    add({{i, r[0]}, {j, r[1]}, {k, r[2]}});
    for (int32_t i = 1; i <= t - 1 && r.size() == 2; ++i)
        for (int32_t j = 1; j <= t - 1; ++j)
            if (i + j == t && n == 2 * (int64_t{i} * r[0] + int64_t{j} * r[1]))
                add({{i, r[0]}, {j, r[1]}});
    return splits;
}

// The packaged level file, loaded by its key as the game loads it.
std::optional<LevelArrange> PackagedArrange()
{
    Engine::AssetCatalogue catalogue(VORN_SOURCE_ASSETS);
    const Engine::AssetPtr asset = catalogue.Load("LevelArrange");
    if (!asset || !asset->IsValid())
        return std::nullopt;
    auto arrange = LevelArrange::FromJsonText(asset->Text());
    // The text belongs to the asset, so it is parsed before the asset is released.
    catalogue.Release(asset);
    return arrange;
}

void ExpectSameSplits(const LevelData& data)
{
    const auto listed = ListedSplits(data);
    // The sizes must agree before single candidates are compared. This ASSERT leaves only the
    // helper; the calling test goes on with its next record.
    ASSERT_EQ(data.CountTileTypeNumCandidates(), static_cast<int32_t>(listed.size()));
    for (size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(data.GetTileTypeNumCandidate(static_cast<int32_t>(i)), listed[i]) << "split " << i;
    EXPECT_TRUE(data.GetTileTypeNumCandidate(static_cast<int32_t>(listed.size())).empty());
}
} // namespace

TEST(LevelDataTest, SplitsMatchTheListedSearch)
{
    // Every packaged level, then every small kind count, tile count and rate set, equal last
    // rates included (where one i allows a run of j).
    const auto arrange = PackagedArrange();
    ASSERT_TRUE(arrange);
    // A copy of each level, because FillData writes the derived fields into it.
    for (LevelData level : arrange->Datas)
    {
        level.FillData();
        // 1:1 is divided evenly without a search: 12 tiles in 4 kinds give 3 each, which the
        // listed loops cannot produce.
        if (level.TileTypeRate == "1:1")
            continue;
        SCOPED_TRACE(level.ToString());
        ExpectSameSplits(level);
    }
    // With 1:2:2, 4 kinds and 14 tiles, i = 1 allows both j = 1, k = 2 and j = 2, k = 1. The zero
    // and negative rates check that the search makes no assumption the plain loops do not make.
    for (const char* rate : {"1:2", "2:1", "1:1:1", "1:2:3", "3:2:1", "1:2:2", "2:1:3", "-1:2:3", "0:1:1"})
        for (int32_t kinds = 0; kinds <= 12; ++kinds)
            for (int32_t tiles = 0; tiles <= 80; ++tiles)
            {
                LevelData data;
                data.TileTypeNum = kinds;
                data.TileTypeRate = rate;
                data.TotalTileNum = tiles;
                SCOPED_TRACE(fmt::format("{} kinds {} tiles {}", rate, kinds, tiles));
                ExpectSameSplits(data);
            }
}

TEST(LevelDataTest, HugeSplitSearchesStayBoundedAndRefuseOverflow)
{
    // A full 32x32 board with 512 kinds of equal rates allows 130,305 splits; one is built.
    LevelData big = Record(5, 32, 32, std::string(1024, '1'), 512, "1:1:1");
    EXPECT_TRUE(big.IsValid());
    // Three groups of at least one kind that add up to 512: i can be 1 to 510 and leaves 511 - i
    // choices for j, which sums to 130,305.
    EXPECT_EQ(big.CountTileTypeNumCandidates(), 510 * 511 / 2);
    // With equal rates each split is the same 512 twos, so the expected list does not depend on
    // which one was drawn.
    EXPECT_EQ(big.TileTypeNumList, std::vector<int32_t>(512, 2));
    const auto last = big.GetTileTypeNumCandidate(510 * 511 / 2 - 1);
    ASSERT_EQ(last.size(), 512u);

    // Rates whose tile count (twice the rate) does not fit are refused with the reason.
    EngineTest::LogCapture log;
    // One kind of each rate sums to 2, doubled 4, which is exactly the tile count. Only the size
    // of a single group, 2 * 1073741824 = 2^31, is one more than an int32_t can hold.
    LevelData overflow = Record(6, 2, 2, "1111", 2, "1073741824:-1073741822");
    EXPECT_FALSE(overflow.IsValid());
    EXPECT_EQ(overflow.CountTileTypeNumCandidates(), 0);
    EXPECT_EQ(
        log.CountContaining("6 picture rates 1073741824:-1073741822 give more tiles than a count can hold"),
        1u);
    EXPECT_GE(log.CountContaining("第6关 1073741824:-1073741822无法得出解，检查配置"), 1u);
}

TEST(LevelDataTest, IsValidRejectsUnplayableRecords)
{
    struct Case
    {
        const char* name;
        LevelData data;
        bool valid;
        // Null where no message is expected; the log is then not looked at.
        const char* logged;
    };
    LevelData rockets = Record(5, 2, 2, "1111", 1, "1:1");
    // Three rocket pairs need 6 tiles, but the layout has 4.
    rockets.RocketTileNum = 3;
    LevelData rates = Record(5, 2, 2, "1111", 1, "1:1");
    // NaN makes every ordered comparison false, so a check that only asks whether a rate is too
    // low or too high would let it pass.
    rates.InitConnectRate = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"good", Record(5, 4, 2, "11111111", 2, "1:1"), true, nullptr},
        {"tutorial", Record(1, 5, 6, std::string(30, '0'), 4, "1:1"), true, nullptr},
        {"odd tile count", Record(5, 3, 1, "111", 1, "1:1"), false, "5 关卡配置块数不是偶数"},
        {"layout length", Record(5, 3, 3, "11", 1, "1:1"), false, "5 宽高和分布数组长度不一致"},
        {"no split", Record(5, 4, 2, "11111111", 2, "1:2"), false, "无法得出解"},
        // 12 tiles in 4 kinds of 3: a picture with an odd count can never be cleared.
        {"odd picture", Record(5, 4, 3, std::string(12, '1'), 4, "1:1"), false, "do not give every picture"},
        // 10 tiles in 4 kinds: 2 each leaves two tile cells without a picture.
        {"short split", Record(5, 5, 2, std::string(10, '1'), 4, "1:1"), false, "do not give every picture"},
        {"width too big", Record(5, 1000000, 1, "11", 1, "1:1"), false, "outside 1..32"},
        {"negative height", Record(5, 4, -3, "", 1, "1:1"), false, "outside 1..32"},
        {"too many kinds", Record(5, 2, 2, "1111", 100000000, "1:1"), false, "picture kind count"},
        {"rockets", rockets, false, "rocket pairs"},
        {"rates", rates, false, "connect rates"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EngineTest::LogCapture log;
        // IsValid fills in derived fields, so it works on a copy and the shared table stays as
        // written.
        LevelData data = c.data;
        EXPECT_EQ(data.IsValid(), c.valid);
        if (c.logged)
        {
            EXPECT_GE(log.CountContaining(c.logged), 1u);
        }
        // Whatever the record says, nothing larger than the caps was allocated.
        EXPECT_LE(data.TileDatas.size(), size_t{34 * 34});
        EXPECT_LE(data.TileTypeNumList.size(), size_t{LevelData::MaxTileTypeNum});
    }
}

TEST(LevelDataTest, IsDealableChecksWithoutRecomputing)
{
    LevelData data = Record(5, 4, 2, "11111111", 2, "1:1");
    EXPECT_FALSE(data.IsDealable()); // not filled yet
    data.FillData();
    EXPECT_TRUE(data.IsDealable());
    // Both counts are even, but they cover only 6 of the 8 tiles. IsDealable must judge the list
    // as it stands; recomputing it would bring back 4 and 4 and hide the change.
    data.TileTypeNumList = {4, 2};
    EXPECT_FALSE(data.IsDealable());
}

TEST(LevelDataTest, TextsForAnalyticsAndLog)
{
    LevelData data = Record(12, 8, 12, std::string(96, '1'), 8, "1:2");
    data.Theme = EThemeName::Beach;
    data.TileCategory = ETileCategory::Fruit;
    data.MoveType = ELevelMove::Sequence3;
    data.RocketTileNum = 2;
    // FillData is not called here, so the total is set by hand; it is the last item of the
    // analytics text.
    data.TotalTileNum = 96;
    EXPECT_EQ(data.GetLevelAnalyticsConfigInfo(), "2,0.3,0.5,1,2,8,1:2,8x12,96");
    // The log text leaves out the theme and the tile total.
    EXPECT_EQ(data.ToString(),
              "ID: 12, InitConnectRate: 0.3, ShuffleConnectRate: 0.5, TileCategory: Fruit, "
              "RocketTileNum: 2, MoveType: Sequence3, TileTypeNum: 8, TileTypeRate: 1:2, Width: 8, "
              "Height: 12");
}

TEST(LevelArrangeTest, ReadsAndWritesTheFileForm)
{
    const char* text = R"({"Datas":[
        {"ID":1,"InitConnectRate":0.5,"ShuffleConnectRate":0.7,"Theme":1,"TileCategory":1,"RocketTileNum":0,
         "MoveType":0,"TileTypeNum":4,"TileTypeRate":"1:1","Width":5,"Height":6,"LayoutBitArray":"0",
         "TotalTileNum":99,"TileDatas":[7,7]},
        {"ID":"two","Width":4.5,"Height":4,"MoveType":8}]})";
    const auto arrange = LevelArrange::FromJsonText(text);
    ASSERT_TRUE(arrange);
    // A record with fields of the wrong type is kept, so the levels after it do not move to other
    // numbers.
    ASSERT_EQ(arrange->Datas.size(), 2u);
    EXPECT_EQ(arrange->GetLevel(1)->TileCategory, ETileCategory::Fruit);
    // Derived fields in the file are not taken; fields of the wrong type keep their defaults.
    EXPECT_EQ(arrange->GetLevel(1)->TotalTileNum, 0);
    EXPECT_TRUE(arrange->GetLevel(1)->TileDatas.empty());
    // GetLevel goes by position, counted from 1: the second record is found as 2 although its ID
    // could not be read and stayed 0. A width of 4.5 is not an integer and stays 0 too.
    EXPECT_EQ(arrange->GetLevel(2)->ID, 0);
    EXPECT_EQ(arrange->GetLevel(2)->Width, 0);
    EXPECT_EQ(arrange->GetLevel(2)->MoveType, ELevelMove::Sequence3);
    EXPECT_EQ(arrange->GetLevel(0), nullptr);
    EXPECT_EQ(arrange->GetLevel(3), nullptr);

    const auto again = LevelArrange::FromJsonText(arrange->ToJsonText());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetLevel(1)->ToString(), arrange->GetLevel(1)->ToString());
    const auto json = nlohmann::json::parse(arrange->ToJsonText());
    // Twelve stored fields; the tile total and the grid are derived and are not written back.
    EXPECT_EQ(json["Datas"][0].size(), 12u);

    EngineTest::LogCapture log;
    // The first text is well-formed JSON with the wrong type for Datas, the second is cut short.
    // Each gives no arrangement and logs one problem.
    EXPECT_FALSE(LevelArrange::FromJsonText("{\"Datas\": 3}"));
    EXPECT_FALSE(LevelArrange::FromJsonText("[1,2"));
    EXPECT_EQ(log.Problems().size(), 2u);
}

TEST(LevelArrangeTest, PackagedFileLoadsByItsKey)
{
    const auto arrange = PackagedArrange();
    ASSERT_TRUE(arrange);
    ASSERT_GE(arrange->Datas.size(), 200u);
    int32_t rockets = 0;
    std::set<ELevelMove> moves;
    for (size_t i = 0; i < arrange->Datas.size(); ++i)
    {
        LevelData level = arrange->Datas[i];
        // Levels are looked up by position, so the stored IDs must run from 1 without gaps or
        // repeats.
        EXPECT_EQ(level.ID, static_cast<int32_t>(i + 1));
        EXPECT_TRUE(level.IsValid()) << level.ToString();
        // Counts levels that have rockets, not the rockets themselves.
        rockets += level.RocketTileNum > 0 ? 1 : 0;
        moves.insert(level.MoveType);
    }
    EXPECT_GT(rockets, 20);
    EXPECT_EQ(moves.size(), 9u);
    // The first tutorial needs columns 1-4 and rows 2-5 of the padded grid and the fruit pictures.
    const LevelData& first = arrange->Datas.front();
    // Padded column x is layout column x - 1, so column 4 needs a width of at least 4 and row 5 a
    // height of at least 5.
    EXPECT_GE(first.Width, 4);
    EXPECT_GE(first.Height, 5);
    EXPECT_EQ(first.TileCategory, ETileCategory::Fruit);
    // The fourth level shows the rocket guide.
    EXPECT_GT(arrange->Datas[3].RocketTileNum, 0);
}
