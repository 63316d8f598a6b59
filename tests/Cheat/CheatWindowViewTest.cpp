// The cheat menu drawn from its templates: the floating open button, the Main window's bar and
// rows, and the widgets of each control, driven by taps and drags through the engine's input.
#include "Cheat/View/CheatWindowView.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatTask.h"
#include "Cheat/CheatWindowData.h"
#include "Cheat/View/CheatViewComponents.h"
#include "Cheat/View/SliderValueGetter.h"
#include "Cheat/View/UIDragObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiFixture.h"
#include "GameServices/VornSDKService.h"
#include "Support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace VornFramework;

namespace
{
constexpr const char* Main = CheatController::MainWindowName;

// Runs the menu on a stepped engine. The controller is shared between tests, so it is emptied both
// before and after a test.
class CheatWindowViewTest : public UiTest::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RegisterCheatComponents();
        VornSDKService::SetCheatFlag(true);
        CheatController::Instance().Reset();
        CheatWindowUIBase::ForgetSavedCategories();
    }
    // Undoes SetUp in reverse: the controller gives up its windows and rows while the UI fixture
    // beneath them is still up.
    void TearDown() override
    {
        CheatController::Instance().Reset();
        VornSDKService::SetCheatFlag(false);
        UiFixture::TearDown();
    }

    static CheatTask& Add(const std::string& category, const std::string& title)
    {
        return CheatController::Instance().AddMainTask(category, title);
    }
    // The open button, started (built on first use, as the menu's first call builds it).
    static Engine::GameObject* OpenButton()
    {
        // The step runs only when the root has just been built, to let its new objects start. If
        // building fails there is no step, and the result is null.
        if (CheatController::Instance().CheatRoot() == nullptr && CheatController::Instance().InitCheatRoot())
            Step();
        Engine::GameObject* root = CheatController::Instance().CheatRoot();
        return root != nullptr ? root->Find("CheatOpenButton") : nullptr;
    }
    // Gives null while Main is closed, which tests also use to check that the window is gone.
    static MainWindowView* MainView()
    {
        Engine::GameObject* panel = CheatController::Instance().GetOpenPanel(Main);
        return panel != nullptr ? panel->GetComponent<MainWindowView>() : nullptr;
    }
    // Opens Main with the open button and lets its view start.
    static MainWindowView* Open()
    {
        Tap(OpenButton());
        Step();
        return MainView();
    }
    static std::string TextOf(const Engine::GameObject* object, const char* path)
    {
        const Engine::GameObject* child = object != nullptr ? object->Find(path) : nullptr;
        const auto* text = child != nullptr ? child->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Control `index` of the shown row `row`.
    static Engine::GameObject* Control(MainWindowView* view, size_t row, int index)
    {
        // Children follow the order in which controls were appended. In a slider row, 0 is the
        // slider and 1 its apply button. A row index out of range throws from at().
        return view->Rows().at(row)->Find("CheatObjects")->GetChild(index);
    }
    static bool IsLight(MainWindowView* view, const std::string& category)
    {
        const auto* bg =
            view->CategoryButton(category)->GetGameObject()->Find("_bg")->GetComponent<Engine::Image>();
        // Comparing the green channel is enough here, as the light colour is the only one asked
        // about.
        return bg->GetColor().g == CheatWindowUIBase::COLOR_CATEGORY_LIGHT.g;
    }
};

TEST_F(CheatWindowViewTest, ATapOpensMainADragMovesTheButtonAndTapsCountAgainAMomentAfter)
{
    Add("A", "row").AppendLabel("a");
    Engine::GameObject* button = OpenButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(Open(), nullptr) << "a tap opens the Main window";
    // Main has to be closed before the drag, since the check after it takes an open panel as proof
    // that the drag was treated as a tap.
    CheatController::Instance().CloseWindow(Main);
    Step();

    const Engine::Vector2 start = Engine::EventSystem::ScreenPointOf(button);
    Engine::Input::InjectDrag(start, start + Engine::Vector2{-300.0f, -200.0f});
    // Gives the injected drag enough frames to play out before the new position is read.
    Step(8);
    const Engine::Vector2 moved = Engine::EventSystem::ScreenPointOf(button);
    EXPECT_NEAR(moved.x, start.x - 300.0f, 1.0f);
    EXPECT_NEAR(moved.y, start.y - 200.0f, 1.0f);
    EXPECT_EQ(CheatController::Instance().GetOpenPanel(Main), nullptr) << "a drag is no tap";

    // This tap falls within the pause that follows a drag and is swallowed. Six more steps at 60
    // frames a second add the 0.1 s after which the same tap opens the window.
    Tap(button);
    EXPECT_EQ(CheatController::Instance().GetOpenPanel(Main), nullptr) << "too soon after the drag";
    Step(6);
    Tap(button);
    EXPECT_NE(CheatController::Instance().GetOpenPanel(Main), nullptr) << "0.1 s after the release";
}

