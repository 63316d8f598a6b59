/*
 * Checks how atlases load by name, by file path and from bytes in memory, and how a prefetched
 * picture is handed to the load that follows. The fixture installs a fresh null backend before
 * each test and empties the atlas cache after it, because both are static state shared by the
 * whole process. Failure tests look at two things together: the value returned and the number of
 * lines logged. The last test needs no fixture, since it only sends an AtlasFormat through JSON
 * and back.
 */
#include "Engine/Render/SpriteAtlas.h"

#include "Engine/Core/Application.h"
#include "Engine/Render/AtlasFormat.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SurfaceOps.h"
#include "Engine/Render/TextureCache.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace
{
using namespace Engine;

class SpriteAtlasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Debug::SetEchoToStderr(false);
        Renderer::SetBackend(std::make_unique<NullRenderBackend>());
    }
    void TearDown() override
    {
        // Atlases stay in a static cache, so without this the next test could be handed one whose
        // texture was made under this test's backend.
        SpriteAtlas::ClearCache();
        Debug::SetEchoToStderr(true);
    }

    // A 32 x 16 picture with the given atlas JSON beside it.
    std::string WriteAtlas(const std::string& json)
    {
        // The surface belongs to this function: it is freed once the PNG is written, and only the
        // two files remain. A second call overwrites both, so a test has one atlas at a time in
        // its folder.
        SDL_Surface* picture = SurfaceOps::CreateSurface(32, 16);
        IMG_SavePNG(picture, (dir / "test.png").c_str());
        SDL_FreeSurface(picture);
        EngineTest::WriteAll(dir / "test.json", json);
        return (dir / "test.json").string();
    }

    // Holds test.png and test.json; the JSON names its picture without a folder, so the two have
    // to lie side by side.
    EngineTest::TempDir dir;
    // Captures for the whole test, so a count includes lines logged by earlier steps of the same
    // test.
    EngineTest::LogCapture log;
};

TEST_F(SpriteAtlasTest, TheBakedIconAtlasHasItsSprites)
{
    std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load("ui_icons");
    ASSERT_TRUE(atlas);
    // A lower bound, so adding icons to the atlas does not break the test.
    EXPECT_GE(atlas->SpriteCount(), 10);
    std::shared_ptr<Sprite> star = atlas->GetSprite("star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->Size(), (Vector2{128, 128}));
    EXPECT_EQ(star->Reference(), "ui_icons/star");
    EXPECT_TRUE(star->GetTexture()->IsValid());
    // The panel is nine-sliced by its rounded corners.
    EXPECT_TRUE(atlas->GetSprite("panel")->HasBorder());
    // Every sprite shares the one picture, loaded once.
    EXPECT_EQ(atlas->GetSprite("gem")->GetTexture(), star->GetTexture());
    // Comparing shared pointers compares addresses: the second Load must return the same object,
    // not an equal copy.
    EXPECT_EQ(SpriteAtlas::Load("ui_icons"), atlas);
}

// The start-up decodes the first screen's atlas while the window is made: the decoded picture
// waits through the backend switch and becomes the atlas's one texture.
TEST_F(SpriteAtlasTest, APrefetchedAtlasWaitsThroughABackendSwitchAndLoadsOnce)
{
    // The order matters: the prefetch runs under the backend from SetUp, which the next line
    // replaces before anything is loaded.
    SpriteAtlas::Prefetch("ui_icons");
    Renderer::SetBackend(std::make_unique<NullRenderBackend>());
    std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load("ui_icons");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->GetSprite("star")->GetTexture()->IsValid());
    EXPECT_EQ(atlas->GetSprite("star")->Size(), (Vector2{128, 128}));
    // Reading the picture again in Load would make this 2.
    EXPECT_EQ(TextureCache::FilesRead(), 1);

    // A prefetch that fails leaves the Load to read the file and say why.
    const std::string missing = (dir / "missing.png").string();
    TextureCache::Prefetch(missing);
    EXPECT_EQ(TextureCache::Load(missing), nullptr);
    // One line for both calls: if the failed prefetch logged too, there would be two.
    EXPECT_EQ(log.Problems().size(), 1u);

    // One never loaded is dropped, and a later Load reads its file again.
    WriteAtlas(R"({"image": "test.png", "width": 32, "height": 16, "sprites": []})");
    // WriteAtlas returns the path of the JSON, so the picture's path is built here.
    const std::string picture = (dir / "test.png").string();
    TextureCache::Prefetch(picture);
    TextureCache::DropPrefetched();
    // Taken after the prefetch and the drop, so the difference below counts the read made by Load
    // alone.
    const int readBefore = TextureCache::FilesRead();
    EXPECT_TRUE(TextureCache::Load(picture));
    EXPECT_EQ(TextureCache::FilesRead(), readBefore + 1);
}

