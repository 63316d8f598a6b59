/*
 * Covers components that fit or turn an object by changing its scale or size. UIAdapterScreenScale
 * stretches a design size over the view rectangle, Rotate imitates a turn about the vertical axis,
 * and the two fitters work from a target rectangle and from a sprite's proportions. The expected
 * values are plain ratios of the sizes given in each test.
 */
#include "Engine/Core/RectTransform.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "VornFramework/UI/Rotate.h"
#include "VornFramework/UI/SpriteAspectRatioFitter.h"
#include "VornFramework/UI/UIAdapterScreenScale.h"
#include "VornFramework/UI/UISpineRatioFitter.h"
#include "VornFramework/UIModule/ViewFixture.h"

#include <cmath>
#include <numbers>

namespace
{
using Engine::Vector3;
using VornFramework::UIAdapterScreenScale;

class ScreenAdaptTest : public ViewTest::ViewFixture
{
protected:
    Engine::GameObject* Object(const std::string& name, Engine::Vector2 size,
                               Engine::GameObject* parent = nullptr)
    {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        object->GetRectTransform()->SetSizeDelta(size);
        return object;
    }
};

TEST_F(ScreenAdaptTest, TheScaleAdapterScalesTheDesignToTheViewRectPerAxis)
{
    Engine::Application::SetScreenSize({1080.0f, 2400.0f});
    MakeViewRoot();
    // The view root gets a frame first, so that its canvas is laid out before the adapter reads
    // the view rectangle.
    Step();
    auto* adapter = Object("Design", {540, 960})->AddComponent<UIAdapterScreenScale>();
    // The design size is set after the component is added, so the next frame has to bring the
    // scale in line with it.
    adapter->DesignSize = {540.0f, 960.0f};
    Step();
    // The canvas matches the width, so a taller screen gives a taller view rectangle.
    EXPECT_EQ(adapter->GetTransform()->LocalScale(), (Vector3{2.0f, 2.5f, 1.0f}));
}

TEST_F(ScreenAdaptTest, WithoutAViewManagerTheAdapterKeepsTheScale)
{
    auto* adapter = Object("Design", {540, 960})->AddComponent<UIAdapterScreenScale>();
    Step();
    EXPECT_EQ(adapter->GetTransform()->LocalScale(), Vector3::One());
    // With no view rectangle to measure, the adapter logs one message and leaves the scale at one.
    EXPECT_EQ(log.CountContaining("UIAdapterScreenScale"), 1u);
}

TEST_F(ScreenAdaptTest, RotateTurnsAHundredDegreesASecondAboutTheVerticalAxis)
{
    Engine::GameObject* object = Object("Sun", {100, 100});
    object->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    object->GetTransform()->SetLocalRotation(30.0f);
    auto* rotate = object->AddComponent<VornFramework::Rotate>();
    Step(10); // one second
    EXPECT_NEAR(rotate->angle.y, 100.0f, 1e-3f);
    // The turn is kept in the angle field and drawn through the x scale; the object's own rotation
    // in the plane is left as it was.
    EXPECT_EQ(object->GetTransform()->LocalRotation(), 30.0f);
    // The starting x scale is multiplied by the cosine: 2 x cos(100°) is about -0.35, negative
    // because the picture is seen from behind after 90 degrees.
    EXPECT_NEAR(object->GetTransform()->LocalScale().x,
                2.0f * std::cos(100.0f * std::numbers::pi_v<float> / 180.0f), 1e-4f);
    EXPECT_EQ(object->GetTransform()->LocalScale().y, 2.0f);
}

TEST_F(ScreenAdaptTest, SpineFitterCoversItsTargetPerAxisOrUniformly)
{
    struct Case
    {
        bool aspect;
        Vector3 scale;
    };
    // The target is 200 x 100 and the object 100 x 100. Per axis that gives 2 and 1; with the
    // aspect kept, both axes use 1.
    for (const Case& c : {Case{false, {2.0f, 1.0f, 1.0f}}, Case{true, {1.0f, 1.0f, 1.0f}}})
    {
        Engine::GameObject* target = Object("Target", {200, 100});
        auto* fitter = Object("Spine", {100, 100})->AddComponent<GameModules::UISpineRatioFitter>();
        fitter->SetTarget(target->GetRectTransform(), c.aspect);
        EXPECT_EQ(fitter->GetTransform()->LocalScale(), c.scale);
    }
}

TEST_F(ScreenAdaptTest, SpriteFitterTakesTheRatioOfThePictureItShows)
{
    Engine::GameObject* parent = Object("Parent", {1000, 500});
    Engine::GameObject* object = Object("Picture", {300, 300}, parent);
    auto* image = object->AddComponent<Engine::Image>();
    auto* fitter = object->AddComponent<VornFramework::SpriteAspectRatioFitter>();
    fitter->SetAspectMode(Engine::EAspectMode::WidthControlsHeight);
    fitter->UpdateAspect(); // no override sprite: nothing changes
    EXPECT_EQ(fitter->AspectRatio(), 1.0f);
    auto sprite = std::make_shared<Engine::Sprite>("wide", nullptr, SDL_Rect{0, 0, 200, 100});
    fitter->SetSprite(sprite);
    EXPECT_EQ(image->GetOverrideSprite(), sprite);
    // The ratio comes from the sprite's rectangle, 200 / 100 = 2.
    EXPECT_EQ(fitter->AspectRatio(), 2.0f);
    // The width stays at 300 and the height follows as 300 / 2 = 150, without waiting for a frame.
    EXPECT_EQ(object->GetRectTransform()->Size(), (Engine::Vector2{300.0f, 150.0f}));
}
} // namespace
