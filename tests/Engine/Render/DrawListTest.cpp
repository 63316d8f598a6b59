/*
 * Checks that a draw list records only visible quads and tags each with the clip in force when it
 * was added. Clips work as a stack whose entries are cut by the ones around them.
 */
#include "Engine/Render/DrawList.h"

#include <gtest/gtest.h>

namespace
{
using namespace Engine;

TEST(DrawList, ClipsNestByIntersection)
{
    DrawList list;
    list.PushClip({0, 0, 100, 100});
    // This clip reaches from 50 to 150 across, but the outer one ends at 100, so 50 of its width
    // remains; its height of 30 fits.
    list.PushClip({50, 20, 100, 30});
    list.AddRect({60, 30, 10, 10}, 0xffffffff);
    EXPECT_TRUE(list.IsClippedAway({0, 0, 40, 10}));
    EXPECT_FALSE(list.IsClippedAway({90, 40, 20, 20}));
    list.PopClip();
    list.AddRect({0, 0, 10, 10}, 0xffffffff);
    list.PopClip();
    list.AddRect({0, 0, 10, 10}, 0xffffffff);

    ASSERT_EQ(list.Size(), 3u);
    // A command's clip number counts from 1, with 0 for no clip, hence the minus one.
    const SDL_Rect& inner = list.Clips()[list.Commands()[0].clip - 1];
    EXPECT_EQ(inner.x, 50);
    EXPECT_EQ(inner.y, 20);
    EXPECT_EQ(inner.w, 50);
    EXPECT_EQ(inner.h, 30);
    EXPECT_EQ(list.Commands()[1].clip, 1);
    EXPECT_EQ(list.Commands()[2].clip, 0);

    // Disjoint clips leave nothing to draw.
    list.PushClip({0, 0, 10, 10});
    list.PushClip({20, 20, 10, 10});
    EXPECT_TRUE(list.IsClippedAway({0, 0, 100, 100}));
}

TEST(DrawList, InvisibleQuadsAreNotAddedAndClearKeepsNothing)
{
    DrawList list;
    list.AddRect({0, 0, 10, 10}, 0xffffff00);
    list.AddRect({0, 0, 0, 10}, 0xffffffff);
    EXPECT_EQ(list.Size(), 0u);
    list.AddRect({0, 0, 10, 10}, 0xffffffff);
    // Deliberately not popped, so that Clear has to reset the current clip as well.
    list.PushClip({0, 0, 1, 1});
    list.Clear();
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_TRUE(list.Clips().empty());
    EXPECT_EQ(list.CurrentClip(), 0);
}
} // namespace
