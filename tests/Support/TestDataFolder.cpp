#include "Engine/Storage/PersistentData.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace
{
// Every test of a program writes under its own temporary data folder, never the user's (the
// programs named in tests/CMakeLists.txt link this).
class TestDataFolder : public ::testing::Environment
{
public:
    void SetUp() override
    {
        _dir = std::filesystem::temp_directory_path() / ("vorn_test_data_" + std::to_string(::getpid()));
        Engine::PersistentData::SetOverride(_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

private:
    std::filesystem::path _dir;
};

const auto* gEnvironment = ::testing::AddGlobalTestEnvironment(new TestDataFolder());
} // namespace
