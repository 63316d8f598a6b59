#include "Engine/UI/Text.h"

#include "Engine/Render/TextCache.h"
#include "Engine/UI/CanvasGroup.h"
#include "UiFixture.h"

namespace UiTest
{
using namespace Engine;

class TextTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        TextCache::Clear();
        canvas = MakeCanvas();
    }

    Text* MakeText(const std::string& content, float w = 600, float h = 100)
    {
        auto* text = MakeRect(canvas, "Text", 0, 0, w, h)->AddComponent<Text>();
        text->SetText(content);
        text->SetFontSize(40);
        return text;
    }

    GameObject* canvas = nullptr;
};

TEST_F(TextTest, EqualLabelsShareOnePictureAndFadingDoesNotRasteriseAgain)
{
    Text* a = MakeText("Level 12");
    Text* b = MakeText("Level 12");
    Step();
    ASSERT_TRUE(a->Raster());
    EXPECT_EQ(a->Raster(), b->Raster());
    EXPECT_EQ(TextCache::Misses(), 1);
    int textures = Backend().TexturesCreated();

    // Alpha (own or a group's) is applied when drawing.
    a->SetColor(a->GetColor().WithAlpha(0.3f));
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Step(3);
    EXPECT_EQ(Backend().TexturesCreated(), textures);
    EXPECT_EQ(TextCache::Misses(), 1);

    // A new text is a new picture; going back to an old one finds it again.
    a->SetText("Level 13");
    Step();
    EXPECT_EQ(TextCache::Misses(), 2);
    a->SetText("Level 12");
    Step();
    EXPECT_EQ(TextCache::Misses(), 2);
    EXPECT_EQ(a->Raster(), b->Raster());
}

TEST_F(TextTest, ColourChangesAndCanvasScaleMakeNewPictures)
{
    Text* text = MakeText("Coins");
    Step();
    auto first = text->Raster();
    text->SetColor(Color::Parse("#FF0000").value());
    Step();
    EXPECT_NE(text->Raster(), first);

    // Half the screen: the text is rasterised at half the pixel size, drawn at the same layout size.
    float width = first->width;
    Application::SetScreenSize({540, 960});
    Step();
    EXPECT_NEAR(text->Raster()->width, width * 0.5f, width * 0.1f);
}

TEST_F(TextTest, DrawsWithinItsRectangleByAlignment)
{
    Text* text = MakeText("Hi", 600, 100);
    text->SetAlignment(ETextAnchor::MiddleRight);
    Step();
    ASSERT_EQ(Renderer::FrameList().Size(), 1u);
    const DrawCommand& quad = Renderer::FrameList().Commands()[0];
    // Right edge of the rectangle at 540 + 300 on screen, vertically centred on 960.
    EXPECT_NEAR(quad.dst.x + quad.dst.w, 840.0f, 1.5f);
    EXPECT_NEAR(quad.dst.y + quad.dst.h / 2, 960.0f, 1.5f);
    EXPECT_EQ(quad.dst.x, std::round(quad.dst.x));
}

TEST_F(TextTest, PreferredSizeMeasuresWithoutDrawing)
{
    Text* text = MakeText("one two three four five six seven", 200, 50);
    float width = text->PreferredWidth();
    float height = text->PreferredHeight();
    EXPECT_GT(width, 200.0f);
    // Wrapped to 200 units it needs several lines.
    EXPECT_GT(height, 2.5f * 40.0f);
    EXPECT_EQ(Backend().TexturesCreated(), 0);
    text->SetNativeSize();
    EXPECT_NEAR(text->GetRectTransform()->Size().x, width, 1e-3f);
}

TEST_F(TextTest, EmptyTextDrawsNothing)
{
    MakeText("");
    Step();
    EXPECT_EQ(Renderer::FrameList().Size(), 0u);
}
} // namespace UiTest
