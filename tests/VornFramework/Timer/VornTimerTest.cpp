/*
 * Checks a repeating timer that is driven by frames and reports through three callbacks: a tick
 * with the milliseconds counted so far, a repeat at the end of each round and a completion after
 * the last round. The fixture's timers write these into one list, so a single comparison covers
 * both content and order. Other tests cover stopping, throwing, destroying and losing the host in
 * the middle of a run.
 */
#include "VornFramework/Timer/VornTimer.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Support/LogLines.h"
#include "Vorn.Runtime/FrameFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Vorn::VornTimer;

class VornTimerTest : public VornTest::FrameFixture
{
protected:
    // The constructor takes the completion callback before the repeat callback, although repeat is
    // heard first. The callbacks capture the fixture, so a timer must not run on after it.
    std::unique_ptr<VornTimer> Make(int32_t duration, int32_t repeats)
    {
        return std::make_unique<VornTimer>(
            duration, repeats, [this](int32_t ms) { _events.push_back(std::to_string(ms)); },
            [this] { _events.push_back("complete"); }, [this] { _events.push_back("repeat"); });
    }

    std::vector<std::string> _events;
};

TEST_F(VornTimerTest, TicksRepeatsAndCompletes)
{
    auto timer = Make(300, 2);
    timer->Start();
    EXPECT_TRUE(timer->IsRunning());
    // Start itself reports nothing when there is time to wait; the first tick needs a frame.
    EXPECT_TRUE(_events.empty());
    Frames(10);
    // A 300 ms round has three ticks. The last round also ends with "repeat" before "complete",
    // and the frames left over add nothing.
    EXPECT_EQ(_events, (std::vector<std::string>{"100", "200", "300", "repeat", "100", "200", "300", "repeat",
                                                 "complete"}));
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(VornTimerTest, TicksAreNominal)
{
    // A 250 ms duration ticks at 100, 200, 300; one long frame still gives one tick.
    auto timer = Make(250, 1);
    timer->Start();
    // The tick value is a count of 100 ms steps and not the measured time, so a frame of a whole
    // second still reports 100.
    Frames(1, 1.0f);
    EXPECT_EQ(_events, (std::vector<std::string>{"100"}));
    Frames(3);
    // At 200 the 250 ms are not yet reached, so one more tick follows and the round ends at 300.
    EXPECT_EQ(_events, (std::vector<std::string>{"100", "200", "300", "repeat", "complete"}));
}

TEST_F(VornTimerTest, ZeroRepeatsOrZeroDurationFinishInsideStart)
{
    // With no rounds to run, only the completion is reported, without a tick or a repeat.
    auto none = Make(300, 0);
    none->Start();
    EXPECT_EQ(_events, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(none->IsRunning());
    _events.clear();
    // Rounds of no length have no ticks, so three repeats and the completion come straight from
    // Start.
    auto instant = Make(0, 3);
    instant->Start();
    EXPECT_EQ(_events, (std::vector<std::string>{"repeat", "repeat", "repeat", "complete"}));
    EXPECT_FALSE(instant->IsRunning());
}

TEST_F(VornTimerTest, StopEndsWithoutCallbacksAndStartWhileRunningIsIgnored)
{
    auto timer = Make(300, 1);
    timer->Start();
    Frames(1);
    timer->Start(); // ignored: no restart from zero
    Frames(1);
    // Had the second Start restarted the count, the list would read 100, 100.
    EXPECT_EQ(_events, (std::vector<std::string>{"100", "200"}));
    timer->Stop();
    Frames(5);
    EXPECT_EQ(_events, (std::vector<std::string>{"100", "200"}));
    EXPECT_FALSE(timer->IsRunning());
    // A stopped timer starts again from zero.
    timer->Start();
    Frames(1);
    EXPECT_EQ(_events.back(), "100");
}

TEST_F(VornTimerTest, ThrowingCallbackEndsTheTimerCleanly)
{
    int ticks = 0;
    VornTimer timer(300, 1,
                    [&](int32_t)
                    {
                        if (++ticks == 2)
                            throw std::runtime_error("tick failed");
                    });
    EngineTest::LogCapture log;
    timer.Start();
    Frames(5);
    const std::vector<std::string> exceptions = VornTest::Texts(log, Engine::ELogType::Exception);
    // Five frames passed but the third tick never came: the throw ended the run.
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer.IsRunning());
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("tick failed"), std::string::npos);
    // Not stuck: it starts again.
    timer.Start();
    EXPECT_TRUE(timer.IsRunning());
}

TEST_F(VornTimerTest, StopInsideACallbackAndDestroyWhileRunning)
{
    // The callback needs the timer that is being constructed with it, so it goes through a pointer
    // set before the first frame.
    VornTimer* self = nullptr;
    int ticks = 0;
    VornTimer timer(500, 1,
                    [&](int32_t)
                    {
                        ++ticks;
                        // The loop has to notice the stop as soon as the callback returns; a 500
                        // ms timer would otherwise tick five times.
                        self->Stop();
                    });
    self = &timer;
    timer.Start();
    Frames(5);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.IsRunning());

    auto dying = Make(300, 1);
    dying->Start();
    Frames(1);
    dying.reset();
    Frames(5); // its loop must not run on
    EXPECT_EQ(_events, (std::vector<std::string>{"100"}));
}

TEST_F(VornTimerTest, TimerWhoseHostWasResetCanStartAgain)
{
    auto timer = Make(300, 1);
    timer->Start();
    Frames(1);
    // The reset takes away what the loop was running on. Start is ignored while a timer runs, so
    // one that still believed itself running here could never be started again.
    Engine::Application::Reset();
    timer->Start();
    EXPECT_TRUE(timer->IsRunning());
    Frames(3);
    EXPECT_EQ(_events.back(), "complete");
    EXPECT_FALSE(timer->IsRunning());
}
} // namespace
