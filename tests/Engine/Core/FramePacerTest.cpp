#include "Engine/Core/FramePacer.h"

#include <gtest/gtest.h>

namespace
{
using Engine::FramePacer;
using Ms = std::chrono::milliseconds;

TEST(FramePacerTest, SlotsFallOnACadenceAndAnOverrunRestartsIt)
{
    const FramePacer::Clock::time_point zero{};
    FramePacer pacer;
    pacer.Start(zero);
    struct Case
    {
        int frameEnds;
        int nextSlot;
    };
    // 10 ms frames: a frame ending early or a little late still aims the next at the cadence;
    // one that overruns the next slot has the next shown at once, and the cadence goes on from
    // there.
    const Case cases[] = {{4, 10}, {13, 20}, {21, 30}, {45, 45}, {47, 55}, {56, 65}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.frameEnds);
        EXPECT_EQ(pacer.Next(zero + Ms(c.frameEnds), Ms(10)), zero + Ms(c.nextSlot));
    }
}

TEST(FramePacerTest, AFrameStartsAsLongBeforeItsSlotAsRecentFramesTookToDraw)
{
    FramePacer pacer;
    const auto margin = FramePacer::kWakeMargin;
    EXPECT_EQ(pacer.StartLead(Ms(16)), margin) << "nothing drawn yet";
    for (int drawn : {3, 5, 4})
        pacer.AddDrawTime(Ms(drawn));
    EXPECT_EQ(pacer.StartLead(Ms(16)), Ms(5) + margin) << "the longest recent one";
    pacer.AddDrawTime(Ms(40));
    EXPECT_EQ(pacer.StartLead(Ms(16)), Ms(16)) << "never more than the period";
    for (size_t i = 0; i < FramePacer::kRecentFrames; ++i)
        pacer.AddDrawTime(Ms(2));
    EXPECT_EQ(pacer.StartLead(Ms(16)), Ms(2) + margin) << "a spike is forgotten";
}
} // namespace
