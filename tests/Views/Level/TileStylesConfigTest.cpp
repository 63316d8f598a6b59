/*
 * Holds the packaged style list, the level arrangement and the atlas descriptions against each
 * other, then runs small hand-made lists through parsing and lookup. The packaged data is read
 * from the source assets folder, so adding a level or changing an atlas can fail a test here with
 * no code changed. A style's Count is the link between the files: it must cover what the levels
 * ask and equal the number of sprites described.
 */
#include "Views/Level/TileStylesConfig.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace
{
using TileGamePlay::ETileCategory;
using TileGamePlay::TileStylesConfig;

const std::filesystem::path kAssets = VORN_SOURCE_ASSETS;

// A missing, empty or malformed file makes parse throw, which fails the test instead of passing on
// an empty document.
nlohmann::json ReadJson(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

TileStylesConfig Packaged()
{
    std::ifstream in(kAssets / "config" / "TileStylesConfig.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string reason;
    auto config = TileStylesConfig::Parse(text, reason);
    // Not fatal, since gtest's fatal asserts need a void function: a refused list is reported with
    // its reason and the caller gets an empty config.
    EXPECT_TRUE(config) << reason;
    return config.value_or(TileStylesConfig{});
}

// Every category has one style whose atlas holds a picture for every kind the packaged levels ask
// of it, and at least 24, so the change-picture booster always finds candidates.
TEST(TileStylesConfig, EveryCategoryHasEnoughBakedPicturesForThePackagedLevels)
{
    std::map<int, int> asked;
    // Held here: a range over a part of the returned temporary would outlive it.
    const auto arrange = ReadJson(kAssets / "config" / "LevelArrange.json");
    for (const auto& level : arrange.at("Datas"))
    {
        // A new entry starts at 0 and keeps the largest value seen: levels asking 8, 12 and 10 of
        // one category leave 12.
        int& most = asked[level.at("TileCategory").get<int>()];
        most = std::max(most, level.at("TileTypeNum").get<int>());
    }
    const TileStylesConfig config = Packaged();
    std::set<ETileCategory> seen;
    for (const auto& style : config.Datas)
    {
        SCOPED_TRACE(style.AssetKey);
        EXPECT_TRUE(seen.insert(style.Category).second);
        EXPECT_GE(style.Count, 24);
        // A category that no level uses reads as 0 here, so only the floor of 24 binds it.
        EXPECT_GE(style.Count, asked[static_cast<int>(style.Category)]);
        // The description is named after the key without its folder: Atlases/tiles_fruit leads to
        // tiles_fruit.json.
        const std::string name = style.AssetKey.substr(std::string("Atlases/").size());
        const auto description =
            ReadJson(kAssets / ".." / "tools" / "atlasbaker" / "atlases" / (name + ".json"));
        // Fatal, because the loop below indexes the list up to Count.
        ASSERT_EQ(description.at("sprites").size(), static_cast<size_t>(style.Count));
        for (int i = 0; i < style.Count; ++i)
            EXPECT_EQ(description["sprites"][static_cast<size_t>(i)].at("name"), std::to_string(i));
    }
    EXPECT_EQ(seen.size(), 20u);
}

// The first level's tutorial names these fruit by their ids.
TEST(TileStylesConfig, TheFruitStyleHoldsTheTutorialsFruitAtTheirIds)
{
    // The list is copied out of the temporary document; a reference to it would dangle. Positions
    // are the ids, so reordering the sprites breaks the tutorial's fruit.
    const auto sprites =
        ReadJson(kAssets / ".." / "tools" / "atlasbaker" / "atlases" / "tiles_fruit.json").at("sprites");
    EXPECT_EQ(sprites[10].at("glyph"), "🍒");
    EXPECT_EQ(sprites[11].at("glyph"), "🍇");
    EXPECT_EQ(sprites[12].at("glyph"), "🍐");
    // No raspberry emoji exists: the berries are turned red.
    EXPECT_EQ(sprites[13].at("glyph"), "🫐");
    EXPECT_TRUE(sprites[13].contains("hue"));
}

TEST(TileStylesConfig, ABrokenListIsRefusedWhole)
{
    const char* broken[] = {
        "[]",
        R"({"Datas": {}})",
        R"({"Datas": [{"Category": 1, "Count": 24}]})",
        R"({"Datas": [{"Category": 1, "Count": 24, "AssetKey": "../../etc/passwd"}]})",
        R"({"Datas": [{"Category": 1, "Count": 24, "AssetKey": "Views/Level/LevelView"}]})",
        R"({"Datas": [{"Category": 20, "Count": 24, "AssetKey": "Atlases/tiles_fruit"}]})",
        R"({"Datas": [{"Category": 1, "Count": -1, "AssetKey": "Atlases/tiles_fruit"}]})",
        R"({"Datas": [{"Category": 1, "Count": 5000, "AssetKey": "Atlases/tiles_fruit"}]})",
        "not json",
    };
    for (const char* text : broken)
    {
        std::string reason;
        EXPECT_FALSE(TileStylesConfig::Parse(text, reason)) << text;
        EXPECT_FALSE(reason.empty()) << text;
    }
    // The loop's bound is inclusive, so the list ends up with MaxStyles + 1 entries.
    std::string many = R"({"Datas": [)";
    for (size_t i = 0; i <= TileStylesConfig::MaxStyles; ++i)
        many += std::string(i ? "," : "") + R"({"Category": 1, "Count": 24, "AssetKey": ""})";
    std::string reason;
    EXPECT_FALSE(TileStylesConfig::Parse(many + "]}", reason));
}

TEST(TileStylesConfig, ChangeCandidatesHaveEnoughPicturesAnotherCategoryAndAnAtlas)
{
    // Tool's 30 pictures would cover each typeNum below, yet no case expects it: the count alone
    // does not make a candidate.
    TileStylesConfig config;
    config.Datas = {{ETileCategory::Fruit, 24, "Atlases/tiles_fruit"},
                    {ETileCategory::Gem, 10, "Atlases/tiles_gem"},
                    {ETileCategory::Tool, 30, ""},
                    {ETileCategory::Home, 24, "Atlases/tiles_home"}};
    struct Case
    {
        int32_t typeNum;
        ETileCategory current;
        std::vector<ETileCategory> candidates;
    };
    // For 8, Gem's 10 and Home's 24 are enough, and Fruit is left out as the current one. 12 drops
    // Gem. 24 shows that an exact count still qualifies. The comparison is ordered, so candidates
    // must come in the order of Datas.
    const Case cases[] = {
        {8, ETileCategory::Fruit, {ETileCategory::Gem, ETileCategory::Home}},
        {12, ETileCategory::Fruit, {ETileCategory::Home}},
        {24, ETileCategory::Home, {ETileCategory::Fruit}},
        {25, ETileCategory::Fruit, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<ETileCategory> found;
        for (const auto* style : config.GetCanChangeStyles(c.typeNum, c.current))
            found.push_back(style->Category);
        EXPECT_EQ(found, c.candidates) << c.typeNum;
        EXPECT_EQ(config.GetCanChangeTileCategory(c.typeNum, c.current).has_value(), !c.candidates.empty());
    }
    EXPECT_EQ(config.GetStyle(ETileCategory::Gem)->Count, 10);
    EXPECT_EQ(config.GetStyle(ETileCategory::Animals), nullptr);
}
} // namespace
