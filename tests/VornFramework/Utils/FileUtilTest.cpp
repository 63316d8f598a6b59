/*
 * Runs the file and folder helpers against a real temporary folder, for results as well as for
 * failures. Put and Read prepare and inspect files without going through FileUtil, so most tests
 * exercise one helper at a time. Failures are expected as return values, and the log capture shows
 * which of them were also logged as exceptions. The last two tests interrupt and overlap writes
 * and require that one whole text remains.
 */
#include "VornFramework/Utils/FileUtil.h"

#include "Engine/Debug.h"
#include "Support/LogLines.h"
#include "Support/TempDir.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using VornFramework::FileUtil;

class GameFileUtilTest : public ::testing::Test
{
protected:
    // Several tests provoke logged exceptions on purpose; this keeps them off the test output,
    // while the capture still receives them.
    void SetUp() override { Engine::Debug::SetEchoToStderr(false); }
    std::vector<std::string> Exceptions() const { return VornTest::Texts(_log, Engine::ELogType::Exception); }
    static std::string Read(const fs::path& p) { return EngineTest::ReadAll(p); }
    static void Put(const fs::path& p, const std::string& text) { EngineTest::WriteAll(p, text); }

    EngineTest::TempDir _dir;
    EngineTest::LogCapture _log;
};

TEST_F(GameFileUtilTest, MissingFileReadsAsNothing)
{
    EXPECT_FALSE(FileUtil::ReadFile(_dir / "none.json").has_value());
    const auto missing = FileUtil::ReadFileAsync(_dir / "none.json").get();
    EXPECT_FALSE(missing.bytes.has_value());
    // A missing file gives no bytes but is no failure and logs nothing. Failed() is what tells it
    // apart from a file that exists and cannot be read.
    EXPECT_FALSE(missing.Failed());
    EXPECT_FALSE(FileUtil::Exists(_dir / "none.json"));
    EXPECT_TRUE(Exceptions().empty());
}

TEST_F(GameFileUtilTest, WriteCreatesParentsAndReadsBack)
{
    fs::path file = _dir / "a" / "b" / "c" / "data.json";
    ASSERT_TRUE(FileUtil::WriteFile(file, std::string_view("{\"x\":1}")));
    auto bytes = FileUtil::ReadFile(file);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "{\"x\":1}");
    EXPECT_TRUE(FileUtil::Exists(file));
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
    // Zero and 255 must survive as plain bytes, and the write replaces the text already in the
    // file.
    std::vector<uint8_t> raw{0, 1, 2, 255};
    ASSERT_TRUE(FileUtil::WriteFile(file, raw));
    EXPECT_EQ(*FileUtil::ReadFile(file), raw);
}

TEST_F(GameFileUtilTest, AsyncWriteOfShorterTextLeavesExactlyIt)
{
    fs::path file = _dir / "config.json";
    // The old text is the longer one, so a write that did not cut the file would leave its tail
    // after "short".
    Put(file, "a much longer text than the next one");
    ASSERT_TRUE(FileUtil::WriteFileAsync(file, std::string_view("short")).get());
    EXPECT_EQ(Read(file), "short");
    auto read = FileUtil::ReadFileAsync(file).get();
    ASSERT_TRUE(read.bytes.has_value());
    EXPECT_EQ(std::string(read.bytes->begin(), read.bytes->end()), "short");
}

TEST_F(GameFileUtilTest, AnUnreadableFileFailsTheAsyncReadWithItsReason)
{
    // A folder where the file should be can be opened but not read.
    fs::create_directories(_dir / "config.json");
    const auto read = FileUtil::ReadFileAsync(_dir / "config.json").get();
    EXPECT_FALSE(read.bytes.has_value());
    ASSERT_TRUE(read.Failed());
    // The error has to carry both the path and the system's reason.
    EXPECT_NE(read.error.find("config.json"), std::string::npos) << read.error;
    EXPECT_NE(read.error.find("Is a directory"), std::string::npos) << read.error;
    // Unlike a missing file, this one is logged, and only once.
    EXPECT_EQ(Exceptions().size(), 1u);
}