TEST_F(CheatWindowViewTest, AnIntegerSliderShowsAndAppliesItsValueTruncatedTowardZero)
{
    struct Case
    {
        float moved;
        const char* shown;
        int applied;
    };
    for (const Case& c : {Case{2.9f, "2", 2}, Case{-2.9f, "-2", -2}})
    {
        int applied = 0;
        Add("A", "slider")
            .AppendSlider(
                -5, 5, [] { return 0.0f; }, [&](int v) { applied = v; }, false);
        MainWindowView* view = Open();
        ASSERT_NE(view, nullptr);
        Engine::GameObject* slider = Control(view, 0, 0);
        // Refreshing repeatedly must not subscribe again. If it did, the listener count checked
        // below would grow with the loop and one move would be handled several times.
        auto* getter = slider->GetComponentInChildren<SliderValueGetter>();
        for (int i = 0; i < 3; ++i)
            getter->Refresh();
        Engine::Slider* widget = slider->Find("Slider")->GetComponent<Engine::Slider>();
        EXPECT_EQ(widget->OnValueChanged().ListenerCount(), 2) << "the getter's and the row's, once each";
        // Setting the widget's value notifies its listeners as a player's drag would. For 2.9 the
        // text becomes "2", and the tap on the apply button then passes 2 to the callback.
        widget->SetValue(c.moved);
        EXPECT_EQ(TextOf(slider, "Value"), c.shown);
        Tap(Control(view, 0, 1));
        EXPECT_EQ(applied, c.applied);
        // Both passes use the same category and title, so without the reset the second slider
        // would join the first row. It also drops the callback that refers to this pass's
        // `applied`, and closes Main so that the next tap can open it.
        CheatController::Instance().Reset();
        Step();
    }
}

TEST_F(CheatWindowViewTest, ATitleAddedTwiceDrawsOneRowWithBothControlsAndStripesEveryOther)
{
    Add("A", "row").AppendLabel("first");
    // A button with a null callback is still added and drawn, so the row has two children.
    Add("A", "row").AppendButton("second", nullptr);
    Add("A", "other").AppendLabel("third");
    MainWindowView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Rows().size(), 2u);
    EXPECT_EQ(TextOf(view->Rows()[0], "_title"), "row");
    EXPECT_EQ(view->Rows()[0]->Find("CheatObjects")->ChildCount(), 2);
    EXPECT_EQ(TextOf(Control(view, 0, 0), "_title"), "first");
    EXPECT_EQ(TextOf(Control(view, 0, 1), "_title"), "second");
    // The stripe is the row's own background object, on for row 0 and off for row 1.
    EXPECT_TRUE(view->Rows()[0]->Find("_bg")->ActiveSelf());
    EXPECT_FALSE(view->Rows()[1]->Find("_bg")->ActiveSelf());
}

TEST_F(CheatWindowViewTest, SwitchingAwayAndBackRedrawsTheRowsWithCurrentValues)
{
    int value = 1;
    Add("A", "a").AppendLabel([&] { return std::to_string(value); });
    // B has two rows and A has one, so the row count alone tells which category is drawn.
    Add("B", "b1").AppendLabel("b");
    Add("B", "b2").AppendLabel("b");
    MainWindowView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(Control(view, 0, 0), "_title"), "1");
    EXPECT_TRUE(IsLight(view, "A"));

    Tap(view->CategoryButton("B")->GetGameObject());
    EXPECT_EQ(view->Rows().size(), 2u);
    EXPECT_TRUE(IsLight(view, "B"));
    EXPECT_FALSE(IsLight(view, "A"));
    // Changed while A is off screen, so "2" can appear only if returning to A calls the getter
    // again. The label is looked up afresh because the rows have been redrawn.
    value = 2;
    Tap(view->CategoryButton("A")->GetGameObject());
    ASSERT_EQ(view->Rows().size(), 1u);
    EXPECT_EQ(TextOf(Control(view, 0, 0), "_title"), "2");
}

TEST_F(CheatWindowViewTest, TheCloseButtonClosesAndTheOpenButtonReopensOnTheLastCategory)
{
    Add("A", "a").AppendLabel("a");
    Add("B", "b").AppendLabel("b");
    MainWindowView* view = Open();
    ASSERT_NE(view, nullptr);
    Tap(view->CategoryButton("B")->GetGameObject());
    Tap(view->ButtonClose->GetGameObject());
    // The window's object goes away with the step, not at the tap itself. The old view pointer
    // must not be used after this, which is why it is assigned again below.
    Step();
    EXPECT_EQ(CheatController::Instance().GetOpenPanel(Main), nullptr);
    EXPECT_EQ(MainView(), nullptr) << "the window's object is gone";

    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(IsLight(view, "B"));
    EXPECT_EQ(TextOf(view->Rows().at(0), "_title"), "b");
}

