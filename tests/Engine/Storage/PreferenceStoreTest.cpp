/*
 * Exercises a key-value store kept in an SQLite file, mostly by writing through one store and then
 * opening another on the same path to see what really reached the database. Each test works in its
 * own TempDir, so no file carries over between them. Sets are visible at once in the store that
 * made them, but reach other connections only through Flush, the release of the last deferral, or
 * the destructor. The later tests break that path on purpose, with a killed writer, damaged files
 * and a location that cannot be opened, and use LogCapture to count the problems reported.
 */
#include "Engine/Storage/PreferenceStore.h"

#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Engine::PreferenceStore;
using EngineTest::LogCapture;
using EngineTest::ReadAll;
using EngineTest::TempDir;

namespace
{
// Lists the databases that were moved aside, recognised by ".corrupt-" in the file name. SQLite's
// -wal and -shm companion files are skipped, so one moved database counts once even if its
// companions moved with it.
std::vector<std::filesystem::path> CorruptCopies(const std::filesystem::path& dir)
{
    std::vector<std::filesystem::path> out;
    for (auto& entry : std::filesystem::directory_iterator(dir))
    {
        auto name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            out.push_back(entry.path());
    }
    return out;
}
} // namespace

TEST(PreferenceStoreTest, TypedValuesAreSeenBeforeFlushAndSurviveReopen)
{
    TempDir dir;
    auto file = dir / "prefs.db";
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("coins", 350);
        store.SetFloat("volume", 0.25f);
        // The explicit length keeps the bytes after the embedded NUL: 12 characters of JSON, the
        // NUL and "tail" make 17. Without it the string would end at the NUL and the test would
        // not show that values are binary-clean.
        store.SetString("player", std::string("{\"level\":12}\0tail", 17));
        store.SetString("empty", "");
        // 4070908800 is above 2147483647, the largest 32-bit int, so a store that narrowed longs
        // would return a different number here.
        store.SetLong("stamp", 4070908800);

        // Unflushed sets are visible at once; a mismatched type reads as the default.
        EXPECT_EQ(store.GetInt("coins"), 350);
        EXPECT_EQ(store.GetInt("volume", -1), -1);
        EXPECT_EQ(store.GetString("coins", "none"), "none");
        EXPECT_FLOAT_EQ(store.GetFloat("coins", 2.5f), 2.5f);
        EXPECT_TRUE(store.HasKey("empty"));
        EXPECT_FALSE(store.HasKey("missing"));
        EXPECT_EQ(store.GetInt("missing", 7), 7);
        // A long reads only as a long; an int reads widened.
        EXPECT_EQ(store.GetInt("stamp", -1), -1);
        EXPECT_EQ(store.GetLong("coins"), 350);

        // A second connection sees only what was flushed.
        EXPECT_FALSE(PreferenceStore(file).HasKey("coins"));
        ASSERT_TRUE(store.Flush());
        EXPECT_TRUE(store.Flush()); // nothing pending is still success
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("coins"), 350);
    EXPECT_FLOAT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("player"), std::string("{\"level\":12}\0tail", 17));
    EXPECT_TRUE(reopened.HasKey("empty"));
    // The default "x" tells a stored empty string from a missing key, which would give the default
    // back.
    EXPECT_EQ(reopened.GetString("empty", "x"), "");
    EXPECT_EQ(reopened.GetLong("stamp"), 4070908800);
}

TEST(PreferenceStoreTest, OverwriteWithOtherTypeDeleteAndDeleteAllPersistAfterFlush)
{
    TempDir dir;
    auto file = dir / "prefs.db";
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Flush());

        // Key "a" changes from int to string. The reopened store must then answer GetInt with the
        // default, which shows that the old int was replaced and not kept beside the text.
        store.SetString("a", "now text");
        store.DeleteKey("b");
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Flush());
    }
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.GetString("a"), "now text");
        EXPECT_EQ(store.GetInt("a", -1), -1);
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetInt("c"), 3);

        // DeleteAll followed by a set in the same flush keeps only the new key.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("c"));
        store.SetInt("d", 4);
        ASSERT_TRUE(store.Flush());
    }
    // A third store checks the result from disk: "a" and "c" fell to DeleteAll, while "d", set
    // after it, survived the same flush.
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.GetInt("d"), 4);
}

