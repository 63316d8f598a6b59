/*
 * Builds small canvas trees, runs a frame and reads back what the renderer was told to draw. Each
 * test starts from MakeCanvas and adds images or rectangles. Most then call Step and inspect
 * Renderer::FrameList, whose command order is the paint order; the scaling test reads the canvas
 * directly instead. Positions in the trees are offsets from the parent's centre with y upwards,
 * while the draw list counts y downwards from the top of a 1080 x 1920 screen.
 */
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Text.h"
#include "UiFixture.h"

namespace UiTest
{
using namespace Engine;

class CanvasTest : public UiFixture
{
};

// The match value blends the width and height ratios by their powers, not linearly. For 540 x 1920
// the ratios to 1080 x 1920 are 0.5 and 1, and a match of 0.5 gives the square root of 0.5, about
// 0.7071, where a plain average would give 0.75.
TEST_F(CanvasTest, ScaleFollowsTheScreenFromTheReferenceResolution)
{
    struct Case
    {
        Vector2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 1.0f}, {{540, 960}, 0.0f, 0.5f},    {{540, 960}, 1.0f, 0.5f},
        {{1080, 2400}, 0.0f, 1.0f}, {{1080, 2400}, 1.0f, 1.25f}, {{540, 1920}, 0.5f, 0.70710678f},
        {{2160, 3840}, 0.5f, 2.0f},
    };
    GameObject* object = MakeCanvas();
    auto* canvas = object->GetComponent<Canvas>();
    for (const Case& c : cases)
    {
        Application::SetScreenSize(c.screen);
        canvas->SetMatchWidthOrHeight(c.match);
        // Read before UpdateCanvases, so the factor must already reflect the new screen size and
        // match.
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
        Canvas::UpdateCanvases();
        // The canvas covers the screen exactly: world coordinates are screen pixels.
        Rect world = object->GetRectTransform()->WorldRect();
        EXPECT_NEAR(world.x, 0.0f, 1e-2f);
        EXPECT_NEAR(world.y, 0.0f, 1e-2f);
        EXPECT_NEAR(world.width, c.screen.x, 1e-2f);
        EXPECT_NEAR(world.height, c.screen.y, 1e-2f);
    }
}

TEST_F(CanvasTest, DrawsBackToFrontWithGroupAlphaAndMaskClip)
{
    GameObject* canvas = MakeCanvas();
    Image* back = MakeImage(canvas, "Back", 0, 0, 400, 400);
    back->SetColor(Color::Parse("#FF0000").value());
    GameObject* masked = MakeRect(canvas, "Masked", 100, 0, 200, 200);
    masked->AddComponent<RectMask>();
    auto* group = masked->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* inner = MakeImage(masked, "Inner", 0, 0, 400, 100);
    inner->SetColor(Color::Parse("#00FF0080").value());

    Step();
    const DrawList& list = Renderer::FrameList();
    // Masked has no graphic of its own, so it adds a clip and an alpha but no command.
    ASSERT_EQ(list.Size(), 2u);
    const DrawCommand& first = list.Commands()[0];
    const DrawCommand& second = list.Commands()[1];
    EXPECT_EQ(first.color, 0xFF0000FFu);
    // Screen y runs downwards: the 400 x 400 square around the screen centre.
    EXPECT_FLOAT_EQ(first.dst.x, 340.0f);
    EXPECT_FLOAT_EQ(first.dst.y, 760.0f);
    // Alpha 0x80 times the group's half.
    EXPECT_EQ(second.color & 0xff, 64u);
    // A clip of 0 means unclipped; other values are one-based, hence the - 1 in the lookup.
    ASSERT_NE(second.clip, 0);
    const SDL_Rect& clip = list.Clips()[second.clip - 1];
    // Masked is centred at 540 + 100 = 640 and is 200 wide, so the clip starts at 540 although
    // Inner is 400 wide.
    EXPECT_EQ(clip.x, 540);
    EXPECT_EQ(clip.w, 200);
    EXPECT_EQ(clip.y, 860);
    EXPECT_EQ(clip.h, 200);
}

TEST_F(CanvasTest, SkipsInactiveTransparentAndDisabledParts)
{
    GameObject* canvas = MakeCanvas();
    MakeImage(canvas, "Shown", 0, 0, 10, 10);
    MakeImage(canvas, "Hidden", 0, 0, 10, 10)->GetGameObject()->SetActive(false);
    MakeImage(canvas, "Disabled", 0, 0, 10, 10)->SetEnabled(false);
    GameObject* faded = MakeRect(canvas, "Faded", 0, 0, 10, 10);
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    MakeImage(faded, "UnderFaded", 0, 0, 10, 10);
    MakeImage(canvas, "Clear", 0, 0, 10, 10)->SetColor(Color::Clear());
    MakeImage(canvas, "OffScreen", 2000, 0, 10, 10);

    Step();
    // Just "Shown" is left. OffScreen sits at x = 540 + 2000, far past the right edge at 1080.
    EXPECT_EQ(Renderer::FrameList().Size(), 1u);
}

TEST_F(CanvasTest, SortingOrderDecidesWhichCanvasIsOnTop)
{
    GameObject* low = MakeCanvas("Low");
    GameObject* high = MakeCanvas("High");
    // The higher canvas gets its image first, so creation order alone can't explain the result.
    high->GetComponent<Canvas>()->SetSortingOrder(5);
    Image* top = MakeImage(high, "Top", 0, 0, 100, 100);
    top->SetColor(Color::Parse("#0000FF").value());
    Image* bottom = MakeImage(low, "Bottom", 0, 0, 100, 100);
    bottom->SetColor(Color::Parse("#FF0000").value());
    // A nested canvas that overrides sorting leaves its parent's turn.
    GameObject* nested = MakeRect(low, "Nested", 0, 0, 100, 100);
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(10);
    MakeImage(nested, "Overlay", 0, 0, 50, 50)->SetColor(Color::Parse("#00FF00").value());

    Step();
    const auto& commands = Renderer::FrameList().Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].color, 0xFF0000FFu);
    EXPECT_EQ(commands[1].color, 0x0000FFFFu);
    EXPECT_EQ(commands[2].color, 0x00FF00FFu);
    // All three images cover this point, so picking must follow the same order as drawing.
    EXPECT_EQ(EventSystem::RaycastObject({540, 960})->Name(), "Overlay");
}

TEST_F(CanvasTest, TurnedImagesDrawRotatedAboutTheirCentre)
{
    GameObject* canvas = MakeCanvas();
    Image* image = MakeImage(canvas, "Turned", 100, 0, 200, 100);
    image->GetRectTransform()->SetLocalRotation(90.0f);
    Step();
    ASSERT_EQ(Renderer::FrameList().Size(), 1u);
    const DrawCommand& quad = Renderer::FrameList().Commands()[0];
    // Counter-clockwise in canvas space is a negative (anticlockwise) SDL angle on screen.
    EXPECT_NEAR(quad.angle, -90.0f, 1e-3f);
    // The quad keeps its unturned 200 x 100 size; the turn is carried by the angle alone.
    EXPECT_NEAR(quad.dst.w, 200.0f, 1e-3f);
    EXPECT_NEAR(quad.dst.h, 100.0f, 1e-3f);
    EXPECT_NEAR(quad.dst.x + quad.dst.w / 2, 640.0f, 1e-3f);
    EXPECT_NEAR(quad.dst.y + quad.dst.h / 2, 960.0f, 1e-3f);
}
} // namespace UiTest
