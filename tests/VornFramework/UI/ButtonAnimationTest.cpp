/*
 * Checks two button widgets on objects built from JSON templates: one shrinks the button while it
 * is pressed, the other is a toggle that shows one of two children. Presses are injected as
 * pointer input and handled on the next frame, so they pass through the event system as real ones
 * would. Sounds are observed through the log, where each click leaves one error line.
 */
#include "VornFramework/UI/ButtonAnimation.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "VornFramework/UI/BtnToggle.h"
#include "VornFramework/UIModule/ViewFixture.h"

namespace
{
using Engine::Vector3;
using VornFramework::BtnToggle;
using VornFramework::ButtonAnimation;

// The sound manager has no clips in these tests, so each click sound shows as its error line.
constexpr const char* kClickSound = "找不到 button 名称的音效";

// Adds template building and separate press and release steps to the view fixture, so that a test
// can look at a button while it is held down.
class ButtonWidgetTest : public ViewTest::ViewFixture
{
protected:
    // The object is placed under a new canvas and stepped once, so its components have started
    // before a test touches them.
    Engine::GameObject* Build(const nlohmann::json& json)
    {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* object = Engine::ObjectTemplate::FromJson(json, "test")->Instantiate(canvas);
        Step(); // Start
        return object;
    }

    static void Press(Engine::GameObject* object)
    {
        // The pointer goes to the object's place on the screen. Injecting only queues the input;
        // the step delivers it and also uses up one frame of any animation it starts.
        Engine::Input::InjectPointerDown(Engine::EventSystem::ScreenPointOf(object));
        Step();
    }
    static void Release(Engine::GameObject* object)
    {
        Engine::Input::InjectPointerUp(Engine::EventSystem::ScreenPointOf(object));
        Step();
    }
};

// A scale of 2 makes sure that the animation works from the object's own scale; one that sprang
// back to 1 would fail.
const nlohmann::json kAnimatedButton = {
    {"name", "Play"},
    {"rect", {{"size", {300, 120}}, {"scale", 2}}},
    {"components", {{{"type", "Image"}}, {{"type", "Button"}}, {{"type", "ButtonAnimation"}}}},
};

TEST_F(ButtonWidgetTest, PressShrinksWithTheClickSoundAndReleaseSpringsBack)
{
    Engine::GameObject* object = Build(kAnimatedButton);
    Engine::Transform* transform = object->GetTransform();
    ASSERT_EQ(object->GetComponent<ButtonAnimation>()->scaleOriginal, (Vector3{2, 2, 1}));
    Press(object);
    // The sound comes with the press, before the shrinking is finished.
    EXPECT_EQ(log.CountContaining(kClickSound), 1u);
    Step(); // 0.15 s press, in the second frame
    EXPECT_EQ(transform->LocalScale(), Vector3(2, 2, 1) * ButtonAnimation::PressToScale);
    Release(object);
    // One frame into the release the button is still on its way back.
    EXPECT_NE(transform->LocalScale(), (Vector3{2, 2, 1}));
    Step(2); // 0.25 s release
    EXPECT_EQ(transform->LocalScale(), (Vector3{2, 2, 1}));
}

TEST_F(ButtonWidgetTest, ANonInteractableButtonDoesNotShrinkButStillSpringsBack)
{
    Engine::GameObject* object = Build(kAnimatedButton);
    // The button is pressed and shrunk while it still reacts, and only then disabled, so the
    // release has to restore the scale regardless.
    Press(object);
    Step();
    object->GetComponent<Engine::Button>()->SetInteractable(false);
    Release(object);
    Step(2);
    EXPECT_EQ(object->GetTransform()->LocalScale(), (Vector3{2, 2, 1}));
    // A press on the disabled button neither shrinks it nor adds a second click sound.
    Press(object);
    Step(2);
    EXPECT_EQ(object->GetTransform()->LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(log.CountContaining(kClickSound), 1u);
}

TEST_F(ButtonWidgetTest, AnimationSwitchedOffDoesNothing)
{
    // Works on a copy, because the template is shared between tests; entry 2 of the components is
    // the animation.
    nlohmann::json json = kAnimatedButton;
    json["components"][2]["ifPlayAnimation"] = false;
    Engine::GameObject* object = Build(json);
    Press(object);
    Step(2);
    EXPECT_EQ(object->GetTransform()->LocalScale(), (Vector3{2, 2, 1}));
    // The switch turns off the click sound together with the movement.
    EXPECT_EQ(log.CountContaining(kClickSound), 0u);
}

// The two names refer to the children at the bottom, of which the toggle shows one at a time.
const nlohmann::json kToggle = {
    {"name", "Music"},
    {"rect", {{"size", {200, 100}}}},
    {"components",
     {{{"type", "Image"}},
      {{"type", "Button"}},
      {{"type", "BtnToggle"}, {"_btnToggle", ""}, {"_transOn", "On"}, {"_transOff", "Off"}}}},
    {"children", {{{"name", "On"}}, {{"name", "Off"}}}},
};

TEST_F(ButtonWidgetTest, ToggleClicksFlipReportAndPlayTheSound)
{
    Engine::GameObject* object = Build(kToggle);
    auto* toggle = object->GetComponent<BtnToggle>();
    Engine::GameObject* on = object->Find("On");
    Engine::GameObject* off = object->Find("Off");
    // Before InitToggle the toggle counts as off and shows the Off child.
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());

    std::vector<bool> reports;
    // The initial state is shown but not reported, so setting up a screen does not look like a
    // click.
    toggle->InitToggle(true, [&](bool isOn) { reports.push_back(isOn); });
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    EXPECT_TRUE(reports.empty());

    Tap(object);
    EXPECT_FALSE(toggle->IsOn());
    // The callback gets the state after the flip: true becomes false, reported once.
    EXPECT_EQ(reports, (std::vector<bool>{false}));
    EXPECT_EQ(log.CountContaining(kClickSound), 1u);
    // Setting the state only shows it.
    toggle->SetIsOn(true);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(on->ActiveSelf());

    // Without a callback a click still flips and plays.
    toggle->InitToggle(false, {});
    Tap(object);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(log.CountContaining(kClickSound), 2u);
}

TEST_F(ButtonWidgetTest, AReferenceToAMissingChildBreaksTheTemplate)
{
    nlohmann::json json = kToggle;
    json["components"][2]["_transOn"] = "Nowhere";
    Engine::GameObject* object = Build(json);
    // The object itself is still built, only without the component; the name that could not be
    // found is in the log.
    EXPECT_EQ(object->GetComponent<BtnToggle>(), nullptr);
    EXPECT_GE(log.CountContaining("Nowhere"), 1u);
}
} // namespace
