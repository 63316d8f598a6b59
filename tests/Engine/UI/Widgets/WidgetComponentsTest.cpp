/*
 * Builds a settings panel from a JSON template and checks that the fields written there arrive in
 * the live widgets. References between objects are written as paths and must come out as pointers
 * to the built objects. The same panel then serves to copy a live widget, where references have to
 * follow the copy. A last template with a bad field shows what remains of an object whose
 * component cannot be read.
 */
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Layout/ContentSizeFitter.h"
#include "Engine/UI/Layout/VerticalLayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/UIParticle.h"
#include "Engine/UI/UiFixture.h"
#include "Engine/Video/VideoPlayer.h"

namespace UiTest
{
using namespace Engine;

// Paths such as "Volume/Fill" start below the panel's root, not at the object that holds the
// component. Values are chosen to be told apart from one another, such as the four different
// paddings, so a mix-up between fields shows in the checks.
constexpr const char* kPanel = R"({
  "name": "Settings", "components": [{"type": "Canvas"}, {"type": "ToggleGroup", "allowSwitchOff": true}],
  "children": [
    {"name": "Music", "components": [{"type": "Image"},
        {"type": "Toggle", "graphic": "Music/Check", "group": "", "isOn": true}],
     "children": [{"name": "Check", "components": [{"type": "Image"}]}]},
    {"name": "Volume", "components": [{"type": "Image"}, {"type": "Slider", "minValue": 0, "maxValue": 100,
        "wholeNumbers": true, "value": 30, "fillRect": "Volume/Fill", "direction": "BottomToTop"}],
     "children": [{"name": "Fill", "components": [{"type": "Image"}]}]},
    {"name": "Name", "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Name/Text",
        "contentType": "IntegerNumber", "characterLimit": 4, "text": "12ab345"}],
     "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
    {"name": "Language", "components": [{"type": "Image"}, {"type": "Dropdown", "captionText": "Language/Label",
        "options": ["English", {"text": "Deutsch"}], "value": 1}],
     "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
    {"name": "List", "components": [{"type": "ScrollRect", "content": "List/Content", "horizontal": false,
        "movementType": "Clamped", "inertia": false}],
     "children": [{"name": "Content", "components": [{"type": "VerticalLayoutGroup", "spacing": 8,
        "padding": [1, 2, 3, 4], "childAlignment": "MiddleCenter"},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]},
    {"name": "Gift", "components": [{"type": "Image"}, {"type": "SkeletonAnimation",
        "animations": {"idle": 1.0, "open": 0.4}, "skins": ["blue", "red"], "initialSkin": "red",
        "animation": "idle", "loop": true},
        {"type": "UIParticle", "burst": 5, "lifetime": 0.2, "playOnAwake": false},
        {"type": "VideoPlayer", "url": "none.mp4", "playOnAwake": false, "isLooping": true}]}
  ]})";

class WidgetComponentsTest : public UiFixture
{
};

TEST_F(WidgetComponentsTest, TemplateFieldsReachTheWidgets)
{
    const auto panel = ObjectTemplate::FromText(kPanel, "Views/Settings");
    // Stops the test here if the template did not parse, because the lines below use the built
    // objects without checking them.
    ASSERT_TRUE(panel->IsValid());
    GameObject* root = panel->Instantiate();
    Step();

    auto* music = root->Find("Music")->GetComponent<Toggle>();
    EXPECT_TRUE(music->IsOn());
    EXPECT_EQ(music->Group(), root->GetComponent<ToggleGroup>());
    EXPECT_TRUE(root->GetComponent<ToggleGroup>()->AllowSwitchOff());
    EXPECT_EQ(music->CheckGraphic(), root->Find("Music/Check")->GetComponent<Graphic>());

    auto* volume = root->Find("Volume")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(volume->Value(), 30.0f);
    EXPECT_EQ(volume->Direction(), ESliderDirection::BottomToTop);
    // The value 30 in a range of 0 to 100 is 0.3, and a slider running from bottom to top puts it
    // on the y anchor.
    EXPECT_FLOAT_EQ(root->Find("Volume/Fill")->GetRectTransform()->AnchorMax().y, 0.3f);

    auto* name = root->Find("Name")->GetComponent<InputField>();
    // The integer content type drops the letters first, giving "12345", and the limit of four then
    // cuts it to "1234". Cutting first would have left only "12".
    EXPECT_EQ(name->GetText(), "1234");
    EXPECT_EQ(root->Find("Name/Text")->GetComponent<Text>()->GetText(), "1234");

    auto* language = root->Find("Language")->GetComponent<Dropdown>();
    EXPECT_EQ(language->Options().size(), 2u);
    // Value 1 picks the second option, counted from zero. It is written as an object with a text
    // while the first is a plain string, so both forms are read.
    EXPECT_EQ(root->Find("Language/Label")->GetComponent<Text>()->GetText(), "Deutsch");

    auto* list = root->Find("List")->GetComponent<ScrollRect>();
    EXPECT_FALSE(list->Horizontal());
    EXPECT_EQ(list->MovementType(), EScrollMovement::Clamped);
    auto* group = root->Find("List/Content")->GetComponent<VerticalLayoutGroup>();
    EXPECT_FLOAT_EQ(group->Spacing(), 8.0f);
    // The fourth number of the padding array is the bottom.
    EXPECT_FLOAT_EQ(group->Padding().bottom, 4.0f);
    EXPECT_EQ(group->ChildAlignment(), ETextAnchor::MiddleCenter);
    EXPECT_EQ(root->Find("List/Content")->GetComponent<ContentSizeFitter>()->VerticalFit(),
              EFitMode::PreferredSize);

    auto* gift = root->Find("Gift")->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(gift->SkinName(), "red");
    // Must stop on null, since the next line reads the animation's name through this pointer.
    ASSERT_NE(gift->GetCurrent(0), nullptr);
    EXPECT_EQ(gift->GetCurrent(0)->AnimationName(), "idle");
    EXPECT_FLOAT_EQ(gift->AnimationDuration("open"), 0.4f);
    EXPECT_EQ(root->Find("Gift")->GetComponent<UIParticle>()->GetSettings().burst, 5);
    EXPECT_TRUE(root->Find("Gift")->GetComponent<VideoPlayer>()->IsLooping());
}

TEST_F(WidgetComponentsTest, CopiesOfLiveWidgetsKeepTheirFieldsAndReferences)
{
    GameObject* root = ObjectTemplate::FromText(kPanel, "Views/Settings")->Instantiate();
    Step();
    // Copies a single child of the panel, so the copy's own root is the slider and its fill is
    // found as "Fill" rather than "Volume/Fill".
    GameObject* copy = Instantiate(*root->Find("Volume"));
    auto* slider = copy->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->MaxValue(), 100.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 30.0f);
    // The reference must lead to the fill inside the copy; if it still led to the original's,
    // moving one slider would redraw the other.
    EXPECT_EQ(slider->FillRect(), copy->Find("Fill")->GetRectTransform());
}

TEST_F(WidgetComponentsTest, BadFieldsBreakTheTemplateWithALogLine)
{
    const auto broken = ObjectTemplate::FromText(
        R"({"name": "X", "components": [{"type": "Slider", "direction": "Sideways"}]})", "Views/Broken");
    // An object is still returned, only without the slider whose direction could not be read. The
    // problem logged last names the template's path, which tells where to look.
    GameObject* object = broken->Instantiate();
    EXPECT_EQ(object->GetComponent<Slider>(), nullptr);
    const auto problems = log.Problems();
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.back().find("Views/Broken"), std::string::npos);
}
} // namespace UiTest
