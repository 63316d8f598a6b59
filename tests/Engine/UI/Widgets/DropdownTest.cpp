/*
 * Drives a dropdown with simulated taps and drags, and checks its value, its caption and the
 * change events it raises. SetUp builds the control with three options and records each event's
 * index in a list. The tests open the list by tapping the box, then take the option objects from
 * the dropdown and tap those. The objects are fetched after opening, since the list is built when
 * the dropdown expands.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/UI/Text.h"
#include "Engine/UI/UiFixture.h"

namespace UiTest
{
using namespace Engine;

class DropdownTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        GameObject* canvas = MakeCanvas();
        Image* box = MakeImage(canvas, "Dropdown", 0, 300, 400, 80);
        dropdown = box->GetGameObject()->AddComponent<Dropdown>();
        caption = MakeRect(box->GetGameObject(), "Label", 0, 0, 400, 80)->AddComponent<Text>();
        // The label covers the whole box, so as a raycast target it would be the front-most hit in
        // place of the dropdown's image.
        caption->SetRaycastTarget(false);
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions({"English", "中文", "Español"});
        dropdown->OnValueChanged().AddListener([this](int v) { chosen.push_back(v); });
        MakeImage(canvas, "Below", 0, -600, 400, 200);
        Step();
    }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> chosen;
};

TEST_F(DropdownTest, TapOpensTheListAndAnOptionChoosesIt)
{
    EXPECT_EQ(caption->GetText(), "English");
    Tap(dropdown->GetGameObject());
    ASSERT_TRUE(dropdown->IsExpanded());
    const auto items = dropdown->ItemObjects();
    ASSERT_EQ(items.size(), 3u);
    Tap(items[2]);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "Español");
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    // The dropdown reports itself closed at once, but the list object is checked for removal after
    // one more frame.
    Step();
    EXPECT_EQ(dropdown->GetGameObject()->Find("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, TapOutsideClosesAndTheCurrentOptionRaisesNothing)
{
    Tap(dropdown->GetGameObject());
    Input::InjectTap({100, 100}); // far from the list, on the blocker
    Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    Tap(dropdown->GetGameObject());
    // Option 0 is already the value, so choosing it closes the list without an event.
    Tap(dropdown->ItemObjects()[0]);
    EXPECT_TRUE(chosen.empty());

    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->GetText(), "中文");
    // An index past the end is clamped: 9 becomes 2, the last of three options. The silent change
    // to 1 just before leaves no trace, so the recorded events hold 2 alone.
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(chosen, (std::vector<int>{2}));
}
} // namespace UiTest

namespace UiTest
{
TEST_F(DropdownTest, ALongListIsCutAtTheScreensBottomAndScrollsToItsLastOption)
{
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i)
        many.push_back("Option " + std::to_string(i));
    // Without this the new options would follow the three from SetUp, and the last index would be
    // 42 rather than 39.
    dropdown->ClearOptions();
    dropdown->AddOptions(many);
    Tap(dropdown->GetGameObject());
    ASSERT_TRUE(dropdown->IsExpanded());
    const RectTransform* list = dropdown->GetGameObject()->Find("Dropdown List")->GetRectTransform();
    EXPECT_NEAR(list->WorldRect().y, 0.0f, 0.5f) << "down to the screen's bottom, not past it";
    const auto items = dropdown->ItemObjects();
    ASSERT_EQ(items.size(), 40u);

    const Vector2 inside = EventSystem::ScreenPointOf(list);
    // The drag is far longer than needed, so the content runs to its end; the 20 frames play the
    // 10-frame drag and leave time for it to settle.
    Input::InjectDrag(inside, inside + Vector2{0.0f, 3000.0f}, 10);
    Step(20);
    const Vector2 last = EventSystem::ScreenPointOf(items.back());
    // Confirms that the last option's centre has scrolled above the list's lower edge, as a tap on
    // a clipped item would not reach it.
    ASSERT_GT(last.y, list->WorldRect().y);
    Tap(items.back());
    EXPECT_EQ(dropdown->Value(), 39);
}
} // namespace UiTest
