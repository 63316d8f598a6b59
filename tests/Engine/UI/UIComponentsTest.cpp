/*
 * Turns JSON text into live UI objects and checks that the component fields arrive as written. One
 * shared window description feeds two tests: the first reads the fields straight after
 * instantiation, the second edits the live window and clones it. Two further tests use small
 * one-component templates to pin down what happens with bad values and with a sprite that cannot
 * be found. Those rely on captured log lines as well as on the resulting objects.
 */
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Text.h"
#include "UiFixture.h"

#include <nlohmann/json.hpp>

namespace UiTest
{
using namespace Engine;

// Adds nothing to the fixture; a type of its own gives these tests their own suite name.
class UIComponentsTest : public UiFixture
{
};

// Values here are picked to be told apart when read back, and the tests repeat them, so change
// both together. Colours appear both as hex text and as a number array, and the button names its
// target graphic by the name of another object in the same window.
constexpr const char* kWindow = R"({
  "name": "Window",
  "components": [{"type": "Canvas", "sortingOrder": 3},
                 {"type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": true}],
  "children": [
    {"name": "Frame", "rect": {"size": [400, 300]},
     "components": [{"type": "Image", "sprite": "ui_icons/panel", "imageType": "Sliced", "color": "#102030"},
                    {"type": "RectMask2D"}]},
    {"name": "Bar", "components": [{"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal",
                                    "fillOrigin": 1, "fillAmount": 0.25, "color": [1, 0, 0, 0.5]}]},
    {"name": "Label", "components": [{"type": "Text", "text": "<color=red>Hi</color>", "fontSize": 52,
                                      "fontStyle": "Bold", "alignment": "LowerRight",
                                      "horizontalOverflow": "Overflow", "raycastTarget": false}]},
    {"name": "Ok", "components": [{"type": "Image"},
                                  {"type": "Button", "interactable": false, "targetGraphic": "Frame",
                                   "colors": {"pressed": "#808080"}}]}
  ]
})";

