/*
 * Checks the saved theme state (unlocked items, downloads, new-dots and the current theme) both in
 * memory and in the JSON file behind it. Some tests change a ThemeData and read the file back
 * through Saved, while others write raw text and call LoadData. They all work on the one path
 * ThemeData::FilePath gives, so the fixture cleans it before and after each test.
 */
#include "GameData/Theme/ThemeData.h"

#include "Support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace
{
class ThemeDataTest : public ::testing::Test
{
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    // Matching by prefix also removes files whose names merely start with FileName. remove_all is
    // needed because one test puts a folder in the file's place.
    static void Clean()
    {
        const auto folder = ThemeData::FilePath().parent_path();
        // With an error code, a folder that does not exist yet gives an empty loop instead of an
        // exception.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        {
            if (entry.path().filename().string().rfind(ThemeData::FileName, 0) == 0)
                std::filesystem::remove_all(entry.path(), ec);
        }
    }
    static void WriteFile(const std::string& text)
    {
        std::ofstream(ThemeData::FilePath(), std::ios::binary) << text;
    }
    // The ordered type keeps the keys as they stand in the file; plain json would sort them and
    // the key order test would prove nothing. A missing file makes the parse throw, which fails
    // the test.
    static nlohmann::ordered_json Saved()
    {
        std::ifstream in(ThemeData::FilePath());
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::ordered_json::parse(text.str());
    }
};

TEST_F(ThemeDataTest, UnlockKeepsOneEntryAndNeverPutsADotOnTheDefaultOrOverAnExistingEntry)
{
    ThemeData data;
    // The second argument asks for a dot and the third for saving to the file.
    EXPECT_TRUE(data.UnLockTheme(70001, true, true));
    EXPECT_TRUE(data.UnLockTheme(70003, true, false));
    EXPECT_TRUE(data.UnLockTheme(70003, true, true));
    // An entry that is false means the dot was already seen. The unlock that follows asks for one
    // and must leave it off.
    data.new_tip_map[70104] = false;
    EXPECT_TRUE(data.UnLockTheme(70104, true, true));

    EXPECT_EQ(data.items, (std::vector<int32_t>{70001, 70003, 70104}));
    EXPECT_FALSE(data.IsShowNewTip(70001)) << "the default theme never gets a dot";
    EXPECT_TRUE(data.IsShowNewTip(70003));
    EXPECT_FALSE(data.IsShowNewTip(70104)) << "an existing entry is never overwritten by an unlock";
    EXPECT_EQ(Saved()["items"], nlohmann::ordered_json({70001, 70003, 70104}));
}

TEST_F(ThemeDataTest, ApplyingWritesTheWholeStateInKeyOrder)
{
    ThemeData data;
    data.UnLockTheme(70104, true, false);
    // Recording a download saves by itself, without a flag.
    data.DownloadedTheme(70104);
    ASSERT_TRUE(data.ApplyTheme(70104));
    const auto saved = Saved();
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"items", "downloads", "new_tip_map", "current_id"}));
    EXPECT_EQ(saved["current_id"], 70104);
    // The unlock had asked for a dot, so the false stored here comes from applying the theme,
    // which counts as having seen it.
    EXPECT_EQ(saved["new_tip_map"]["70104"], false);
    EXPECT_EQ(saved["downloads"], nlohmann::ordered_json({70104}));

    ThemeData loaded;
    loaded.LoadData();
    EXPECT_EQ(loaded.current_id, 70104);
    EXPECT_EQ(loaded.items, data.items);
    EXPECT_TRUE(loaded.IsDownloaded(70104));
    EXPECT_FALSE(loaded.IsShowNewTip(70104));
}

TEST_F(ThemeDataTest, ADownloadAlreadyRecordedWritesNothing)
{
    ThemeData data;
    data.DownloadedTheme(70003);
    ASSERT_TRUE(std::filesystem::exists(ThemeData::FilePath()));
    // With the file deleted, a second write would show up as the file coming back.
    std::filesystem::remove(ThemeData::FilePath());
    data.DownloadedTheme(70003);
    EXPECT_FALSE(std::filesystem::exists(ThemeData::FilePath()));
    EXPECT_EQ(data.downloads, (std::vector<int32_t>{70003}));
}

TEST_F(ThemeDataTest, StateFilesAsTheyComeFromDisk)
{
    struct Case
    {
        const char* name;
        const char* text;
        std::vector<int32_t> items;
        int32_t current;
        bool setAside;
    };
    // A missing current_id gives the default 70001, but a 0 that is present is kept. Of the items
    // 5, 70002, 70002, 90001 only one 70002 remains. A wrong type in one field rejects the whole
    // file, and an empty file counts as damaged, not as absent.
    const Case cases[] = {
        {"a whole file",
         R"({"items":[70001,70003],"downloads":[],"new_tip_map":{"70003":true},"current_id":70003})",
         {70001, 70003},
         70003,
         false},
        {"current_id 0 stays 0",
         R"({"items":[],"downloads":[],"new_tip_map":{},"current_id":0})",
         {},
         0,
         false},
        {"unknown and repeated ids dropped",
         R"({"items":[5,70002,70002,90001],"new_tip_map":{"x":true}})",
         {70002},
         70001,
         false},
        {"torn", R"({"items":[70001,700)", {}, 70001, true},
        {"not an object", "[1,2]", {}, 70001, true},
        {"wrong types", R"({"items":"70001"})", {}, 70001, true},
        {"empty", "", {}, 70001, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clean();
        WriteFile(c.text);
        EngineTest::LogCapture log;
        ThemeData data;
        data.LoadData();
        EXPECT_EQ(data.items, c.items);
        EXPECT_EQ(data.current_id, c.current);
        // A damaged file must be gone from its path after loading, while a readable one has to
        // stay where it is.
        EXPECT_EQ(!std::filesystem::exists(ThemeData::FilePath()), c.setAside) << "kept aside, not lost";
        EXPECT_EQ(log.Contains("ThemeData is null"), c.setAside);
    }
}

TEST_F(ThemeDataTest, NoFileKeepsTheDefaultsSilently)
{
    EngineTest::LogCapture log;
    ThemeData data;
    data.LoadData();
    EXPECT_TRUE(data.items.empty());
    EXPECT_EQ(data.current_id, ThemeData::DefaultThemeID);
    // Having no file is the normal first start, so unlike an empty or torn file it must log no
    // problem.
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(ThemeDataTest, AFailedWriteIsReported)
{
    // A folder where the file should be makes every write fail.
    std::filesystem::create_directories(ThemeData::FilePath());
    EngineTest::LogCapture log;
    ThemeData data;
    // The return value passes on whether the save worked, so a caller learns that the choice did
    // not reach the disk.
    EXPECT_FALSE(data.ApplyTheme(70002));
    EXPECT_FALSE(data.UnLockTheme(70002, true, true));
    EXPECT_TRUE(data.UnLockTheme(70003, true, false)) << "nothing to write, nothing failed";
}
} // namespace
