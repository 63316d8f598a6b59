#include "Engine/Core/FramePacer.h"

#include <gtest/gtest.h>

namespace
{
using Engine::FramePacer;
using Ms = std::chrono::milliseconds;

TEST(FramePacerTest, PresentsFallOnACadenceAndALateStartRestartsIt)
{
    const FramePacer::Clock::time_point zero{};
    FramePacer pacer;
    pacer.Start(zero);
    struct Case
    {
        int frameStarts;
        int present;
    };
    // 10 ms frames: a frame starting early or a little late still aims at the cadence; one that
    // starts after its slot has passed is shown at once, and the cadence goes on from there.
    const Case cases[] = {{4, 10}, {13, 20}, {21, 30}, {45, 45}, {47, 55}, {56, 65}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.frameStarts);
        EXPECT_EQ(pacer.Next(zero + Ms(c.frameStarts), Ms(10)), zero + Ms(c.present));
    }
}
} // namespace