TEST_F(SpriteAtlasTest, MissingSpritesAreNullForTheGameAndBlankForTemplates)
{
    std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load("ui_icons");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->GetSprite("no_such"), nullptr);
    // The repeated lookup is deliberate: a missing name is logged the first time only, which the
    // count of 1 below proves.
    EXPECT_EQ(atlas->GetSprite("no_such"), nullptr);
    EXPECT_EQ(log.CountContaining("no_such"), 1u);

    // In order: a known atlas without that sprite, an unknown atlas, a reference with no slash,
    // and one that ends in a picture's file name.
    const char* references[] = {"ui_icons/also_missing", "no_atlas/star", "no_slash", "Textures/none.png"};
    for (const char* reference : references)
    {
        std::shared_ptr<Sprite> sprite = SpriteAtlas::Resolve(reference);
        ASSERT_TRUE(sprite) << reference;
        EXPECT_TRUE(sprite->IsBlank()) << reference;
        // The result is dropped; this second call is there so the counts below show one line per
        // reference, not one per call.
        SpriteAtlas::Resolve(reference);
    }
    EXPECT_EQ(log.CountContaining("also_missing"), 1u);
    EXPECT_EQ(log.CountContaining("no_atlas"), 1u);
    EXPECT_EQ(log.CountContaining("no_slash"), 1u);
    EXPECT_EQ(log.CountContaining("none.png"), 1u);
    EXPECT_FALSE(SpriteAtlas::Resolve("ui_icons/coin")->IsBlank());
}

TEST_F(SpriteAtlasTest, BrokenAtlasFilesGiveNothingAndOneLine)
{
    // In order: text that is no JSON, required fields left out, a sprite reaching past the picture
    // (30 + 8 = 38, width 32), an absent picture, and a declared 64 x 64 that disagrees with the
    // real 32 x 16.
    const char* cases[] = {
        "not json",
        R"({"image": "test.png", "width": 32})",
        R"({"image": "test.png", "width": 32, "height": 16, "sprites": [{"name": "a", "x": 30, "y": 0, "w": 8, "h": 8}]})",
        R"({"image": "missing.png", "width": 32, "height": 16, "sprites": []})",
        R"({"image": "test.png", "width": 64, "height": 64, "sprites": []})",
    };
    for (const char* json : cases)
    {
        // A new capture for each case, so each count starts from zero.
        EngineTest::LogCapture capture;
        // All cases reuse the same two paths, so a cached atlas or texture from one case could
        // otherwise answer for the next.
        SpriteAtlas::ClearCache();
        TextureCache::Clear();
        EXPECT_EQ(SpriteAtlas::LoadFile(WriteAtlas(json)), nullptr) << json;
        EXPECT_EQ(capture.Problems().size(), 1u) << json;
    }
    // Neither cache is cleared before this load, so it also shows that a failure at this path does
    // not block a later good file.
    auto atlas = SpriteAtlas::LoadFile(WriteAtlas(
        R"({"image": "test.png", "width": 32, "height": 16, "sprites": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8, "border": [1, 2, 3, 4]}]})"));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->GetSprite("a")->Border(), (std::array<int, 4>{1, 2, 3, 4}));
}

TEST_F(SpriteAtlasTest, AtlasesLoadFromBundleBytes)
{
    const std::string json =
        R"({"image": "test.png", "width": 32, "height": 16, "sprites": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8}]})";
    // Called for the PNG it writes; FromData below gets its JSON and picture as strings and a name
    // in place of a path.
    WriteAtlas(json);
    std::string png = EngineTest::ReadAll(dir / "test.png");
    auto atlas = SpriteAtlas::FromData("theme_7", json, png);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Name(), "theme_7");
    EXPECT_EQ(atlas->GetSprite("a")->Reference(), "theme_7/a");

    EXPECT_EQ(SpriteAtlas::FromData("broken_picture", json, "not a png"), nullptr);
    EXPECT_EQ(SpriteAtlas::FromData("broken_json", "{", png), nullptr);
    // The name passed in must appear in the log line, as there is no file path to identify the
    // atlas.
    EXPECT_EQ(log.CountContaining("broken_picture"), 1u);
    EXPECT_EQ(log.CountContaining("broken_json"), 1u);
}

TEST(AtlasFormat, RoundTrips)
{
    AtlasFormat format;
    format.image = "a.png";
    format.width = 64;
    format.height = 32;
    format.sprites.push_back({"one", 0, 0, 32, 32, {1, 2, 3, 4}});
    format.sprites.push_back({"two", 32, 0, 32, 16, {0, 0, 0, 0}});
    auto back = AtlasFormat::FromJson(format.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->image, "a.png");
    // An ASSERT, because the lines below index into the list and would read past its end if a
    // sprite were lost.
    ASSERT_EQ(back->sprites.size(), 2u);
    EXPECT_EQ(back->sprites[1].name, "two");
    EXPECT_EQ(back->sprites[0].border[3], 4);
    EXPECT_EQ(back->sprites[1].h, 16);
}
} // namespace
