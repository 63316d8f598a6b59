/*
 * Checks the size an aspect ratio fitter gives a child for each mode, with the ratio meaning width
 * divided by height. Fitted builds a new parent and child for each case, and the application is
 * reset around each test.
 */
#include "Engine/UI/Layout/AspectRatioFitter.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"

#include <gtest/gtest.h>

namespace
{
using Engine::AspectRatioFitter;
using Engine::EAspectMode;
using Engine::Vector2;

class AspectRatioFitterTest : public ::testing::Test
{
protected:
    void SetUp() override { Engine::Application::Reset(); }
    void TearDown() override { Engine::Application::Reset(); }

    // A 300 x 300 child of a 1000 x 500 parent, fitted with the mode at ratio 2.
    static Vector2 Fitted(EAspectMode mode, float ratio = 2.0f)
    {
        Engine::GameObject* parent = Engine::GameObject::Create("Parent");
        parent->GetRectTransform()->SetSizeDelta({1000.0f, 500.0f});
        Engine::GameObject* child = Engine::GameObject::Create("Child", parent);
        child->GetRectTransform()->SetSizeDelta({300.0f, 300.0f});
        auto* fitter = child->AddComponent<AspectRatioFitter>();
        fitter->SetAspectRatio(ratio);
        fitter->SetAspectMode(mode);
        // Read without a tick, so the setters must apply the fit at once.
        return child->GetRectTransform()->Size();
    }
};

TEST_F(AspectRatioFitterTest, EachModeSizesTheRectangleToTheRatio)
{
    struct Case
    {
        EAspectMode mode;
        float ratio;
        Vector2 size;
    };
    const Case cases[] = {
        {EAspectMode::None, 2.0f, {300.0f, 300.0f}},
        {EAspectMode::WidthControlsHeight, 2.0f, {300.0f, 150.0f}},
        {EAspectMode::HeightControlsWidth, 2.0f, {600.0f, 300.0f}},
        // The parent is exactly 2:1.
        {EAspectMode::FitInParent, 2.0f, {1000.0f, 500.0f}},
        {EAspectMode::FitInParent, 1.0f, {500.0f, 500.0f}},
        {EAspectMode::FitInParent, 4.0f, {1000.0f, 250.0f}},
        {EAspectMode::EnvelopeParent, 1.0f, {1000.0f, 1000.0f}},
        {EAspectMode::EnvelopeParent, 4.0f, {2000.0f, 500.0f}},
    };
    // At ratio 4, fitting keeps the parent's width and takes 1000 / 4 = 250 of its height, while
    // enveloping keeps the height and needs 500 x 4 = 2000 of width. At ratio 1 the limiting sides
    // swap, giving 500 and 1000.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.ratio);
        EXPECT_EQ(Fitted(c.mode, c.ratio), c.size);
    }
}

TEST_F(AspectRatioFitterTest, ARatioOfZeroOrLessIsIgnored)
{
    Engine::GameObject* object = Engine::GameObject::Create("Object");
    auto* fitter = object->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(0.0f);
    fitter->SetAspectRatio(-1.0f);
    // Both calls leave the starting ratio of 1 in place, which also keeps a zero out of the
    // division.
    EXPECT_EQ(fitter->AspectRatio(), 1.0f);
}
} // namespace
