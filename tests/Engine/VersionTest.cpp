/*
 * Pins the game's name constant to its exact, lower-case spelling.
 */
#include <gtest/gtest.h>

#include "Engine/Version.h"

TEST(Version, GameNameIsSet)
{
    EXPECT_STREQ(Engine::kGameName, "quorvelantix");
}
