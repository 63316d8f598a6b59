/*
 * Feeds pointer, key and SDL events into Input and checks which handlers the event system calls,
 * and in what order. Injected input takes effect on the next Step, while the SDL tests call
 * BeginFrame, HandleSdlEvent and Process by hand. Probes on the two images append to one shared
 * journal, so comparing it checks both the events and their sequence. Button tests count listener
 * calls or read the image's tint instead.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "UiFixture.h"

#include <SDL2/SDL_events.h>
#include <stdexcept>
#include <vector>

namespace UiTest
{
using namespace Engine;

// Writes every pointer event it gets as "<name>.<event>".
class Probe : public Behaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler
{
public:
    Probe(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    void OnPointerDown(PointerEventData&) override { _journal.push_back(_name + ".Down"); }
    void OnPointerUp(PointerEventData&) override { _journal.push_back(_name + ".Up"); }
    void OnPointerClick(PointerEventData&) override { _journal.push_back(_name + ".Click"); }
    void OnBeginDrag(PointerEventData&) override { _journal.push_back(_name + ".BeginDrag"); }
    // Besides the journal entry it keeps the movement, which a name alone can't show.
    void OnDrag(PointerEventData& data) override
    {
        _journal.push_back(_name + ".Drag");
        lastDelta = data.delta;
    }
    void OnEndDrag(PointerEventData&) override { _journal.push_back(_name + ".EndDrag"); }

    // Overwritten by each drag event, so it holds the last movement and not the total.
    Vector2 lastDelta;

private:
    // A reference, so several probes write into one ordered list; that list must outlive them.
    std::vector<std::string>& _journal;
    std::string _name;
};

class EventSystemTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        // On the 1080-wide screen Left spans x 240 to 440 and Right 640 to 840, both centred at y
        // 960. The SDL tests below aim at these places with plain numbers.
        left = MakeImage(canvas, "Left", -200, 0, 200, 200)->GetGameObject();
        right = MakeImage(canvas, "Right", 200, 0, 200, 200)->GetGameObject();
        left->AddComponent<Probe>(journal, "Left");
        right->AddComponent<Probe>(journal, "Right");
    }

    std::vector<std::string> journal;
    GameObject* canvas = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
};

TEST_F(EventSystemTest, TapPressesReleasesAndClicksTheObjectUnderIt)
{
    Tap(left);
    EXPECT_EQ(journal, (std::vector<std::string>{"Left.Down", "Left.Up", "Left.Click"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAbove)
{
    // Icon has no handler, so the press it receives has to travel up to Left.
    MakeImage(left, "Icon", 0, 0, 50, 50);
    Tap(left->Find("Icon"));
    EXPECT_EQ(journal, (std::vector<std::string>{"Left.Down", "Left.Up", "Left.Click"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereGivesNoClick)
{
    // Less than the drag threshold apart is still a tap; a release on another object is not.
    Input::InjectPointerDown(EventSystem::ScreenPointOf(left));
    Step();
    Input::InjectPointerUp(EventSystem::ScreenPointOf(left) + Vector2{5, 0});
    Step();
    Input::InjectPointerDown(EventSystem::ScreenPointOf(left));
    Step();
    // With the pressed object inactive, the release gives it neither Up nor Click, and Right gets
    // nothing since it was never pressed. The journal therefore ends on the second Down.
    left->SetActive(false);
    Input::InjectPointerUp(EventSystem::ScreenPointOf(right));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Left.Down", "Left.Up", "Left.Click", "Left.Down"}));
}

TEST_F(EventSystemTest, MovingPastTheThresholdBecomesADrag)
{
    // Under the threshold nothing drags.
    Vector2 from = EventSystem::ScreenPointOf(left);
    // Two moves of 3 pixels, 6 in total, stay within the threshold and the gesture ends as a tap.
    Input::InjectDrag(from, from + Vector2{6, 0}, 2);
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"Left.Down", "Left.Up", "Left.Click"}));
    journal.clear();
    // An object dragging itself still gets its click when released on itself.
    Input::InjectDrag(from, from + Vector2{60, 0}, 3);
    // Each of the three moves covers 20 pixels. The first already passes the threshold, so it
    // produces BeginDrag and a Drag together; EndDrag comes after the Up and Click.
    Step(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"Left.Down", "Left.BeginDrag", "Left.Drag", "Left.Drag",
                                                 "Left.Drag", "Left.Up", "Left.Click", "Left.EndDrag"}));
    EXPECT_NEAR(left->GetComponent<Probe>()->lastDelta.x, 20.0f, 1e-3f);
}

// Item handles presses but not drags, so the drag goes to its parent. Item gets its Up as soon as
// the drag begins, before the first Drag, and no Click at the end.
TEST_F(EventSystemTest, DragOwnedByAParentTakesThePressAwayFromTheChild)
{
    // The child is pressed and clicked; the parent scrolls.
    class PressAndClick : public Behaviour,
                          public IPointerDownHandler,
                          public IPointerClickHandler,
                          public IPointerUpHandler
    {
    public:
        explicit PressAndClick(std::vector<std::string>& journal) : _journal(journal) {}
        void OnPointerDown(PointerEventData&) override { _journal.push_back("Item.Down"); }
        void OnPointerClick(PointerEventData&) override { _journal.push_back("Item.Click"); }
        void OnPointerUp(PointerEventData&) override { _journal.push_back("Item.Up"); }

    private:
        std::vector<std::string>& _journal;
    };
    GameObject* item = MakeImage(left, "Item", 0, 0, 100, 100)->GetGameObject();
    // The fixture's probe on Left is switched off so that its entries don't mix with those of the
    // "List" probe added to the same object. A disabled handler must be passed over.
    left->GetComponent<Probe>()->SetEnabled(false);
    GameObject* list = left;
    list->AddComponent<Probe>(journal, "List");
    item->AddComponent<PressAndClick>(journal);
    Vector2 from = EventSystem::ScreenPointOf(item);
    Input::InjectDrag(from, from + Vector2{0, 40}, 2);
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"Item.Down", "List.BeginDrag", "Item.Up", "List.Drag",
                                                 "List.Drag", "List.EndDrag"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractable)
{
    auto* button = right->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    Tap(right);
    EXPECT_EQ(clicks, 1);

    // The group sits on the canvas, above the button, so its settings have to reach down to it.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(right);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());

    group->SetInteractable(true);
    // The group allows input again, so this time the button's own flag alone blocks the click.
    button->SetInteractable(false);
    Tap(right);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    // The button is interactable here, but the tap no longer finds it because the group lets rays
    // through.
    group->SetBlocksRaycasts(false);
    Tap(right);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonMayDestroyItsOwnWindowInsideItsClick)
{
    GameObject* window = MakeImage(canvas, "Window", 0, 600, 600, 400)->GetGameObject();
    GameObject* close = MakeImage(window, "Close", 0, 0, 100, 100)->GetGameObject();
    auto* button = close->AddComponent<Button>();
    // The listener and the later check go through a handle, which turns false once the window is
    // gone; a raw pointer could not tell.
    Handle<GameObject> windowHandle = window->GetHandle();
    int clicks = 0;
    button->OnClick().AddListener(
        [&]
        {
            ++clicks;
            GameObject::Destroy(windowHandle.Get());
        });
    // A second listener still runs after the first asked for the destroy.
    bool second = false;
    button->OnClick().AddListener([&] { second = true; });

    Tap(close);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(second);
    EXPECT_FALSE(windowHandle);
    // The window's centre was at y = 960 + 600 = 1560, counted upwards. Nothing may be hit there
    // any more.
    EXPECT_EQ(EventSystem::RaycastObject({540, 1560}), nullptr);
    // One more frame after the destroy shows that no stale press or hover state causes a logged
    // problem.
    Step();
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(EventSystemTest, ThrowingHandlersAreLoggedAndTheFrameGoesOn)
{
    auto* button = right->AddComponent<Button>();
    int after = 0;
    button->OnClick().AddListener([] { throw std::runtime_error("boom"); });
    // Added after the throwing listener, so it runs only if the exception is caught per listener
    // and not around the whole click.
    button->OnClick().AddListener([&] { ++after; });
    Tap(right);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log.CountContaining("boom"), 1u);
}

// One injected key lives for a fixed run of frames: unseen before the first Step, down and held in
// that frame, up in the second, and no longer held in the third. No separate release is injected.
TEST_F(EventSystemTest, EscapeIsTheBackKeyForOneFrame)
{
    Input::InjectKey(EKeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(EKeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(EKeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(EKeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(EKeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(EKeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKey(EKeyCode::Escape));
}

TEST_F(EventSystemTest, SdlEventsArriveInScreenSpace)
{
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    // The Android back key arrives as this SDL key and must read as Escape.
    back.key.keysym.sym = SDLK_AC_BACK;
    Input::BeginFrame();
    Input::HandleSdlEvent(back, 1920.0f);
    EXPECT_TRUE(Input::GetKeyDown(EKeyCode::Escape));

    // Window pixels of a half-size window, y down.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 170;
    press.button.y = 480;
    // The factor 2 turns window pixels into screen pixels: 170 x 2 = 340 and 480 x 2 = 960, which
    // is the centre of Left.
    Input::HandleSdlEvent(press, 1920.0f, 2.0f);
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents()[0].position, (Vector2{340, 960}));
    EventSystem::Process();
    EXPECT_EQ(journal, (std::vector<std::string>{"Left.Down"}));
}

TEST_F(EventSystemTest, DisablingTheEventSystemReleasesWithoutClicking)
{
    Input::InjectPointerDown(EventSystem::ScreenPointOf(left));
    Step();
    // Switched off between press and release, so Left still gets an Up to end its pressed state
    // but no Click.
    EventSystem::SetEnabled(false);
    Input::InjectPointerUp(EventSystem::ScreenPointOf(left));
    Step();
    // The setting is static and not tied to this test's objects, so it is turned back on here.
    EventSystem::SetEnabled(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Left.Down", "Left.Up"}));
}
} // namespace UiTest

namespace UiTest
{
TEST_F(EventSystemTest, TapsLeaveNoHoverButAMouseOverAButtonHighlightsIt)
{
    auto* button = right->AddComponent<Button>();
    auto* image = right->GetComponent<Image>();
    Step();
    Tap(right);
    // A tap ends with the pointer still over the button, yet the tint must return to normal, as a
    // finger doesn't hover.
    EXPECT_EQ(image->CanvasTint(), button->Colors().normalColor);

    // A real mouse moving over it, in window pixels of a full-size window.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // The centre of Right: 540 + 200 = 740. No scale factor is passed, so window and screen pixels
    // match.
    motion.motion.x = 740;
    motion.motion.y = 960;
    Input::BeginFrame();
    Input::HandleSdlEvent(motion, 1920.0f);
    EventSystem::Process();
    EXPECT_EQ(image->CanvasTint(), button->Colors().highlightedColor);
}
} // namespace UiTest