TEST_F(GameFileUtilTest, FailedWritesReportFailure)
{
    // A plain file where a folder should be: fails for root as well.
    Put(_dir / "blocker", "x");
    EXPECT_FALSE(FileUtil::WriteFile(_dir / "blocker" / "data.json", std::string_view("x")));
    EXPECT_FALSE(FileUtil::WriteFileAsync(_dir / "blocker" / "data.json", std::string_view("x")).get());
    // A folder where the file should be.
    fs::create_directories(_dir / "folder");
    EXPECT_FALSE(FileUtil::WriteFile(_dir / "folder", std::string_view("x")));
    // The failed write must not have replaced the folder.
    EXPECT_TRUE(fs::is_directory(_dir / "folder"));
    // One exception for each of the three failed writes, the asynchronous one included.
    ASSERT_EQ(Exceptions().size(), 3u);
    EXPECT_NE(Exceptions()[0].find("write"), std::string::npos);
    // CreateDir meets the same obstacle and reports it by returning false.
    EXPECT_FALSE(FileUtil::CreateDir(_dir / "blocker" / "sub"));
}

TEST_F(GameFileUtilTest, ReadOnlyFolderRefusesWrites)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    fs::create_directories(_dir / "ro");
    Put(_dir / "ro" / "old.json", "old");
    // Without write permission on the folder no file can be created, renamed or removed in it,
    // though existing ones can still be opened.
    fs::permissions(_dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    // old.json itself stays writable, so writing it in place would succeed. The refusal shows that
    // the write needs to change the folder, as putting a new file in the old one's place does.
    EXPECT_FALSE(FileUtil::WriteFile(_dir / "ro" / "old.json", std::string_view("new")));
    // Gives the permission back so that the folder's content can be removed later. The check above
    // is an EXPECT, so this line is reached even when it fails.
    fs::permissions(_dir / "ro", fs::perms::owner_all);
    EXPECT_EQ(Read(_dir / "ro" / "old.json"), "old");
}

TEST_F(GameFileUtilTest, FolderOperations)
{
    // Deleting what is not there counts as success, for folders here and for files at the end of
    // this test.
    EXPECT_TRUE(FileUtil::DeleteDir(_dir / "missing"));
    Put(_dir / "d" / "f.txt", "1");
    Put(_dir / "d" / "sub" / "g.txt", "2");
    // With true an existing folder is emptied: d remains, without f.txt and sub.
    ASSERT_TRUE(FileUtil::CreateDir(_dir / "d", true));
    EXPECT_TRUE(fs::is_directory(_dir / "d"));
    EXPECT_TRUE(fs::is_empty(_dir / "d"));
    ASSERT_TRUE(FileUtil::CreateDir(_dir / "x" / "y" / "z"));
    EXPECT_TRUE(fs::is_directory(_dir / "x" / "y" / "z"));
    Put(_dir / "x" / "f.meta", "m");
    ASSERT_TRUE(FileUtil::DeleteDir(_dir / "x"));
    EXPECT_FALSE(fs::exists(_dir / "x"));
    Put(_dir / "file", "1");
    EXPECT_TRUE(FileUtil::DeleteFile(_dir / "file"));
    EXPECT_TRUE(FileUtil::DeleteFile(_dir / "file"));
    EXPECT_FALSE(fs::exists(_dir / "file"));
}

