/*
 * Checks how an image turns its sprite, type and fill settings into draw commands. The fixture
 * puts one 200 x 100 image at the screen centre; each test changes its settings, calls Draw to run
 * a frame, and compares source pixels with screen rectangles. Simple and filled bars give one
 * quad, slicing gives up to nine, and a radial fill gives a triangle mesh. Source and screen y
 * both run downwards.
 */
#include "Engine/Render/SurfaceOps.h"
#include "Engine/Render/Texture.h"
#include "UiFixture.h"

namespace UiTest
{
using namespace Engine;

class ImageTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        SDL_Surface* surface = SurfaceOps::CreateSurface(64, 32);
        texture = Texture::FromSurface(surface, "test");
        // The surface remains the test's to free once the texture has been made from it.
        SDL_FreeSurface(surface);
        // A 40 x 20 region with a 4-pixel border all round (left, bottom, right, top).
        sprite =
            std::make_shared<Sprite>("box", texture, SDL_Rect{8, 4, 40, 20}, std::array<int, 4>{4, 4, 4, 4});
        canvas = MakeCanvas();
        image = MakeImage(canvas, "Image", 0, 0, 200, 100);
        image->SetSprite(sprite);
    }

    // Runs one frame and returns the renderer's own list, not a copy. Finish with the result
    // before the next Draw, which starts a new frame.
    const std::vector<DrawCommand>& Draw()
    {
        Step();
        return Renderer::FrameList().Commands();
    }

    std::shared_ptr<Texture> texture;
    std::shared_ptr<Sprite> sprite;
    GameObject* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageTest, SimpleStretchesTheSpriteOverTheRectangle)
{
    const auto& commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    // The border is ignored in this mode: one quad takes the whole 40 x 20 region, not the 64 x 32
    // texture.
    EXPECT_EQ(commands[0].texture, texture->Id());
    EXPECT_EQ(commands[0].src.x, 8);
    EXPECT_EQ(commands[0].src.w, 40);
    EXPECT_FLOAT_EQ(commands[0].dst.w, 200.0f);
    EXPECT_FLOAT_EQ(commands[0].dst.h, 100.0f);
}

TEST_F(ImageTest, PreserveAspectFitsInsideTheRectangle)
{
    image->GetRectTransform()->SetSizeDelta({200, 200});
    // The sprite is 2:1, so in a 200 x 200 rectangle the width limits it to 200 x 100, centred
    // vertically.
    image->SetPreserveAspect(true);
    const auto& commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_FLOAT_EQ(commands[0].dst.w, 200.0f);
    EXPECT_FLOAT_EQ(commands[0].dst.h, 100.0f);
    EXPECT_FLOAT_EQ(commands[0].dst.y, 960.0f - 50.0f);
}

TEST_F(ImageTest, SlicedKeepsTheBorderAndStretchesTheMiddle)
{
    image->SetType(EImageType::Sliced);
    const auto& commands = Draw();
    ASSERT_EQ(commands.size(), 9u);
    // Top-left corner: 4 x 4 on screen from the sprite's top-left 4 x 4 pixels.
    const DrawCommand* topLeft = nullptr;
    float width = 0.0f;
    for (const DrawCommand& c : commands)
    {
        if (c.src.x == 8 && c.src.y == 4)
            topLeft = &c;
        // Source y 4 picks the top row of the 3 x 3 grid. Its two corners and stretched middle, 4
        // + 192 + 4, must add up to the full 200 without gaps.
        if (c.src.y == 4)
            width += c.dst.w;
    }
    ASSERT_NE(topLeft, nullptr);
    EXPECT_FLOAT_EQ(topLeft->dst.w, 4.0f);
    EXPECT_FLOAT_EQ(topLeft->dst.h, 4.0f);
    EXPECT_EQ(topLeft->src.w, 4);
    EXPECT_FLOAT_EQ(width, 200.0f);

    image->SetFillCenter(false);
    // Leaving out the centre drops one of the nine pieces.
    EXPECT_EQ(Draw().size(), 8u);
}

TEST_F(ImageTest, SlicedBordersShrinkToARectangleSmallerThanThem)
{
    image->SetType(EImageType::Sliced);
    // The side borders need 4 + 4 = 8 but there are only 6, so the top row must add up to 6 and
    // not spill over the edges.
    image->GetRectTransform()->SetSizeDelta({6, 6});
    float width = 0.0f;
    for (const DrawCommand& c : Draw())
        if (c.src.y == 4)
            width += c.dst.w;
    EXPECT_FLOAT_EQ(width, 6.0f);
}

