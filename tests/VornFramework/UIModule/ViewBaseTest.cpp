/*
 * Drives one view directly, without the view manager, and checks how it opens, closes and reacts
 * to calls that overlap. MakeView builds a canvas and a view from the shared template, sets the
 * properties that choose the animations, and only then initialises the view. The tests call Show
 * and Close and move the clock on with Step. They read the outcome from the canvas group (alpha,
 * raycasts), from the panel used as animation root (scale, anchored position) and from the hook
 * names recorded in calls.
 */
#include "VornFramework/UIModule/ViewBase.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "VornFramework/UIModule/ViewFixture.h"

#include <cmath>

namespace ViewTest
{
// A view whose properties a test sets before it is initialised.
class ConfigurableView : public RecordingView
{
public:
    // The overrides below read these fields on each call, so values written after construction
    // take effect.
    EViewShow show = EViewShow::None;
    EViewClose close = EViewClose::None;
    // Returned by DontDestroy. The tests that pass false also check that a view shown again is not
    // pending destruction.
    bool keep = true;

    std::string ViewName() const override { return "configurable"; }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return show; }
    EViewClose ViewClose() const override { return close; }
    bool DontDestroy() const override { return keep; }
};
} // namespace ViewTest

namespace
{
using namespace ViewTest;
using Engine::Vector2;
using Engine::Vector3;

class ViewBaseTest : public ViewFixture
{
protected:
    // A view on a canvas, built from its template and initialised, outside the view manager.
    ConfigurableView* MakeView(EViewShow show, EViewClose close, bool keep = true)
    {
        // The template names its component by this string, so the type has to be registered before
        // the template is instantiated. A test that makes several views registers the same name
        // again each time.
        Engine::ComponentRegistry::Register<ConfigurableView>(
            "ViewTest.ConfigurableView",
            [](ConfigurableView& v, const nlohmann::json& j, const Engine::TemplateContext& c)
            { ViewBase::ReadFields(v, j, c); });
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto viewTemplate =
            Engine::ObjectTemplate::FromJson(ViewTemplate("ViewTest.ConfigurableView"), "test");
        ConfigurableView* view = viewTemplate->Instantiate(canvas)->GetComponent<ConfigurableView>();
        // Instantiate leaves the defaults (None, None, true), so the wanted values have to be in
        // place before InitView.
        view->show = show;
        view->close = close;
        view->keep = keep;
        view->InitView();
        return view;
    }

