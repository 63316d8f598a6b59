#include "Engine/UI/ScrollRect.h"

#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/UiFixture.h"

#include <cmath>

namespace UiTest
{
using namespace Engine;

// A 400 x 400 window in the middle of the screen onto a 400 x 1200 column, top aligned.
class ScrollRectTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        GameObject* canvas = MakeCanvas();
        Image* view = MakeImage(canvas, "Scroll View", 0, 0, 400, 400);
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        content = GameObject::Create("Content", view->GetGameObject())->GetRectTransform();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0, 1200});
        scroll->SetContent(content);
        scroll->OnValueChanged().AddListener([this](Vector2) { ++changes; });
        Step();
    }

    static constexpr Vector2 kCentre{540.0f, 960.0f};
    float Y() const { return content->AnchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int changes = 0;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFinger)
{
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    scroll->SetInertia(false);
    Input::InjectDrag(kCentre, kCentre + Vector2{0, 300}, 6);
    Step(8);
    // The first 50-pixel step only crosses the drag threshold; from there the content follows.
    EXPECT_NEAR(Y(), 250.0f, 0.01f);
    EXPECT_GT(changes, 0);
    Step(30);
    EXPECT_NEAR(Y(), 250.0f, 0.01f);
}

TEST_F(ScrollRectTest, FlingCoastsSlowingDownAndStops)
{
    Input::InjectDrag(kCentre, kCentre + Vector2{0, 200}, 5);
    Step(6);
    const float released = Y();
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 100.0f);
    Step(1);
    const float oneFrame = Y() - released;
    EXPECT_GT(oneFrame, 0.0f);
    Step(30);
    EXPECT_LT(std::abs(scroll->Velocity().y), speed);
    Step(600);
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0.0f);
    const float rest = Y();
    Step(10);
    EXPECT_FLOAT_EQ(Y(), rest);
    EXPECT_LE(Y(), 800.0f + 0.5f);
}

TEST_F(ScrollRectTest, ElasticPullResistsAndSpringsBack)
{
    scroll->SetInertia(false);
    // Pull the top of the content 200 pixels down, past its edge, and hold.
    Input::InjectPointerDown(kCentre);
    for (int i = 1; i <= 4; ++i)
    {
        Input::InjectPointerMove(kCentre - Vector2{0, 50.0f * static_cast<float>(i)});
        Step();
    }
    Step();
    const float pulled = Y();
    EXPECT_LT(pulled, -20.0f);
    EXPECT_GT(pulled, -190.0f); // rubber: less than the finger moved
    Input::InjectPointerUp(kCentre - Vector2{0, 200});
    Step();
    Step(6);
    EXPECT_GT(Y(), pulled); // on its way back
    Step(120);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdges)
{
    scroll->SetMovementType(EScrollMovement::Clamped);
    Input::InjectDrag(kCentre, kCentre - Vector2{0, 300}, 5);
    Step(8);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    Input::InjectDrag(kCentre, kCentre + Vector2{0, 1200}, 6);
    Step(120);
    EXPECT_FLOAT_EQ(Y(), 800.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionReadsAndPlacesTheContent)
{
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(Y(), 800.0f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Y(), 600.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f);
    scroll->SetVelocity({0, 500});
    scroll->SetVerticalNormalizedPosition(0.5f); // a position set from code ends the fling
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0.0f);

    // Content shorter than the view rests at the top and reads as the start.
    content->SetSizeDelta({0, 100});
    Step(60);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, WheelScrollsTheListAxis)
{
    scroll->SetScrollSensitivity(40.0f);
    Input::InjectScroll(kCentre, {0, -2});
    Step();
    EXPECT_FLOAT_EQ(Y(), 80.0f);
}
TEST_F(ScrollRectTest, TriggerBesideTheScrollHearsTheSameDrag)
{
    // A screen that pages its tabs listens to the drag that scrolls them.
    auto* trigger = scroll->GetGameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> heard;
    trigger->AddListener(EEventTriggerType::BeginDrag, [&](PointerEventData&) { heard.push_back("begin"); });
    trigger->AddListener(EEventTriggerType::EndDrag, [&](PointerEventData&) { heard.push_back("end"); });
    Input::InjectDrag(kCentre, kCentre + Vector2{0, 200}, 4);
    Step(6);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "end"}));
    EXPECT_GT(Y(), 100.0f);
}
} // namespace UiTest
