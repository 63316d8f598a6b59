/*
 * Checks where the data folder lies: under XDG_DATA_HOME, under the home directory when that
 * variable is relative, or wherever an override points. The tests change the process environment
 * and a static override, so the fixture puts both back.
 */
#include "Engine/Storage/PersistentData.h"

#include "Support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

using Engine::PersistentData;
using EngineTest::TempDir;

namespace
{
// Restores the environment and the override a test changed.
class PersistentDataTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        _hadXdg = xdg != nullptr;
        // Copied, because a later setenv may invalidate the pointer from getenv.
        if (xdg)
            _xdg = xdg;
    }
    void TearDown() override
    {
        if (_hadXdg)
            setenv("XDG_DATA_HOME", _xdg.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        PersistentData::SetOverride({});
    }

    // Tells an unset variable from an empty one, which _xdg alone cannot.
    bool _hadXdg = false;
    std::string _xdg;
};

// The info starts zeroed, so if stat fails the result is 0 and a comparison with 0700 fails; 0777
// strips the file type bits.
mode_t ModeOf(const std::filesystem::path& dir)
{
    struct stat info
    {
    };
    stat(dir.c_str(), &info);
    return info.st_mode & 0777;
}
} // namespace

TEST_F(PersistentDataTest, FollowsXdgDataHomeAndCreatesAPrivateFolder)
{
    TempDir dir;
    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    auto path = PersistentData::Path();
    EXPECT_EQ(path, dir / "xdg" / "quorvelantix");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(ModeOf(path), 0700u);

    // A relative XDG_DATA_HOME is invalid and falls back to ~/.local/share.
    setenv("XDG_DATA_HOME", "relative/dir", 1);
    // Path creates the folder it returns, which here would lie in the user's real home.
    EXPECT_EQ(PersistentData::DefaultPath(),
              std::filesystem::path(std::getenv("HOME")) / ".local" / "share" / "quorvelantix");
}

TEST_F(PersistentDataTest, OverrideWinsUntilCleared)
{
    TempDir dir;
    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    PersistentData::SetOverride(dir / "run" / "data");
    // The override is used as given, with no application folder added.
    EXPECT_EQ(PersistentData::Combine("config/theme_config.json"),
              dir / "run" / "data" / "config/theme_config.json");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "run" / "data"));
    EXPECT_EQ(ModeOf(dir / "run" / "data"), 0700u);
    // While the override is set, the XDG folder is not even created.
    EXPECT_FALSE(std::filesystem::exists(dir / "xdg"));

    PersistentData::SetOverride({});
    EXPECT_EQ(PersistentData::Path(), dir / "xdg" / "quorvelantix");
}
