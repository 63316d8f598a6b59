#include "Platform/Analytics/JsonLinesFile.h"

#include "Support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;

class JsonLinesFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("vorn_jsonl_" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    EngineTest::LogCapture log{EngineTest::LogCapture::Echo::Off};
};

TEST_F(JsonLinesFileTest, AppendsOneObjectPerLineWithTheTimeFirst)
{
    Platform::JsonLinesFile file(dir / "sub" / "a.jsonl");
    EXPECT_TRUE(file.Append({{"call", "one"}, {"n", 1}}));
    EXPECT_TRUE(file.Append({{"call", "two"}}));
    std::ifstream in(dir / "sub" / "a.jsonl");
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);)
        keys.push_back(nlohmann::ordered_json::parse(line).begin().key());
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "time"}));
}

TEST_F(JsonLinesFileTest, WithoutAFolderOrWithAnUnwritableOneReportsOnceAndWritesNothing)
{
    Platform::JsonLinesFile bare("bare.jsonl");
    EXPECT_FALSE(bare.Append({{"call", "x"}}));
    EXPECT_FALSE(bare.Append({{"call", "y"}}));
    EXPECT_FALSE(fs::exists("bare.jsonl"));

    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    Platform::JsonLinesFile blocked(dir / "blocker" / "a.jsonl");
    EXPECT_FALSE(blocked.Append({{"call", "x"}}));
    EXPECT_FALSE(blocked.Append({{"call", "y"}}));
    EXPECT_EQ(log.CountContaining("its reports are dropped"), 2u);
}
} // namespace