    // The template's PanelAnimRoot field names this child; scale and position are animated on it
    // and not on the view's own rect.
    static Engine::RectTransform* Panel(ViewBase* view) { return view->AnimRoot(); }
    static float Alpha(ViewBase* view) { return view->ViewCanvasGroup()->Alpha(); }
};

TEST_F(ViewBaseTest, AnimationRootIsThePanelAndInitRecordsItsPosition)
{
    ConfigurableView* view = MakeView(EViewShow::None, EViewClose::None);
    EXPECT_EQ(Panel(view)->GetGameObject()->Name(), "Panel");
    // The template places the panel at {0, 100}. This recorded value is the one that the end of a
    // close restores.
    EXPECT_EQ(view->InitAnchorPos(), (Vector2{0.0f, 100.0f}));
    // Loaded views stay hidden and untouchable until shown.
    EXPECT_FALSE(view->IsActived());
    EXPECT_EQ(Alpha(view), 0.0f);
    EXPECT_FALSE(view->ViewCanvasGroup()->BlocksRaycasts());
    // InitView runs the init hook once and neither the show nor the close hook.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"init"}));
}

struct AnimCase
{
    const char* name;
    EViewShow show;
    EViewClose close;
    // 0 means that the call itself reaches the end state, without a frame.
    int openFrames;  // of 0.1 s
    int closeFrames; // of 0.1 s
};

// Opens end when their end state is reached, closes when the view stops being shown.
TEST_F(ViewBaseTest, OpenAndCloseLastAsLongAsTheirAnimation)
{
    const AnimCase cases[] = {
        {"None", EViewShow::None, EViewClose::None, 0, 0},
        {"Fade", EViewShow::Fade, EViewClose::Fade, 3, 3},
        {"Scale", EViewShow::Scale, EViewClose::Scale, 6, 6},
        {"MoveFade", EViewShow::MoveFade, EViewClose::MoveFade, 3, 3},
    };
    for (const AnimCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ConfigurableView* view = MakeView(c.show, c.close);
        // All three values are tested together and compared exactly, so an animation has to land
        // on its final values and not merely near them.
        auto atEnd = [&]
        {
            return Alpha(view) == 1.0f && Panel(view)->LocalScale() == Vector3::One() &&
                   Panel(view)->AnchoredPosition() == view->InitAnchorPos();
        };
        view->Show(nullptr);
        EXPECT_TRUE(view->IsActived());
        if (c.openFrames > 0)
        {
            // The end state must not hold right after Show, nor one frame early. Fade, with 3
            // frames, is unfinished after 0 and 2 steps and done after the third.
            EXPECT_FALSE(atEnd());
            Step(c.openFrames - 1);
            EXPECT_FALSE(atEnd());
            Step();
        }
        // For None no frame has run by now, so Show alone must have reached the end state.
        EXPECT_TRUE(atEnd());
        EXPECT_TRUE(view->ViewCanvasGroup()->BlocksRaycasts());
        EXPECT_TRUE(view->ViewCanvasGroup()->Interactable());

        view->Close();
        if (c.closeFrames > 0)
        {
            Step(c.closeFrames - 1);
            // Until its last frame a closing view counts as active and closing at once; both flags
            // are down after the final Step.
            EXPECT_TRUE(view->IsActived());
            EXPECT_TRUE(view->IsClosing());
            Step();
        }
        EXPECT_FALSE(view->IsActived());
        EXPECT_FALSE(view->IsClosing());
        EXPECT_EQ(Alpha(view), 0.0f);
        EXPECT_FALSE(view->ViewCanvasGroup()->BlocksRaycasts());
        // The animation root is back where it was recorded.
        EXPECT_EQ(Panel(view)->LocalScale(), Vector3::One());
        EXPECT_EQ(Panel(view)->AnchoredPosition(), view->InitAnchorPos());
    }
}

TEST_F(ViewBaseTest, ScaleOpenPassesItsThreeShapes)
{
    ConfigurableView* view = MakeView(EViewShow::Scale, EViewClose::Scale);
    view->Show(nullptr);
    EXPECT_EQ(Panel(view)->LocalScale(), Vector3::Zero());
    // The sequence's ease warps the timeline; its key shapes still come in order.
    float widest = 0.0f;
    float tallest = 0.0f;
    for (int i = 0; i < 60; ++i)
    {
        // Fine frames are needed to catch the peaks. 60 steps of 0.01 s cover the same 0.6 s as
        // the six frames of the Scale case above, which would give only six samples.
        Step(1, 0.01f);
        widest = std::max(widest, Panel(view)->LocalScale().x);
        tallest = std::max(tallest, Panel(view)->LocalScale().y);
    }
    // A sample can fall beside the peak, so 1.08 to 1.12 is accepted.
    EXPECT_NEAR(widest, 1.1f, 0.02f);
    EXPECT_NEAR(tallest, 1.1f, 0.02f);
    EXPECT_EQ(Panel(view)->LocalScale(), Vector3::One());
}

TEST_F(ViewBaseTest, MoveFadeStartsAboveTheRecordedPositionEveryTime)
{
    ConfigurableView* view = MakeView(EViewShow::MoveFade, EViewClose::MoveFade);
    // The second round shows that the first leaves nothing behind that shifts the start: y is
    // again 400, which is 300 above the recorded 100.
    for (int round = 0; round < 2; ++round)
    {
        view->Show(nullptr);
        EXPECT_EQ(Panel(view)->AnchoredPosition(), (Vector2{0.0f, 400.0f}));
        EXPECT_EQ(Alpha(view), 0.0f);
        Step(3);
        EXPECT_EQ(Panel(view)->AnchoredPosition(), (Vector2{0.0f, 100.0f}));
        view->Close();
        Step(2);
        // Half way up when it closes, then put back.
        EXPECT_GT(Panel(view)->AnchoredPosition().y, 100.0f);
        // The third frame ends the close, so the next round opens a hidden view and does not
        // interrupt a close.
        Step();
    }
}

TEST_F(ViewBaseTest, ShowOnAShownViewAppliesTheDataWithoutANewAnimation)
{
    ConfigurableView* view = MakeView(EViewShow::Scale, EViewClose::None);
    view->Show(nullptr);
    // Three of the six frames of a Scale open leave the panel in the middle of its animation.
    Step(3);
    const Vector3 midway = Panel(view)->LocalScale();
    auto data = std::make_shared<VornFramework::UIModule::ViewData>();
    view->Show(data);
    // Compares the shared pointers, so the hook has to receive the very object passed to Show.
    EXPECT_EQ(view->lastData, data);
    // A restarted animation would have put the scale back to zero.
    EXPECT_EQ(Panel(view)->LocalScale(), midway);
    // Completes the six frames counted from the first Show; an animation restarted by the second
    // one would need six more.
    Step(3);
    EXPECT_EQ(Panel(view)->LocalScale(), Vector3::One());
    EXPECT_EQ(view->calls, (std::vector<std::string>{"init", "show", "show"}));
}

TEST_F(ViewBaseTest, CloseCallbackRunsOnceAndAHiddenCloseOnlyCallsOnClose)
{
    ConfigurableView* view = MakeView(EViewShow::None, EViewClose::Fade);
    int closed = 0;
    view->Close(); // hidden: OnClose only
    view->SetCloseCallBack([&] { ++closed; });
    view->Show(nullptr);
    view->Close();
    view->Close(); // still closing: no second animation
    Step(3);
    EXPECT_EQ(closed, 1);
    view->Close(); // hidden again
    Step(3);
    EXPECT_EQ(closed, 1);
    // Four Close calls leave four close entries although the callback ran once: the hook runs on
    // every call, the callback only when a shown view has finished closing.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"init", "close", "show", "close", "close", "close"}));
}

TEST_F(ViewBaseTest, ShowDuringTheCloseLeavesTheViewShown)
{
    for (EViewClose close : {EViewClose::Fade, EViewClose::Scale, EViewClose::MoveFade})
    {
        SCOPED_TRACE(static_cast<int>(close));
        ConfigurableView* view = MakeView(EViewShow::None, close, false);
        std::vector<std::string> order;
        view->SetCloseCallBack([&] { order.push_back("first closed"); });
        view->Show(nullptr);
        view->Close();
        // Two frames leave each of these closes unfinished: Fade and MoveFade take three, Scale
        // six.
        Step(2);
        // Replaces the callback while the first close is still running. The first showing must
        // still end with the callback it had when Close was called, and the new one must wait for
        // the next close.
        view->SetCloseCallBack([&] { order.push_back("second closed"); });
        view->Show(nullptr);
        // The first showing ended when the second began; the view is whole again.
        EXPECT_EQ(order, (std::vector<std::string>{"first closed"}));
        EXPECT_TRUE(view->IsActived());
        EXPECT_FALSE(view->IsClosing());
        // Ten frames outlast the longest close here, so anything left of the interrupted one would
        // have hidden the view by now.
        Step(10);
        EXPECT_TRUE(view->IsActived());
        EXPECT_EQ(Alpha(view), 1.0f);
        EXPECT_EQ(Panel(view)->LocalScale(), Vector3::One());
        EXPECT_EQ(Panel(view)->AnchoredPosition(), view->InitAnchorPos());
        EXPECT_FALSE(view->GetGameObject()->IsDestroyPending());
        view->Close();
        Step(10);
        EXPECT_EQ(order, (std::vector<std::string>{"first closed", "second closed"}));
    }
}

TEST_F(ViewBaseTest, AClosingViewTakesNoTouches)
{
    ConfigurableView* view = MakeView(EViewShow::None, EViewClose::Scale);
    Engine::GameObject* panel = Panel(view)->GetGameObject();
    int clicks = 0;
    panel->GetComponent<Engine::Button>()->OnClick().AddListener([&] { ++clicks; });
    view->Show(nullptr);
    // This tap proves that the button can be hit, so the unchanged count after Close is due to the
    // closing state and not to a tap that missed.
    Tap(panel);
    EXPECT_EQ(clicks, 1);
    view->Close();
    Tap(panel);
    EXPECT_EQ(clicks, 1);
    // Confirms that the second tap fell within the close animation and not after it.
    EXPECT_TRUE(view->IsClosing());
}

TEST_F(ViewBaseTest, ACloseCallbackThatShowsTheViewAgainKeepsIt)
{
    ConfigurableView* view = MakeView(EViewShow::None, EViewClose::None, false);
    // Show is called from inside the end of the close, on a view with keep false, so the closing
    // code must notice that the view is shown again after the callback returns.
    view->SetCloseCallBack([view] { view->Show(nullptr); });
    view->Show(nullptr);
    view->Close();
    // Gives a hide or destruction put off to the next frame the chance to happen before the
    // checks.
    Step();
    EXPECT_TRUE(view->IsActived());
    EXPECT_FALSE(view->GetGameObject()->IsDestroyPending());
}

TEST_F(ViewBaseTest, AThrowingHookIsLoggedAndTheShowGoesOn)
{
    class ThrowingView : public ConfigurableView
    {
    protected:
        // Replaces the recording hook. If the exception left Show, the test would fail before its
        // checks.
        void OnShow(ViewDataPtr) override { throw std::runtime_error("broken view"); }
    };
    // Built without a template, so ReadFields does not run and no PanelAnimRoot is read; the type
    // needs no registered name either.
    Engine::GameObject* object = Engine::GameObject::Create("Throwing");
    auto* view = object->AddComponent<ThrowingView>();
    view->InitView();
    view->Show(nullptr);
    EXPECT_TRUE(view->IsActived());
    EXPECT_EQ(log.CountContaining("broken view"), 1u);
}
} // namespace