TEST_F(GameFileUtilTest, CopyDirSkipsDotAndTildeFilesButNotFolders)
{
    fs::path from = _dir / "from";
    Put(from / "keep.txt", "k");
    Put(from / ".hidden", "h");
    Put(from / "~backup", "b");
    // The name filter applies to files at every level but not to folders: .git is copied with its
    // config, while .ignored inside it is left out.
    Put(from / ".git" / "config", "c");
    Put(from / ".git" / ".ignored", "i");
    Put(from / "sub" / "deep.txt", "d");
    fs::path to = _dir / "to";
    // The target already holds a longer keep.txt, so the copy has to overwrite it and leave
    // nothing of the old text.
    Put(to / "keep.txt", "old and longer");
    ASSERT_TRUE(FileUtil::CopyDir(from, to));
    EXPECT_EQ(Read(to / "keep.txt"), "k");
    EXPECT_FALSE(fs::exists(to / ".hidden"));
    EXPECT_FALSE(fs::exists(to / "~backup"));
    EXPECT_EQ(Read(to / ".git" / "config"), "c");
    EXPECT_FALSE(fs::exists(to / ".git" / ".ignored"));
    EXPECT_EQ(Read(to / "sub" / "deep.txt"), "d");
    // A missing source is a success that creates no target.
    EXPECT_TRUE(FileUtil::CopyDir(_dir / "nothing", _dir / "to2"));
    EXPECT_FALSE(fs::exists(_dir / "to2"));
}

// A writer killed in the middle of its writes leaves the old or the new content, never a mix.
TEST_F(GameFileUtilTest, KilledWriterNeverLeavesATornFile)
{
    const fs::path file = _dir / "record.json";
    // 4 << 20 is 4,194,304 bytes, which makes it likely that the kill lands inside a write.
    const size_t size = 4 << 20;
    const std::string oldText(size, 'A');
    const std::string newText(size, 'B');
    ASSERT_TRUE(FileUtil::WriteFile(file, std::string_view(oldText)));

    for (int round = 0; round < 3; ++round)
    {
        // Lets the parent wait until the child has completed its first write; otherwise the kill
        // could come before the child had written anything.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(ready[0]);
            // Loops until it is killed, so the child never returns into the test framework.
            for (int i = 0;; ++i)
            {
                // Tell the parent once a write is under way, then keep writing.
                if (i == 1)
                {
                    char c = 'x';
                    (void)!::write(ready[1], &c, 1);
                }
                // Even turns write the old text and odd ones the new, so the byte sent at i = 1
                // comes just before the first write of the new text.
                FileUtil::WriteFile(file, std::string_view(i % 2 ? newText : oldText));
            }
        }
        ::close(ready[1]);
        char c = 0;
        // The parent has closed its own write end, so if the child dies early this read returns 0
        // and the assertion fails instead of blocking forever.
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure that it is gone before the file is read.
        int status = 0;
        ::waitpid(child, &status, 0);

        std::string text = Read(file);
        ASSERT_EQ(text.size(), size) << "round " << round;
        // Comparing inside EXPECT_TRUE keeps the 4 MB strings out of a failure message.
        EXPECT_TRUE(text == oldText || text == newText) << "round " << round;
    }
}

TEST_F(GameFileUtilTest, OverlappingAsyncWritesLeaveOneWholeText)
{
    const fs::path file = _dir / "shared.json";
    std::vector<std::future<bool>> writes;
    std::vector<std::string> texts;
    // Each text has its own letter and length, from 100000 to 107000, so a mix of two or a
    // leftover tail matches none of them.
    for (int i = 0; i < 8; ++i)
        texts.push_back(std::string(100000 + i * 1000, static_cast<char>('a' + i)));
    // The views point into texts, which is complete before the first write starts and does not
    // change until all futures are read. Adding strings in between could move them.
    for (const auto& t : texts)
        writes.push_back(FileUtil::WriteFileAsync(file, std::string_view(t)));
    // A write overtaken by another still has to report success.
    for (auto& w : writes)
        EXPECT_TRUE(w.get());
    std::string text = Read(file);
    // The order in which the writes finish is open, so any one of the texts is accepted.
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end());
}
} // namespace
