// The game executable against a local content server: the level file is replaced once when the
// server's stamp is newer, and not again on the next run.
#include "Engine/Storage/PreferenceStore.h"
#include "Support/GameRunner.h"
#include "Support/TempDir.h"
#include "devserver/ContentServer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace
{
using TestSupport::RunGame;

nlohmann::json ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(ContentRefresh, ANewerServerStampReplacesTheLevelFileOnceAcrossRuns)
{
    EngineTest::TempDir dir;
    const auto content = dir / "content";
    std::filesystem::create_directories(content / "level");
    // The server's file: the packaged levels cut down to ten, so a replacement is plain to see.
    nlohmann::json arrange = ReadJson(std::string(VORN_SOURCE_ASSETS) + "/config/LevelArrange.json");
    arrange["Datas"].erase(arrange["Datas"].begin() + 10, arrange["Datas"].end());
    std::ofstream(content / "level" / "main_level_arrange.json") << arrange.dump();
    std::ofstream(content / "remote_config.json") << "{}";

    Devserver::ContentServer server({content, {}});
    ASSERT_TRUE(server.Start());
    server.SetDocument("game_config", "main_level_config", {{"update_at", "20250101T000000"}});
    const std::string levelPath = "/level/main_level_arrange.json";
    const auto data = dir / "data";
    const std::vector<std::string> args = {"--headless",  "--frames",       "6000",          "--data-dir",
                                           data.string(), "--content-host", server.RootUrl()};

    ASSERT_EQ(RunGame(args), 0);
    EXPECT_EQ(server.CountRequests(levelPath), 1u);
    auto cached = ReadJson(data / "config" / "main_level_arrange.json");
    ASSERT_TRUE(cached.is_object());
    EXPECT_EQ(cached["Datas"].size(), 10u);
    {
        Engine::PreferenceStore preferences(data / "preferences.db");
        EXPECT_EQ(preferences.GetInt("main_level_arrange_timestamp"), 1735689600);
    }
    const auto written = std::filesystem::last_write_time(data / "config" / "main_level_arrange.json");

    ASSERT_EQ(RunGame(args), 0);
    EXPECT_EQ(server.CountRequests("/documents/game_config/main_level_config"), 2u);
    EXPECT_EQ(server.CountRequests(levelPath), 1u);
    EXPECT_EQ(std::filesystem::last_write_time(data / "config" / "main_level_arrange.json"), written);
}
} // namespace