TEST(PreferenceStoreTest, DestructorFlushesPendingChanges)
{
    TempDir dir;
    {
        // The inner scope ends without a call to Flush, so the value read afterwards can only have
        // been written by the destructor.
        PreferenceStore store(dir / "prefs.db");
        store.SetInt("_rushLevel", 3);
    }
    EXPECT_EQ(PreferenceStore(dir / "prefs.db").GetInt("_rushLevel"), 3);
}

// What is set under a deferral reaches the database in one transaction: a flush asked for from
// another thread meanwhile commits nothing, the last release commits everything.
TEST(PreferenceStoreTest, DeferredFlushesCommitOnlyAtTheLastRelease)
{
    TempDir dir;
    auto file = dir / "prefs.db";
    PreferenceStore store(file);
    {
        // Deferrals nest. While outer is held, neither Flush nor the release of inner may write,
        // so "granted" and "mark" arrive together or not at all.
        auto outer = store.DeferFlushes();
        store.SetInt("granted", 1);
        {
            auto inner = store.DeferFlushes();
            // Joining at once makes the other thread's flush finish before "mark" is set. Flush
            // returns true although the data stays pending, so under a deferral true does not mean
            // that the data is on disk.
            std::thread([&] { EXPECT_TRUE(store.Flush()); }).join();
            store.SetInt("mark", 1);
            EXPECT_TRUE(inner.Commit());
        }
        // A separate connection still finds nothing after inner was released, while the store
        // itself already answers for both keys.
        EXPECT_FALSE(PreferenceStore(file).HasKey("granted"));
        EXPECT_TRUE(store.HasKey("mark"));
        EXPECT_TRUE(outer.Commit());
        EXPECT_TRUE(outer.Commit()); // a released deferral changes nothing
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("granted"), 1);
    EXPECT_EQ(reopened.GetInt("mark"), 1);
    // Once the last deferral is gone, an ordinary Flush must commit again.
    store.SetInt("later", 2);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(file).GetInt("later"), 2);
}

// A writer killed at any point, or exiting without flushing, leaves the last flushed state: the
// counter is at least the last value the child reported as flushed, and the blob written in the
// same flush matches it (no half-applied transaction).
class KilledWriterTest : public testing::TestWithParam<bool>
{
};

