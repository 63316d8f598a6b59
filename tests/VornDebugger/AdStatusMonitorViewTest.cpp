// The monitor widget's touch handling: drags against taps, and the opaque stay after a touch on
// the stepped frame clock.
#include "VornDebugger/AdStatusMonitorView.h"

#include "Engine/Core/Time.h"
#include "Engine/Gui/GuiLayer.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/UI/EventSystem.h"
#include "VornDebugger/AdStatusInfo.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using Engine::Vector2;
using Vorn::AdStatusConsts;
using Vorn::AdStatusMonitorView;

// The monitor sits at (10, 100) and is active, with taps counting the calls of its click handler.
// The gestures press at (30, 120), which is 20 right of and 20 below that position, so a dragged
// panel must end at the pointer minus (20, 20).
class AdStatusMonitorViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is static and outlives a test, so it is reset on both sides; otherwise seconds
        // stepped in one test would be carried into the next.
        Engine::Time::Reset();
        monitor.SetActive(true);
        monitor.SetPosition({10, 100});
        monitor.OnClickHandler = [this] { ++taps; };
    }
    void TearDown() override { Engine::Time::Reset(); }

    // Runs one frame of the given length. The clock moves first, because Update has to see the new
    // time for the wait to run out in this step.
    void Step(double seconds)
    {
        Engine::Time::BeginFrame(static_cast<float>(seconds));
        monitor.Update();
    }

    // Press and release at one point with no frame between them, so no clock time passes during
    // the tap.
    void Tap()
    {
        monitor.OnPointerDown({30, 120});
        monitor.OnPointerUp({30, 120});
    }

    AdStatusMonitorView monitor;
    int taps = 0;
};

TEST_F(AdStatusMonitorViewTest, ADragAndReleaseMovesThePanelAndIsNoTap)
{
    // Read from the event system, so the cases stay on the two sides of the limit whatever its
    // value: one pixel less is still a tap, the exact threshold is already a drag.
    const float threshold = static_cast<float>(Engine::EventSystem::PixelDragThreshold());
    struct Case
    {
        const char* gesture;
        std::vector<Vector2> moves;
        int taps;
        Vector2 position;
    };
    // A drag moves the panel by the whole way from the press, the threshold stretch included: (60,
    // 150) minus (20, 20) gives (40, 130). The last case ends one pixel from where it began and
    // still counts as a drag, so a gesture that has once become a drag can't turn back into a tap.
    const Case cases[] = {
        {"still", {}, 1, {10, 100}},
        {"a wobble under the threshold", {{30 + threshold - 1, 120}}, 1, {10, 100}},
        {"a drag", {{30 + threshold, 120}, {60, 150}}, 0, {40, 130}},
        {"a drag that comes back", {{30, 120 + threshold * 2}, {30, 121}}, 0, {10, 101}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.gesture);
        // The cases share one monitor, so the count and the position are put back before the next
        // gesture.
        taps = 0;
        monitor.SetPosition({10, 100});
        monitor.OnPointerDown({30, 120});
        for (const Vector2& move : c.moves)
            monitor.OnPointerMove(move);
        monitor.OnPointerUp(c.moves.empty() ? Vector2{30, 120} : c.moves.back());
        EXPECT_EQ(taps, c.taps);
        EXPECT_FALSE(monitor.IsDragging());
        EXPECT_EQ(monitor.Position().x, c.position.x);
        EXPECT_EQ(monitor.Position().y, c.position.y);
        // Either way the touch leaves the panel opaque.
        EXPECT_EQ(monitor.Alpha(), 1.0f);
    }
}

