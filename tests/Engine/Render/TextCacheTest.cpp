/*
 * Checks which settings give a text its own cached picture, what the memory budget evicts, and
 * that measuring creates no texture. The cache is static, while the null backend is replaced for
 * each test and counts textures, so the tests can compare cache entries with live textures.
 */
#include "Engine/Render/TextCache.h"

#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/Renderer.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace Engine;

class TextCacheTest : public ::testing::Test
{
protected:
    void SetUp() override { Renderer::SetBackend(std::make_unique<NullRenderBackend>()); }
    void TearDown() override
    {
        // The budget outlives a test, so the 1 byte set by the eviction test must be undone here;
        // 32 << 20 is 33,554,432 bytes.
        TextCache::SetBudgetBytes(size_t(32) << 20);
        TextCache::Clear();
    }

    // Gives every test the same base settings, so a test changes just the field it is about.
    static TextSettings Label(std::string text)
    {
        TextSettings settings;
        settings.text = std::move(text);
        settings.fontSize = 30;
        return settings;
    }
};

TEST_F(TextCacheTest, SameSettingsSharePicturesAndDifferencesDoNot)
{
    auto a = TextCache::Get(Label("Play"));
    auto b = TextCache::Get(Label("Play"));
    EXPECT_EQ(a, b);
    // The first Get missed and the second hit; the counters are read before the lookups below add
    // to them.
    EXPECT_EQ(TextCache::Hits(), 1);
    EXPECT_EQ(TextCache::Misses(), 1);

    TextSettings bigger = Label("Play");
    bigger.fontSize = 31;
    TextSettings red = Label("Play");
    red.color = Color::Parse("#FF0000").value();
    TextSettings faded = Label("Play");
    faded.color.a = 0.2f;
    EXPECT_NE(TextCache::Get(bigger), a);
    EXPECT_NE(TextCache::Get(red), a);
    // Alpha is applied when drawing, so it is the same picture.
    EXPECT_EQ(TextCache::Get(faded), a);

    // The wrap width counts only where the text wraps.
    TextSettings wide = Label("Play");
    wide.extents = {500, 0};
    TextSettings narrow = Label("Play");
    narrow.extents = {400, 0};
    EXPECT_NE(TextCache::Get(wide), TextCache::Get(narrow));
    // With wrapping off, the widths 500 and 400 no longer tell the two apart, so both must find
    // one picture.
    wide.horizontalOverflow = narrow.horizontalOverflow = EHorizontalWrapMode::Overflow;
    EXPECT_EQ(TextCache::Get(wide), TextCache::Get(narrow));
}

TEST_F(TextCacheTest, OverBudgetDropsOnlyPicturesNobodyHolds)
{
    auto held = TextCache::Get(Label("kept on screen"));
    for (int i = 0; i < 20; ++i)
        TextCache::Get(Label("transient " + std::to_string(i)));
    // The held picture plus 20 whose returned pointers were dropped at once; all stay while the
    // budget has room.
    EXPECT_EQ(TextCache::EntryCount(), 21u);
    auto& backend = static_cast<NullRenderBackend&>(Renderer::Backend());
    EXPECT_EQ(backend.LiveTextureCount(), 21u);

    // No picture fits in one byte, so everything evictable goes during this call, without waiting
    // for another Get. The held one stays although it exceeds the budget.
    TextCache::SetBudgetBytes(1);
    EXPECT_EQ(TextCache::EntryCount(), 1u);
    EXPECT_EQ(backend.LiveTextureCount(), 1u);
    // The same pointer comes back, so the survivor is still found by its settings and is not drawn
    // twice.
    EXPECT_EQ(TextCache::Get(Label("kept on screen")), held);
}

TEST_F(TextCacheTest, MeasuringRasterisesNothing)
{
    auto& backend = static_cast<NullRenderBackend&>(Renderer::Backend());
    Vector2 size = TextCache::Measure(Label("Measure me"));
    EXPECT_GT(size.x, 100.0f);
    EXPECT_GT(size.y, 30.0f);
    TextSettings scaled = Label("Measure me");
    scaled.pixelsPerUnit = 0.5f;
    // In canvas units the size hardly depends on the raster scale.
    EXPECT_NEAR(TextCache::Measure(scaled).x, size.x, size.x * 0.1f);
    // Covers both Measure calls above.
    EXPECT_EQ(backend.TexturesCreated(), 0);
}
} // namespace
