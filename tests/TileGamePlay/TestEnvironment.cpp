#include "Engine/Storage/PersistentData.h"
#include "Vorn.Runtime/Log/Log.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace
{
// The board tests write nothing to the user's data folder: their own folder, no log file.
class BoardTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        _dir = std::filesystem::temp_directory_path() / ("board_test_data_" + std::to_string(::getpid()));
        Engine::PersistentData::SetOverride(_dir);
        Vorn::Log::SetLogFile(false);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

private:
    std::filesystem::path _dir;
};

const auto* gEnvironment = ::testing::AddGlobalTestEnvironment(new BoardTestEnvironment());
} // namespace