TEST_F(ImageTest, FilledBarsCropFromTheirOrigin)
{
    struct Case
    {
        EFillMethod method;
        int origin;
        float amount;
        SDL_Rect src;
        SDL_FRect dst;
    };
    // The rectangle is 200 x 100 around the screen centre (440..640, 910..1010 on screen).
    const Case cases[] = {
        {EFillMethod::Horizontal, 0, 0.25f, {8, 4, 10, 20}, {440, 910, 50, 100}},
        {EFillMethod::Horizontal, 1, 0.25f, {38, 4, 10, 20}, {590, 910, 50, 100}},
        {EFillMethod::Vertical, 0, 0.5f, {8, 14, 40, 10}, {440, 960, 200, 50}},
        {EFillMethod::Vertical, 1, 0.5f, {8, 4, 40, 10}, {440, 910, 200, 50}},
    };
    image->SetType(EImageType::Filled);
    for (const Case& c : cases)
    {
        // The fill crops source and screen by the same share. At 0.25 horizontally that is 10 of
        // 40 source pixels and 50 of 200 on screen; from origin 1 they start at 8 + 40 - 10 = 38
        // and 640 - 50 = 590. For vertical fills origin 0 is the bottom and 1 the top.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        const auto& commands = Draw();
        ASSERT_EQ(commands.size(), 1u);
        const DrawCommand& q = commands[0];
        EXPECT_EQ(q.src.x, c.src.x);
        EXPECT_EQ(q.src.y, c.src.y);
        EXPECT_EQ(q.src.w, c.src.w);
        EXPECT_EQ(q.src.h, c.src.h);
        EXPECT_FLOAT_EQ(q.dst.x, c.dst.x);
        EXPECT_FLOAT_EQ(q.dst.y, c.dst.y);
        EXPECT_FLOAT_EQ(q.dst.w, c.dst.w);
        EXPECT_FLOAT_EQ(q.dst.h, c.dst.h);
    }
    // An empty bar gives no command at all, not a quad of zero size.
    image->SetFillAmount(0.0f);
    EXPECT_TRUE(Draw().empty());
    // Amounts above 1 are clamped when set.
    image->SetFillAmount(3.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(ImageTest, RadialFillIsAFanCoveringItsShareOfTheRectangle)
{
    image->SetType(EImageType::Filled);
    image->SetFillMethod(EFillMethod::Radial360);
    image->SetFillOrigin(2);
    image->SetFillAmount(0.5f);
    const auto& commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0].kind, EDrawKind::Mesh);
    // Half a turn clockwise from the top covers the right half: area of the fan = 100 x 100.
    const auto& v = Renderer::FrameList().Vertices();
    const auto& idx = Renderer::FrameList().Indices();
    float area = 0.0f;
    for (int i = 0; i < commands[0].indexCount; i += 3)
    {
        // Indices count from the command's own firstVertex, so both offsets are needed to find a
        // point in the shared vertex list.
        const SDL_FPoint& a = v[commands[0].firstVertex + idx[commands[0].firstIndex + i]].position;
        const SDL_FPoint& b = v[commands[0].firstVertex + idx[commands[0].firstIndex + i + 1]].position;
        const SDL_FPoint& c = v[commands[0].firstVertex + idx[commands[0].firstIndex + i + 2]].position;
        // Half the cross product of two edges is the triangle's area; the absolute value makes the
        // winding direction irrelevant.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    EXPECT_NEAR(area, 100.0f * 100.0f, 1.0f);
    // The area would be the same for the left half, so this pins the fan to the right of the
    // centre at x = 540.
    for (int i = 0; i < commands[0].vertexCount; ++i)
        EXPECT_GE(v[commands[0].firstVertex + i].position.x, 540.0f - 1e-3f);
}

TEST_F(ImageTest, NoSpriteIsAPlainColourAndABlankSpriteDrawsNothing)
{
    image->SetSprite(nullptr);
    image->SetColor(Color::Parse("#336699").value());
    const auto& commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    // Texture 0 stands for no texture, leaving a quad in the image's colour.
    EXPECT_EQ(commands[0].texture, 0u);
    EXPECT_EQ(commands[0].color, 0x336699FFu);

    // Unlike a null sprite, a blank one suppresses drawing, so the two must not be treated alike.
    image->SetSprite(Sprite::Blank("missing"));
    EXPECT_TRUE(Draw().empty());
}

TEST_F(ImageTest, OverrideSpriteWinsAndNativeSizeFollowsIt)
{
    auto other = std::make_shared<Sprite>("other", texture, SDL_Rect{0, 0, 16, 8});
    image->SetOverrideSprite(other);
    // The native size comes from the override's 16 x 8 region and not from the 40 x 20 of the
    // sprite below it.
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->Size(), (Vector2{16, 8}));
    EXPECT_EQ(Draw()[0].src.w, 16);
    // Clearing the override brings back the sprite set in the fixture, which was kept all along.
    image->SetOverrideSprite(nullptr);
    EXPECT_EQ(Draw()[0].src.w, 40);
}
} // namespace UiTest