TEST_F(UIComponentsTest, TemplatesSetTheFields)
{
    auto objectTemplate = ObjectTemplate::FromText(kWindow, "test/Window");
    // Asserted rather than expected, because the lookups below dereference what they find and
    // would crash on a broken template.
    ASSERT_TRUE(objectTemplate->IsValid());
    GameObject* window = objectTemplate->Instantiate();
    EXPECT_EQ(window->GetComponent<Canvas>()->SortingOrder(), 3);
    EXPECT_FLOAT_EQ(window->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_FALSE(window->GetComponent<CanvasGroup>()->Interactable());

    auto* frame = window->Find("Frame")->GetComponent<Image>();
    ASSERT_TRUE(frame->GetSprite());
    EXPECT_EQ(frame->GetSprite()->Reference(), "ui_icons/panel");
    // A missing sprite also yields a non-null object, so the non-null check above does not prove
    // loading; being non-blank does.
    EXPECT_FALSE(frame->GetSprite()->IsBlank());
    EXPECT_EQ(frame->Type(), EImageType::Sliced);
    EXPECT_EQ(frame->GetColor(), Color::Parse("#102030").value());
    EXPECT_NE(window->Find("Frame")->GetComponent<RectMask>(), nullptr);

    auto* bar = window->Find("Bar")->GetComponent<Image>();
    EXPECT_EQ(bar->FillMethod(), EFillMethod::Horizontal);
    EXPECT_EQ(bar->FillOrigin(), 1);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
    // The alpha comes from the fourth element of the colour array, 0.5.
    EXPECT_FLOAT_EQ(bar->GetColor().a, 0.5f);

    auto* label = window->Find("Label")->GetComponent<Text>();
    // The markup is kept in the text as written; reading it back does not strip the tags.
    EXPECT_EQ(label->GetText(), "<color=red>Hi</color>");
    EXPECT_EQ(label->FontSize(), 52);
    EXPECT_EQ(label->FontStyle(), EFontStyle::Bold);
    EXPECT_EQ(label->Alignment(), ETextAnchor::LowerRight);
    EXPECT_EQ(label->HorizontalOverflow(), EHorizontalWrapMode::Overflow);
    EXPECT_FALSE(label->RaycastTarget());

    auto* ok = window->Find("Ok")->GetComponent<Button>();
    EXPECT_FALSE(ok->Interactable());
    // Frame is a sibling of Ok, not its child, so the name has to be resolved beyond the button's
    // own subtree, and it yields the Image component rather than the object.
    EXPECT_EQ(ok->TargetGraphic(), frame);
    EXPECT_EQ(ok->Colors().pressedColor, Color::Parse("#808080").value());
}

TEST_F(UIComponentsTest, ClonesOfLiveObjectsKeepTheFields)
{
    GameObject* original = ObjectTemplate::FromText(kWindow, "test/Window")->Instantiate();
    // These edits exist in the live object and not in the template, which still says 0.25 for the
    // bar. A clone rebuilt from the JSON would fail the checks below.
    original->Find("Label")->GetComponent<Text>()->SetText("changed");
    original->Find("Bar")->GetComponent<Image>()->SetFillAmount(0.75f);
    GameObject* copy = Instantiate(*original);
    EXPECT_EQ(copy->Find("Label")->GetComponent<Text>()->GetText(), "changed");
    EXPECT_FLOAT_EQ(copy->Find("Bar")->GetComponent<Image>()->FillAmount(), 0.75f);
    EXPECT_EQ(copy->Find("Frame")->GetComponent<Image>()->GetSprite()->Reference(), "ui_icons/panel");
    auto* ok = copy->Find("Ok")->GetComponent<Button>();
    // The reference must be remapped to the copy's own Frame. If it were copied as it stands, the
    // cloned button would point at the original window's image.
    EXPECT_EQ(ok->TargetGraphic(), copy->Find("Frame")->GetComponent<Image>());
}

TEST_F(UIComponentsTest, BadFieldValuesBreakTheTemplateWithOneLine)
{
    // One case for each kind of bad value: an unknown enum name, a colour that does not parse, and
    // a reference to an object that does not exist.
    const char* cases[] = {
        R"({"components": [{"type": "Image", "imageType": "Wobbly"}]})",
        R"({"components": [{"type": "Text", "color": "#XYZ"}]})",
        R"({"components": [{"type": "Button", "targetGraphic": "Nowhere"}]})",
    };
    for (const char* json : cases)
    {
        // A new capture for each case starts its count at zero, so one case's line cannot be
        // counted for the next.
        EngineTest::LogCapture capture;
        auto objectTemplate = ObjectTemplate::FromText(json, "test/Bad");
        // Instantiating a broken template still returns an object, and this step must not log a
        // second line: the count below covers both parsing and instantiation.
        GameObject* object = objectTemplate->Instantiate();
        EXPECT_EQ(object->Components().size(), 1u) << json;
        EXPECT_EQ(capture.CountContaining("test/Bad"), 1u) << json;
    }
}

TEST_F(UIComponentsTest, AMissingSpriteIsBlankAndLoggedOnce)
{
    const char* json = R"({"components": [{"type": "Image", "sprite": "ui_icons/no_such_sprite"}]})";
    auto objectTemplate = ObjectTemplate::FromText(json, "test/Missing");
    GameObject* first = objectTemplate->Instantiate();
    objectTemplate->Instantiate();
    auto* image = first->GetComponent<Image>();
    ASSERT_TRUE(image->GetSprite());
    EXPECT_TRUE(image->GetSprite()->IsBlank());
    // Two objects were made from the template, yet the missing sprite is reported a single time.
    // The fixture's own capture is used because it spans the whole test.
    EXPECT_EQ(log.CountContaining("no_such_sprite"), 1u);
    Step();
    EXPECT_EQ(Renderer::FrameList().Size(), 0u);
}
} // namespace UiTest