// The child process counts upwards, flushes each value and only then reports it through a pipe.
// The parent drains the pipe, waits for the child to end and opens the same file. The parameter
// chooses the ending: true for SIGKILL at an arbitrary moment, false for an exit with an unflushed
// change.
TEST_P(KilledWriterTest, LastFlushedValueIsReadable)
{
    const bool sigkill = GetParam();
    TempDir dir;
    auto file = dir / "prefs.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    constexpr int kReportedBeforeStop = 40;

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        close(fds[0]);
        PreferenceStore store(file);
        for (int i = 1;; ++i)
        {
            store.SetInt("counter", i);
            // The blob can be recomputed from the counter, so a mismatch reveals a half-applied
            // flush. For i = 27 it is 1024 times 'b' (27 % 26 = 1) followed by "27".
            store.SetString("blob", std::string(1024, static_cast<char>('a' + i % 26)) + std::to_string(i));
            if (!store.Flush())
                _exit(2);
            // The number is sent only after Flush has succeeded, which makes every value the
            // parent reads a lower bound for what the database holds.
            if (write(fds[1], &i, sizeof i) != sizeof i)
                _exit(3);
            if (!sigkill && i == kReportedBeforeStop)
            {
                // Set but never flushed, then gone without destructors.
                store.SetInt("counter", -1);
                // _exit skips destructors, so the store's flush on destruction does not run. If
                // the pending -1 were saved anyway, the counter check in the parent would fail.
                _exit(0);
            }
        }
    }
    // The parent has to close its own copy of the write end. Otherwise read would not report end
    // of file after the child is gone, and the loop below would hang.
    close(fds[1]);
    int lastFlushed = 0;
    int value = 0;
    while (read(fds[0], &value, sizeof value) == sizeof value)
    {
        lastFlushed = value;
        // The child keeps running until the signal takes effect, and reports already in the pipe
        // are still read, so lastFlushed may end above 40.
        if (sigkill && lastFlushed == kReportedBeforeStop)
            kill(child, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!sigkill)
    {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ASSERT_GE(lastFlushed, kReportedBeforeStop);

    LogCapture log;
    PreferenceStore store(file);
    int counter = store.GetInt("counter");
    // The counter may be ahead of the last report, because the child can die after committing a
    // value but before writing it to the pipe.
    EXPECT_GE(counter, lastFlushed);
    EXPECT_EQ(store.GetString("blob"),
              std::string(1024, static_cast<char>('a' + counter % 26)) + std::to_string(counter));
    EXPECT_TRUE(log.Problems().empty());
}

INSTANTIATE_TEST_SUITE_P(KillOrExit, KilledWriterTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SigKill" : "ExitWithoutFlush"; });

// One way of ruining a database file. The name becomes the suffix of the test name and the text
// printed on failure; damage is run on the path before a store opens it.
struct CorruptCase
{
    const char* name;
    void (*damage)(const std::filesystem::path& file);
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const CorruptCase& c, std::ostream* os)
{
    *os << c.name;
}

void WriteGarbage(const std::filesystem::path& file)
{
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before a store opens it.
    std::ofstream(file, std::ios::binary) << "this is not a database, just some text that came from nowhere";
}

void ForeignSchema(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The result is a valid SQLite file whose prefs table has only a name column. It opens without
    // error, so the mismatch has to be noticed from the table and not from the file format.
    sqlite3_exec(db, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('x');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
}

// A real store whose table page is overwritten: the header still says "SQLite format 3".
void DamagedPages(const std::filesystem::path& file)
{
    {
        // 50 values of 200 bytes are 10,000 bytes, too much for the first 4096, so the junk
        // written below lands on data. The scope closes the store before the file is overwritten.
        PreferenceStore store(file);
        for (int i = 0; i < 50; ++i)
            store.SetString("key" + std::to_string(i), std::string(200, 'v'));
        store.Flush();
    }
    // Opening for both reading and writing keeps the existing contents; output mode alone would
    // truncate the file.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(4096);
    std::string junk(4096, '\xff');
    out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class CorruptDatabaseTest : public testing::TestWithParam<CorruptCase>
{
};

// Whatever the damage, opening must yield a working, persistent store, log exactly one problem and
// keep the damaged file byte for byte under another name.
TEST_P(CorruptDatabaseTest, IsMovedAsideKeptAndReplacedByAFreshOne)
{
    TempDir dir;
    auto file = dir / "prefs.db";
    GetParam().damage(file);
    // Read before the store opens the path, since afterwards a fresh database stands there.
    std::string damaged = ReadAll(file);

    // Capture starts after the damage step, because DamagedPages runs a store of its own whose log
    // lines must not count here.
    LogCapture log;
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("_enableMusic", 1);
        EXPECT_TRUE(store.Flush());
    }
    auto problems = log.Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("moved to"), std::string::npos) << problems[0];

    auto copies = CorruptCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps the binary contents of both files out of the failure
    // message.
    EXPECT_TRUE(ReadAll(copies[0]) == damaged) << "the moved copy differs from the damaged file";
    EXPECT_EQ(PreferenceStore(file).GetInt("_enableMusic"), 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, CorruptDatabaseTest,
                         testing::Values(CorruptCase{"Garbage", WriteGarbage},
                                         CorruptCase{"ForeignSchema", ForeignSchema},
                                         CorruptCase{"DamagedPages", DamagedPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceStoreTest, UnopenableLocationWorksInMemoryAndFlushReportsFailure)
{
    TempDir dir;
    std::ofstream(dir / "file") << "x";
    LogCapture log;
    // "file" is a regular file, so no database can be created beneath it. The store falls back to
    // memory: sets and gets work, while IsPersistent and Flush report that nothing is kept.
    PreferenceStore store(dir / "file" / "prefs.db");
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("coins", 5);
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_FALSE(store.Flush());
    // Opening and the failed flush together log a single problem.
    EXPECT_EQ(log.Problems().size(), 1u);
}
