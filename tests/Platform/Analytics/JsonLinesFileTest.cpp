#include "Platform/Analytics/JsonLinesFile.h"

#include "Engine/Debug.h"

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
        Engine::Debug::SetEchoToStderr(false);
        _listener = Engine::Debug::AddListener([this](Engine::ELogType, std::string_view text)
                                               { log.emplace_back(text); });
        dir = fs::temp_directory_path() / ("vorn_jsonl_" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override
    {
        Engine::Debug::RemoveListener(_listener);
        Engine::Debug::SetEchoToStderr(true);
        fs::remove_all(dir);
    }

    fs::path dir;
    std::vector<std::string> log;

private:
    int _listener = 0;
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
    int lines = 0;
    for (const auto& line : log)
        lines += line.find("its reports are dropped") != std::string::npos;
    EXPECT_EQ(lines, 2);
}
} // namespace
