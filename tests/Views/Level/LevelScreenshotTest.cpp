// Screenshots of the level screen for review, drawn by the software renderer at 540 x 960 into
// screenshots/ beside the tests: a level with a rocket pair and a hint showing.
#include "Engine/Render/Renderer.h"
#include "TileGamePlay/RocketTileInstance.h"
#include "Views/Level/LevelFixture.h"

#include <filesystem>

namespace
{
using namespace LevelTest;

class LevelScreenshotTest : public LevelFixture
{
protected:
    Engine::LaunchOptions MakeOptions() override
    {
        Engine::LaunchOptions options = LevelFixture::MakeOptions();
        // A screenshot path makes the renderer draw real pictures offscreen.
        options.screenshot = "unused.png";
        return options;
    }
};

TEST_F(LevelScreenshotTest, ALevelWithRocketsAndAHintShowing)
{
    // Level 4 holds a rocket pair.
    ASSERT_TRUE(StartLevel(4));
    bool rockets = false;
    for (const auto& entry : Board().TileDict())
        rockets = rockets || entry.Id == TileGamePlay::RocketTileInstance::RocketTileID;
    EXPECT_TRUE(rockets);
    Board().FindPairMatchTile();
    // A moment into the hint's swing.
    Step(20);
    ASSERT_TRUE(TileMatchHelper::IsTiping);
    std::filesystem::create_directories("screenshots");
    const std::string path = "screenshots/level_rockets_hint.png";
    Engine::Renderer::RequestScreenshot(path);
    Step();
    EXPECT_TRUE(Engine::Renderer::LastScreenshotSucceeded());
    EXPECT_TRUE(std::filesystem::exists(path));
}
} // namespace
