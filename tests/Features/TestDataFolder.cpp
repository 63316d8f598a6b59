/*
 * Registers a global environment before main runs; googletest owns and deletes it.
 */
#include "Vorn.Runtime/TestDataFolder.h"

namespace
{
const auto* gEnvironment = ::testing::AddGlobalTestEnvironment(new VornTest::TestDataFolder());
} // namespace