TEST_F(AdStatusMonitorViewTest, ATouchKeepsThePanelOpaqueForFiveSecondsAndATapRestartsTheWait)
{
    EXPECT_EQ(monitor.Alpha(), AdStatusConsts::MonitorStartAlpha);
    Tap();
    EXPECT_EQ(monitor.Alpha(), 1.0f);
    // The first tap's wait has one second left here. The second tap starts a new five seconds, so
    // the step to eight seconds still finds the panel opaque.
    Step(4.0);
    Tap();
    Step(4.0);
    EXPECT_EQ(monitor.Alpha(), 1.0f) << "eight seconds after the first tap, four after the second";
    // Exactly five seconds after the second tap: the wait is over at the limit itself, not just
    // past it.
    Step(1.0);
    EXPECT_EQ(monitor.Alpha(), AdStatusConsts::MonitorStartAlpha);

    // While dragging the panel stays opaque; the wait starts at the release.
    monitor.OnPointerDown({30, 120});
    monitor.OnPointerMove({80, 120});
    // Twice the wait passes with the pointer still down, and none of it may count.
    Step(10.0);
    EXPECT_EQ(monitor.Alpha(), 1.0f);
    monitor.OnPointerUp({80, 120});
    // 4.9 and then 5.1 seconds after the release, one on each side of the limit.
    Step(4.9);
    EXPECT_EQ(monitor.Alpha(), 1.0f);
    Step(0.2);
    EXPECT_EQ(monitor.Alpha(), AdStatusConsts::MonitorStartAlpha);
}

TEST_F(AdStatusMonitorViewTest, HidingCutsAPressOffAndRaisesTheEnableHandlerOnChangesOnly)
{
    std::vector<bool> enabled;
    // Set after SetUp has already activated the monitor, so that first change isn't in the list.
    // The three calls below give two entries, as the second hide changes nothing.
    monitor.OnEnableHandler = [&](bool on) { enabled.push_back(on); };
    monitor.OnPointerDown({30, 120});
    monitor.SetActive(false);
    monitor.SetActive(false);
    monitor.SetActive(true);
    // The monitor is active again by now, but the press went with the hide, so this release has
    // nothing to complete.
    monitor.OnPointerUp({30, 120});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
}
} // namespace

namespace
{
// The painted panel takes the GUI's pointer: a tap where it is drawn, and a drag that moves it.
TEST(AdStatusMonitorGuiTest, TheGuiPointerTapsAndDragsThePaintedPanel)
{
    Engine::NullRenderBackend backend(540, 960);
    auto monitor = AdStatusMonitorView::Create();
    int taps = 0;
    monitor->OnClickHandler = [&] { ++taps; };
    monitor->OnUpdateInfo("BADS: <color=#88FF00>loaded</color>");
    monitor->SetPosition({10, 100});
    monitor->SetActive(true);
    // One call is one GUI frame: the pointer state goes in first, then a pass of a sixtieth of a
    // second handles it.
    auto pointer = [&](float x, float y, bool down)
    {
        Engine::GuiLayer::InjectPointer(x, y, down);
        Engine::GuiLayer::RenderPass(backend, 1.0f / 60);
    };
    // Two idle frames come before the press, because an immediate-mode GUI finds the window under
    // the pointer from a layout it has already made.
    pointer(30, 112, false);
    pointer(30, 112, false);
    pointer(30, 112, true);
    pointer(30, 112, false);
    EXPECT_EQ(taps, 1);

    // The pointer goes 50 pixels along both axes, from (30, 112) to (80, 162), which takes the
    // panel from (10, 100) to (60, 150). The release repeats the last point and adds no movement.
    pointer(30, 112, true);
    pointer(60, 142, true);
    pointer(80, 162, true);
    pointer(80, 162, false);
    EXPECT_EQ(taps, 1) << "a drag is no tap";
    EXPECT_EQ(monitor->Position().x, 60.0f);
    EXPECT_EQ(monitor->Position().y, 150.0f);

    // A press beside the panel is not its own.
    pointer(400, 800, true);
    pointer(400, 800, false);
    EXPECT_EQ(taps, 1);
    // The monitor goes while the GUI layer is still up; the shutdown comes last.
    monitor.reset();
    Engine::GuiLayer::Shutdown();
}
} // namespace
