// The game against a local content server: the level file is replaced once when the server's
// stamp is newer, and not again on the next run. Each run waits for what it must have done (the
// stamp stored, the stamp found current), never for a number of frames.
#include "App/LocalServerGame.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Vorn.Runtime/Log/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace
{
nlohmann::json ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

using ContentRefresh = AppTest::LocalServerGame;

TEST_F(ContentRefresh, ANewerServerStampReplacesTheLevelFileOnceAcrossRuns)
{
    // The server's file: the packaged levels cut down to ten, so a replacement is plain to see.
    nlohmann::json arrange = ReadJson(std::string(VORN_SOURCE_ASSETS) + "/config/LevelArrange.json");
    arrange["Datas"].erase(arrange["Datas"].begin() + 10, arrange["Datas"].end());
    std::ofstream(Content() / "level" / "main_level_arrange.json") << arrange.dump();
    server->SetDocument("game_config", "main_level_config", {{"update_at", "20250101T000000"}});
    const std::string levelPath = "/level/main_level_arrange.json";
    const std::string stampKey = "main_level_arrange_timestamp";
    constexpr int64_t kStamp = 1735689600;

    Boot();
    // The stamp is stored once the new file is in place.
    ASSERT_TRUE(RunUntil([&] { return Engine::PreferenceStore::Default().GetLong(stampKey, 0) == kStamp; }));
    App::GameBoot::Shutdown();
    EXPECT_EQ(server->CountRequests(levelPath), 1u);
    auto cached = ReadJson(Data() / "config" / "main_level_arrange.json");
    ASSERT_TRUE(cached.is_object());
    EXPECT_EQ(cached["Datas"].size(), 10u);
    {
        Engine::PreferenceStore preferences(Data() / "preferences.db");
        EXPECT_EQ(preferences.GetInt(stampKey), kStamp);
    }
    const auto written = std::filesystem::last_write_time(Data() / "config" / "main_level_arrange.json");

    // The config's line that the stamp is current is an info line.
    struct InfoLines
    {
        InfoLines() { Vorn::Log::SetLogLevel(Vorn::LogLevel::Info); }
        ~InfoLines() { Vorn::Log::SetLogLevel(Vorn::LogLevel::Error); }
    } infoLines;
    const std::string current = "时间戳检验后没有新地游戏主题配置";
    const size_t currentBefore = log.CountContaining(current);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return log.CountContaining(current) > currentBefore; }));
    App::GameBoot::Shutdown();
    EXPECT_EQ(server->CountRequests("/documents/game_config/main_level_config"), 2u);
    EXPECT_EQ(server->CountRequests(levelPath), 1u);
    EXPECT_EQ(std::filesystem::last_write_time(Data() / "config" / "main_level_arrange.json"), written);
}
} // namespace
