/*
 * Checks an item id range, the shared random generator, and pool and view names whose text differs
 * from the constant's name.
 */
#include "VornFramework/Define/GameDefine.h"

#include <gtest/gtest.h>

namespace
{
TEST(GameDefineTest, DiaHuntItemRange)
{
    struct Case
    {
        int32_t id;
        bool hunt;
    };
    // Both ends of the range belong to it: 90101 and 90106 are accepted, while their neighbours
    // 90100 and 90107 are not.
    const Case cases[] = {{90100, false}, {90101, true},  {90103, true},
                          {90106, true},  {90107, false}, {90001, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GameDefine::IsDiaHuntItemID(c.id), c.hunt) << c.id;
}

TEST(GameDefineTest, SharedGeneratorIsOne)
{
    // Comparing addresses shows that both calls return the same object, so its random sequence is
    // shared by its users.
    EXPECT_EQ(&GameDefine::GameRandom(), &GameDefine::GameRandom());
}

TEST(GameDefineTest, NamesThatDifferFromTheirConstants)
{
    EXPECT_EQ(GameDefine::PoolItem_ErrorLineNumber, "LineErrorNumber");
    EXPECT_EQ(GameDefine::Pool_Rocket, "RocketPool");
    EXPECT_EQ(GameDefine::View_IAPLoadingView, "Views/IAPLoadingView");
    EXPECT_EQ(GameDefine::View_Level, "Views/Level/LevelView");
}
} // namespace
