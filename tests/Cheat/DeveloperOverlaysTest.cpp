// The frame-rate and pointer-hit overlays on a stepped clock: what they measure and name, and that
// they draw in the GUI pass only while switched on.
#include "Cheat/Overlays/FPSShow.h"
#include "Cheat/Overlays/UIRaycastShow.h"
#include "Engine/Gui/GuiLayer.h"
#include "Engine/UI/UiFixture.h"

#include <string>

namespace
{
class DeveloperOverlaysTest : public UiTest::UiFixture
{
protected:
    void TearDown() override
    {
        FPSShow::SetFPSShow(false);
        UIRaycastShow::SetUIRaycastShow(false);
        UiFixture::TearDown();
    }

    static float ShownRate()
    {
        const std::string label = FPSShow::Instance()->Label();
        EXPECT_EQ(label.rfind("FPS:", 0), 0u) << label;
        return std::stof(label.substr(4));
    }
};

TEST(OverlayLabelStyleTest, TheFontIsTwoPointEightPercentOfTheScreenHeightInWholePixels)
{
    const std::pair<float, int> cases[] = {{1920.0f, 53}, {960.0f, 26}, {2400.0f, 67}, {0.0f, 0}};
    for (const auto& [height, font] : cases)
        EXPECT_EQ(OverlayLabelStyle::ForScreenHeight(height).fontSize, font) << height;
}

TEST_F(DeveloperOverlaysTest, TheRateShowsZeroForTheFirstSecondThenAboutTheFrameRateOncePerSecond)
{
    FPSShow::SetFPSShow(true);
    EXPECT_EQ(FPSShow::Instance()->Style().fontSize, 53) << "the 1920-pixel screen of the fixture";
    Step(59);
    EXPECT_EQ(FPSShow::Instance()->Label(), "FPS:0.00");
    Step(2);
    EXPECT_NEAR(ShownRate(), 60.0f, 0.5f);

    // Off, nothing is counted and nothing is drawn.
    FPSShow::SetFPSShow(false);
    const int built = Engine::GuiLayer::FramesBuilt();
    Step(120);
    EXPECT_EQ(Engine::GuiLayer::FramesBuilt(), built);
    EXPECT_NEAR(ShownRate(), 60.0f, 0.5f);

    // On again at 30 frames a second: the label keeps the old rate until a full second has passed.
    FPSShow::SetFPSShow(true);
    Step(20, 1.0f / 30);
    EXPECT_GT(Engine::GuiLayer::FramesBuilt(), built) << "the label is drawn in the GUI pass";
    EXPECT_NEAR(ShownRate(), 60.0f, 0.5f);
    Step(20, 1.0f / 30);
    EXPECT_NEAR(ShownRate(), 30.0f, 1.0f);
}

TEST_F(DeveloperOverlaysTest, ThePointerLabelNamesTheFrontElementUnderTheMouseAndGoesOverEmptySpace)
{
    Engine::GameObject* canvas = MakeCanvas();
    Engine::GameObject* panel = MakeImage(canvas, "Panel", 0, 0, 600, 600)->GetGameObject();
    MakeImage(panel, "PlayButton", 0, 0, 200, 100);
    UIRaycastShow::SetUIRaycastShow(true);

    struct Case
    {
        Engine::Vector2 pointer;
        const char* label;
    };
    const Case cases[] = {
        {{540, 960}, "Raycast:PlayButton"},
        {{540, 1200}, "Raycast:Panel"},
        {{100, 100}, ""},
    };
    for (const Case& c : cases)
    {
        Engine::Input::InjectPointerMove(c.pointer);
        Step(2);
        EXPECT_EQ(UIRaycastShow::Instance()->Label(), c.label) << c.pointer.x << "," << c.pointer.y;
    }

    // A destroyed element is not named, even before the pointer moves.
    Engine::Input::InjectPointerMove({540, 1200});
    Step(2);
    Engine::GameObject::Destroy(panel);
    Step();
    EXPECT_EQ(UIRaycastShow::Instance()->Label(), "");

    EXPECT_TRUE(Engine::GuiLayer::AnyOpen());
    UIRaycastShow::SetUIRaycastShow(false);
    EXPECT_FALSE(Engine::GuiLayer::AnyOpen()) << "switched off, the label goes at once";
}
} // namespace
