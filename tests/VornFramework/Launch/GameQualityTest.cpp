/*
 * Checks the way from memory size to quality: TierFor picks a tier from two bounds, Init applies
 * the tier to the engine's global settings, and GameQualityConfig::Load reads the bounds from
 * JSON. TierFor takes its bounds as an argument, while Init works on process-wide state that has
 * to be reset between cases.
 */
#include "VornFramework/Launch/GameQuality.h"

#include "Engine/Core/Application.h"
#include "Engine/Debug.h"
#include "Engine/Render/Shader.h"
#include "Support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
TEST(GameQualityTest, TiersAreInclusiveOnTheLowerSide)
{
    // The default bounds are 2000 and 4000, and a bound belongs to the tier below it: 2000 is
    // still LOW, 2001 is MEDIUM.
    VornFramework::GameQualityConfig config;
    struct Case
    {
        int memory;
        VornFramework::EGameQuality tier;
    } cases[] = {{1000, VornFramework::EGameQuality::LOW},
                 {2000, VornFramework::EGameQuality::LOW},
                 {2001, VornFramework::EGameQuality::MEDIUM},
                 {4000, VornFramework::EGameQuality::MEDIUM},
                 {4001, VornFramework::EGameQuality::HIGH}};
    for (const Case& c : cases)
        EXPECT_EQ(VornFramework::GameQuality::TierFor(c.memory, config), c.tier) << c.memory;
}

TEST(GameQualityTest, TheTierSetsFrameRateShaderDetailAndQualityLevel)
{
    Engine::Debug::SetEchoToStderr(false);
    struct Case
    {
        int memory;
        int frameRate;
        int shaderLOD;
        int qualityLevel;
    } cases[] = {{2000, 45, 200, 0}, {2001, 60, 600, 3}, {8000, 60, 600, 3}};
    for (const Case& c : cases)
    {
        // Starting from level 3 and 60 frames shows which tiers change anything: 2000 ends at
        // level 0 and 45, while 2001 leaves both as they were.
        Engine::Application::SetQualityLevel(3);
        Engine::Application::SetTargetFrameRate(60);
        Engine::Application::SetSystemMemorySize(c.memory);
        // The memory size is set before Init, and Reset clears what the previous case left behind.
        VornFramework::GameQuality::Reset();
        VornFramework::GameQuality::Init();
        EXPECT_EQ(Engine::Application::TargetFrameRate(), c.frameRate) << c.memory;
        EXPECT_EQ(Engine::Shader::GlobalMaximumLOD(), c.shaderLOD) << c.memory;
        EXPECT_EQ(Engine::Application::QualityLevel(), c.qualityLevel) << c.memory;
    }
    VornFramework::GameQuality::Reset();
}

TEST(GameQualityTest, TheConfigFileMayMoveTheBoundsAndABrokenOneKeepsTheDefaults)
{
    Engine::Debug::SetEchoToStderr(false);
    EngineTest::TempDir dir;
    // A bound that the file leaves out keeps its default, as 4000 does beside the 3000 read; a
    // value of the wrong type falls back to 2000.
    struct Case
    {
        const char* text;
        int low;
        int medium;
    } cases[] = {{R"({"SystemMemoryLowSizeBoundary": 3000})", 3000, 4000},
                 {"not json", 2000, 4000},
                 {R"({"SystemMemoryLowSizeBoundary": "x"})", 2000, 4000}};
    for (const Case& c : cases)
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(dir / "q.json") << c.text;
        auto config = VornFramework::GameQualityConfig::Load(dir / "q.json");
        EXPECT_EQ(config.SystemMemoryLowSizeBoundary, c.low) << c.text;
        EXPECT_EQ(config.SystemMemoryMediumSizeBoundary, c.medium) << c.text;
    }
    EXPECT_EQ(VornFramework::GameQualityConfig::Load(dir / "missing.json").SystemMemoryLowSizeBoundary, 2000);
}
} // namespace