TEST_F(CheatWindowViewTest, WidgetsShowTheirControlsAndPassThePlayersInputOn)
{
    // These start at values the widgets will not deliver, so a callback that did not run is
    // noticed: the tap turns the toggle on, and the list can only give 0 to 2.
    bool toggled = false;
    int chosen = -1;
    std::string applied;
    Add("A", "toggle")
        .AppendToggle(
            "on?", [] { return false; }, [&](bool on) { toggled = on; });
    Add("A", "list")
        .AppendDropDown(
            [] {
                return std::vector<std::string>{"x", "y", "z"};
            },
            [] { return std::string("y"); }, [&](int index) { chosen = index; });
    Add("A", "input")
        .AppendInput([] { return std::string("5"); }, [&](const std::string& text) { applied = text; }, true);
    MainWindowView* view = Open();
    ASSERT_NE(view, nullptr);

    Engine::GameObject* toggle = Control(view, 0, 0);
    EXPECT_EQ(TextOf(toggle, "_bg/_title"), "on?");
    Tap(toggle->Find("Box"));
    EXPECT_TRUE(toggled);

    auto* dropdown = Control(view, 1, 0)->GetComponent<Engine::Dropdown>();
    ASSERT_EQ(dropdown->Options().size(), 3u);
    // The current entry "y" stands at index 1 of x, y, z.
    EXPECT_EQ(dropdown->Value(), 1);
    // The first tap opens the list, and only then are there item objects to tap. The second tap
    // picks entry 2 and so reaches the callback, since the current one is 1.
    Tap(dropdown->GetGameObject());
    ASSERT_EQ(dropdown->ItemObjects().size(), 3u);
    Tap(dropdown->ItemObjects()[2]);
    EXPECT_EQ(chosen, 2);

    auto* field = Control(view, 2, 0)->GetComponent<Engine::InputField>();
    EXPECT_EQ(field->GetText(), "5");
    field->SetText("12");
    EXPECT_EQ(TextOf(Control(view, 2, 1), "_title"), "Apply&Close");
    // The callback runs during the tap, so "12" can be checked at once, while the closing is
    // checked after a further step.
    Tap(Control(view, 2, 1));
    EXPECT_EQ(applied, "12");
    Step();
    EXPECT_EQ(MainView(), nullptr) << "Apply&Close closed the window after its click";
}

// A row's button that empties its own category and fills it anew: the click finishes on the
// pressed row, then the window draws the new one.
TEST_F(CheatWindowViewTest, ARebuildAskedInsideAClickRedrawsOnceTheClickHasReturned)
{
    int generation = 0;
    // A std::function is needed because the lambda calls itself through this variable. It is
    // captured by reference and must therefore outlive the presses below.
    std::function<void()> fill = [&]
    {
        Add("A", "row " + std::to_string(generation))
            .AppendButton("again",
                          [&](CheatTask& task)
                          {
                              CheatWindowData* window = task.ParentWindowData;
                              // Taken before the counter rises, so it still names the pressed row
                              // when its title is checked at the end.
                              const std::string pressed = "row " + std::to_string(generation);
                              // Clearing comes before filling, so the new row is not cleared along
                              // with the old one. On the first press "row 0" leaves the category,
                              // the counter becomes 1, "row 1" is added and a redraw is requested.
                              window->ClearCategoryTask("A");
                              ++generation;
                              fill();
                              window->RefreshView();
                              EXPECT_EQ(task.Title(), pressed) << "the pressed row lives through its click";
                          });
    };
    fill();
    MainWindowView* view = Open();
    ASSERT_NE(view, nullptr);
    // The second press goes to the button drawn after the first, which shows that a rebuilt row
    // can rebuild its category too.
    for (int press = 1; press <= 2; ++press)
    {
        Tap(Control(view, 0, 0));
        ASSERT_EQ(view->Rows().size(), 1u);
        EXPECT_EQ(TextOf(view->Rows()[0], "_title"), "row " + std::to_string(press));
    }
}

TEST_F(CheatWindowViewTest, AMissingRootTemplateLeavesTheMenuClosedAndIsLookedForAgain)
{
    EngineTest::TempDir empty;
    const std::string assets = Engine::Application::AssetsPath();
    // An empty folder holds no template, so building the root fails without touching the real
    // assets.
    Engine::Application::SetAssetsPath(empty.Path().string());
    for (size_t call = 1; call <= 2; ++call)
    {
        CheatController::Instance().ShowMainWindow();
        EXPECT_EQ(CheatController::Instance().GetOpenPanel(Main), nullptr);
        // The total equals the number of calls: 1, then 2. A failure is therefore not remembered,
        // and the next call looks for the template again.
        EXPECT_EQ(log.CountContaining("\"CheatRoot\" is missing"), call) << "one line a call";
    }
    // The checks above use EXPECT and not ASSERT, so a failed one does not return early and leave
    // later tests with the empty folder.
    Engine::Application::SetAssetsPath(assets);
    CheatController::Instance().ShowMainWindow();
    EXPECT_NE(CheatController::Instance().GetOpenPanel(Main), nullptr);
    EXPECT_NE(CheatController::Instance().CheatRoot(), nullptr);
}
} // namespace
