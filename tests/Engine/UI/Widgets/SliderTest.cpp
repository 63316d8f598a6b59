/*
 * Drives a 400-pixel-wide slider with a range of 0 to 10, first by injected touches and then by
 * its setters, and compares the value with the fill's anchors. The fixture appends each change
 * event to one list, so a test can tell a notified change from a silent one.
 */
#include "Engine/UI/Slider.h"

#include "Engine/UI/UiFixture.h"

namespace UiTest
{
using namespace Engine;

class SliderTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        GameObject* canvas = MakeCanvas();
        Image* track = MakeImage(canvas, "Slider", 0, 0, 400, 40);
        slider = track->GetGameObject()->AddComponent<Slider>();
        GameObject* fillArea = MakeRect(track->GetGameObject(), "Fill Area", 0, 0, 400, 40);
        fill = MakeImage(fillArea, "Fill", 0, 0, 0, 0)->GetRectTransform();
        slider->SetFillRect(fill);
        slider->SetMinValue(0);
        slider->SetMaxValue(10);
        // Added after the range is set, so the list holds nothing from the setup itself.
        slider->OnValueChanged().AddListener([this](float v) { values.push_back(v); });
    }

    // A point at a fraction of the track's width, on its centre line.
    static Vector2 At(float fraction) { return {540.0f - 200.0f + 400.0f * fraction, 960.0f}; }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueAndTheFill)
{
    // x is 540 - 200 + 400 * 0.75 = 640, three quarters along the track, so the value is 7.5 of
    // 10.
    Input::InjectTap(At(0.75f));
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.0f);

    Input::InjectDrag(At(0.5f), At(1.5f), 4);
    Step(6);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f); // past the end stops at the maximum
    EXPECT_GE(values.size(), 3u);
}

TEST_F(SliderTest, ClampingWholeNumbersAndSilentSets)
{
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 4.0f);
    slider->SetValue(-5.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    slider->SetValue(0.2f); // rounds to the value it has: no event
    EXPECT_EQ(values, (std::vector<float>{4.0f, 0.0f}));
    slider->SetValueWithoutNotify(10.0f);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);

    // The fill now grows from the right edge: 2 of 10 covers the last fifth, from anchor 0.8 to 1.
    slider->SetDirection(ESliderDirection::RightToLeft);
    slider->SetValueWithoutNotify(2.0f);
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.8f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1.0f);
}
} // namespace UiTest
