/*
 * Checks file and folder helpers on a real temporary directory, including what they log when they
 * fail. Results come back as a flag or an optional instead of an exception, and the captured log
 * supplies the reason for a failure. Every test has its own directory and its own log capture, so
 * files and error counts do not carry over.
 */
#include "Vorn.Runtime/Utils/FileUtil.h"

#include "Engine/Debug.h"
#include "Support/LogLines.h"
#include "Support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Vorn::FileUtil;

class SdkFileUtilTest : public ::testing::Test
{
protected:
    // Some tests provoke errors on purpose; they are read from the capture, so they need not
    // clutter the console.
    void SetUp() override { Engine::Debug::SetEchoToStderr(false); }
    std::vector<std::string> Errors() const { return VornTest::Texts(_log, Engine::ELogType::Error); }
    static std::string Read(const fs::path& p) { return EngineTest::ReadAll(p); }
    static void Put(const fs::path& p, const std::string& text) { EngineTest::WriteAll(p, text); }

    EngineTest::TempDir _dir;
    EngineTest::LogCapture _log;
};

TEST_F(SdkFileUtilTest, FailedWriteIsAnErrorTaggedFileUtil)
{
    // A regular file stands where a folder is needed, so the write fails whatever rights the user
    // has. Taking away permissions would not stop a privileged user.
    Put(_dir / "blocker", "x");
    EXPECT_FALSE(FileUtil::WriteFile(_dir / "blocker" / "cache.json", std::string_view("{}")));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0].rfind("[FileUtil]::write ", 0), 0u) << Errors()[0];
    EXPECT_FALSE(FileUtil::ReadFile(_dir / "blocker" / "cache.json").has_value());
}

// Files ending in .meta survive, and so does a folder that still holds one: "d" stays for
// a.json.meta. "d/sub" and "e" hold none and are removed completely.
TEST_F(SdkFileUtilTest, DeleteDirKeepsMetaFiles)
{
    Put(_dir / "d" / "a.json", "1");
    Put(_dir / "d" / "a.json.meta", "m");
    Put(_dir / "d" / "sub" / "b.json", "2");
    EXPECT_TRUE(FileUtil::DeleteDir(_dir / "d"));
    EXPECT_FALSE(fs::exists(_dir / "d" / "a.json"));
    EXPECT_TRUE(fs::exists(_dir / "d" / "a.json.meta"));
    EXPECT_FALSE(fs::exists(_dir / "d" / "sub"));
    Put(_dir / "e" / "c.json", "3");
    EXPECT_TRUE(FileUtil::DeleteDir(_dir / "e"));
    EXPECT_FALSE(fs::exists(_dir / "e"));
}

TEST_F(SdkFileUtilTest, CreateDirCleanAndNested)
{
    Put(_dir / "c" / "old.json", "x");
    // The second argument asks for a clean folder: the existing one is kept but its old content
    // goes. The nested call below omits it and creates the missing parents.
    EXPECT_TRUE(FileUtil::CreateDir(_dir / "c", true));
    EXPECT_TRUE(fs::is_empty(_dir / "c"));
    EXPECT_TRUE(FileUtil::CreateDir(_dir / "one" / "two" / "three"));
    EXPECT_TRUE(fs::is_directory(_dir / "one" / "two" / "three"));
    // Waiting on the result here makes sure the file is complete before the read begins; the two
    // calls are not ordered otherwise.
    ASSERT_TRUE(FileUtil::WriteFileAsync(_dir / "one" / "f.txt", std::string_view("abc")).get());
    auto read = FileUtil::ReadFileAsync(_dir / "one" / "f.txt").get();
    ASSERT_TRUE(read.bytes.has_value());
    EXPECT_FALSE(read.Failed());
    EXPECT_EQ(std::string(read.bytes->begin(), read.bytes->end()), "abc");
    EXPECT_TRUE(Errors().empty());
}
} // namespace
