/*
 * Seeds the preference store with raw texts and old-style integer keys, resolves a record from
 * them, and compares three things: the record's fields, the text committed under the save key, and
 * the currency reports sent on the way. The store and the recorder are shared with the fixture, so
 * pending saves are waited for before a test replaces the stored data underneath them. Later tests
 * follow single changes from memory to the committed text, and the last one kills a forked process
 * in the middle of saving and loads what it left behind.
 */
#include "GameData/Player/PlayerDataVersionHandler.h"

#include "Engine/Storage/PersistentData.h"
#include "GameData/GameStateFixture.h"
#include "GameData/Player/PlayerDataV2.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using namespace VornFramework;
using GameDataTest::GameStateFixture;
using Strings = std::vector<std::string>;

class PlayerDataVersionHandlerTest : public GameStateFixture
{
protected:
    // Clearing the recorder first limits what it holds to this load, so reports from an earlier
    // case can't satisfy or spoil a comparison. Each call uses a new handler, so the result has to
    // come from the store.
    std::unique_ptr<PlayerData> Load()
    {
        recorder->Clear();
        return PlayerDataVersionHandler().Resolve();
    }
    // The order here must match the order of LoadCase::fields, since the two vectors are compared
    // position by position and a swap would show up only as odd numbers.
    static std::vector<int> Fields(const PlayerData& r)
    {
        return {r.Coin(),         r.FreeCoin(),
                r.IapCoin(),      r.Level(),
                r.BLevel(),       r.Star(),
                r.PropHint(),     r.PropShuffle(),
                r.PropRefill(),   r.StarRewardTimes(),
                r.CurrentLevel(), r.CurrentLevelPlayCount()};
    }
    // Keys that hold a backup of an unreadable record.
    static Strings BackupKeys(const std::string& text)
    {
        Strings keys;
        // A separate store opened on the same file is used for reading, so the backups are looked
        // for in the file and not in the memory of Prefs().
        Engine::PreferenceStore reader(Prefs().File());
        for (int n = 0; n < 3; ++n)
        {
            // Builds the names a backup can take within one clock second: the prefix plus the
            // start time in whole seconds for n = 0, then the same with "_2" for n = 1 and "_3"
            // for n = 2.
            std::string key = std::string(PlayerDataVersionHandler::BACKUP_KEY_PREFIX) +
                              std::to_string(AnalyticsTesting::StartMs / 1000) +
                              (n ? "_" + std::to_string(n + 1) : "");
            if (reader.GetString(key) == text)
                keys.push_back(key);
        }
        return keys;
    }
};

// fields: coin, freeCoin, iapCoin, level, bLevel, star, hint, shuffle, refill, starRewardTimes,
// curLevel, curLevelPlayCount.
struct LoadCase
{
    const char* name;
    std::function<void(Engine::PreferenceStore&)> store;
    std::vector<int> fields;
    // Whether the load itself wrote (and flushed) the record.
    bool savedAtLoad;
    // The four first-open reports of a new record.
    bool firstOpenReports;
};

TEST_F(PlayerDataVersionHandlerTest, LoadCases)
{
    // JSON cut off after a key, so it has no value and no closing brace. One case's lambda
    // captures it by reference, so it has to outlive the table.
    const std::string unreadable = R"({"coin":100,"level":)";
    const LoadCase cases[] = {
        {"empty store", [](auto&) {}, {100, 100, 0, 1, 1, 0, 2, 2, 2, 0, 0, 0}, false, true},
        {"empty text counts as absent",
         [](auto& s) { s.SetString(PlayerDataV2::SAVE_KEY, ""); },
         {100, 100, 0, 1, 1, 0, 2, 2, 2, 0, 0, 0},
         false,
         true},
        {"stored, level rule repairs bLevel",
         [](auto& s)
         { s.SetString(PlayerDataV2::SAVE_KEY, R"({"level":12,"bLevel":0,"coin":40,"propHint":1})"); },
         {40, 0, 0, 12, 11, 0, 1, 0, 0, 0, 0, 0},
         true,
         false},
        {"stored, bLevel at the 32-bit maximum follows level",
         [](auto& s) { s.SetString(PlayerDataV2::SAVE_KEY, R"({"level":5,"bLevel":2147483647})"); },
         {0, 0, 0, 5, 4, 0, 0, 0, 0, 0, 0, 0},
         true,
         false},
        {"stored, consistent, unknown keys ignored",
         [](auto& s) {
             // The odd spacing matters: this case expects no save, so the committed text must come
             // back exactly as typed, spaces and unknown key included.
             s.SetString(PlayerDataV2::SAVE_KEY, R"({ "level": 12, "bLevel": 11, "star": 7, "extra": [1] })");
         },
         {0, 0, 0, 12, 11, 7, 0, 0, 0, 0, 0, 0},
         false,
         false},
        {"legacy with coin repair",
         [](auto& s)
         {
             // The total is stored as 0 while its parts hold 300 and 50, so the expected coin is
             // 350. No bLevel is stored either, and level 2 gives bLevel 1.
             s.SetInt("_level", 2);
             s.SetInt("_freeCoin", 300);
             s.SetInt("_iapCoin", 50);
             s.SetInt("_coin", 0);
         },
         {350, 300, 50, 2, 1, 0, 0, 0, 0, 0, 1, 1},
         true,
         false},
        {"legacy payer only: level 0 becomes 1",
         [](auto& s) { s.SetInt("_isPayer", 1); },
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1},
         true,
         false},
        {"legacy consistent, not rewritten",
         [](auto& s)
         {
             // Level 7 with bLevel 6 already fits the rule bLevel = level - 1, so nothing needs
             // repair and the save key stays without a committed text.
             s.SetInt("_level", 7);
             s.SetInt("_bLevel", 6);
             s.SetInt("_coin", 9);
         },
         {9, 0, 0, 7, 6, 0, 0, 0, 0, 0, 1, 1},
         false,
         false},
        {"unreadable text: backed up, new record",
         [&](auto& s) { s.SetString(PlayerDataV2::SAVE_KEY, unreadable); },
         {100, 100, 0, 1, 1, 0, 2, 2, 2, 0, 0, 0},
         true,
         true},
        {"nested past the limit: backed up, new record",
         [](auto& s)
         {
             // The brackets are balanced, so the text is refused for its depth of 100000 arrays
             // and not for broken syntax.
             s.SetString(PlayerDataV2::SAVE_KEY,
                         "{\"level\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
         },
         {100, 100, 0, 1, 1, 0, 2, 2, 2, 0, 0, 0},
         true,
         true},
        {"wrong type: backed up, new record",
         [](auto& s) { s.SetString(PlayerDataV2::SAVE_KEY, R"({"coin":"lots","level":3})"); },
         {100, 100, 0, 1, 1, 0, 2, 2, 2, 0, 0, 0},
         true,
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A save still pending from the previous case could otherwise land after DeleteAll and be
        // taken for this case's data.
        PlayerDataVersionHandler::WaitForSaves();
        Prefs().DeleteAll();
        c.store(Prefs());
        // Flushed so that the text read next is the seeded one; an unflushed value would leave
        // nothing to compare with after the load.
        Prefs().Flush();
        std::string before = CommittedText(PlayerDataV2::SAVE_KEY);

        auto record = Load();
        ASSERT_TRUE(record);
        EXPECT_EQ(Fields(*record), c.fields);
        std::string after = CommittedText(PlayerDataV2::SAVE_KEY);
        // A saved record must equal the serialised form of the very record returned. Otherwise the
        // text must be unchanged, which also proves that a load without repairs doesn't reformat
        // it.
        if (c.savedAtLoad)
            EXPECT_EQ(after, PlayerDataV2::From(*record).ToJsonText());
        else
            EXPECT_EQ(after, before);
        Strings firstOpen = {"earn coin 100 bal 100 reward/first_open game_start",
                             "earn hint 2 bal 2 reward/first_open game_start",
                             "earn shuffle 2 bal 2 reward/first_open game_start",
                             "earn refill 2 bal 2 reward/first_open game_start"};
        // Loads that only repair or convert a record must report nothing, so they are compared
        // with an empty list instead of being skipped.
        EXPECT_EQ(CurrencyReports(), c.firstOpenReports ? firstOpen : Strings{});
    }
}

TEST_F(PlayerDataVersionHandlerTest, UnreadableTextIsKeptUnderABackupKeyAndLogged)
{
    const std::string broken = R"({"coin":950,"level":4)";
    Prefs().SetString(PlayerDataV2::SAVE_KEY, broken);
    Prefs().Flush();
    Load();
    EXPECT_EQ(BackupKeys(broken).size(), 1u);
    EXPECT_TRUE(LogContains("the stored record is unreadable"));

    // The same broken text again (restored by hand): a second backup, never over the first.
    PlayerDataVersionHandler::WaitForSaves();
    Prefs().SetString(PlayerDataV2::SAVE_KEY, broken);
    // The clock second in the key is the same as for the first backup, so the count can reach 2
    // only if this one gets a suffixed name.
    Load();
    EXPECT_EQ(BackupKeys(broken).size(), 2u);
}

TEST_F(PlayerDataVersionHandlerTest, LegacyKeysAreNeverDeleted)
{
    Prefs().SetInt("_level", 5);
    Prefs().SetInt("_coin", 30);
    auto record = Load();
    // The change goes to the new record only: coin becomes 31 there, while the old key must still
    // read 30.
    record->SetCoin(31);
    EXPECT_EQ(Prefs().GetInt("_coin"), 30);
    EXPECT_EQ(Prefs().GetInt("_level"), 5);
    EXPECT_TRUE(LogContains("[QV] --- PlayerData -> init:\n[Game] --- PlayerData: V0 ---\n\t Coin:30\n"));
}

// Every change writes the whole record; all but the star-chest count are flushed at once.
TEST_F(PlayerDataVersionHandlerTest, ChangesAreWrittenAndFlushedAsTheyHappen)
{
    auto record = Load();
    // Resolving a new record writes nothing; the save key appears with the first change.
    EXPECT_FALSE(Prefs().HasKey(PlayerDataV2::SAVE_KEY));

    record->SetStarRewardTimes(3);
    EXPECT_EQ(StoredRecord()["starRewardTimes"], 3);
    // The value is already visible in the store, yet the committed text is still empty, which is
    // what tells a write from a flush.
    EXPECT_EQ(CommittedText(PlayerDataV2::SAVE_KEY), "");

    record->SetCoin(140);
    auto committed = nlohmann::ordered_json::parse(CommittedText(PlayerDataV2::SAVE_KEY));
    EXPECT_EQ(committed["coin"], 140);
    // The coin change flushes the whole record, so the star count that was only written before
    // reaches the file with it.
    EXPECT_EQ(committed["starRewardTimes"], 3);
}

// A process killed while it saves record after record leaves the last flushed record readable.
TEST_F(PlayerDataVersionHandlerTest, KillDuringSavesLeavesALoadableRecord)
{
    auto folder = Engine::PersistentData::Path() / "kill";
    auto previous = Engine::PersistentData::Path();
    // fork copies only the calling thread, so saves are finished and the default store is closed
    // first. Parent and child then each open their own store in the new folder.
    PlayerDataVersionHandler::WaitForSaves();
    Engine::PreferenceStore::CloseDefault();
    Engine::PersistentData::SetOverride(folder);

    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Changes as fast as they come; every 50th waits until it is flushed and reports it.
        close(report[0]);
        auto record = PlayerDataVersionHandler().Resolve();
        for (int coin = 1; coin <= 1000000; ++coin)
        {
            record->SetCoin(coin);
            // The coin is sent only after WaitForSaves succeeds, so each number the parent reads
            // stands for a record already flushed. Reversing the two would let the parent expect a
            // coin that was never stored.
            if (coin % 50 == 0 && (!PlayerDataVersionHandler::WaitForSaves() ||
                                   write(report[1], &coin, sizeof coin) != sizeof coin))
                break;
        }
        // Leaves without returning into the test runner, which would otherwise carry on with the
        // remaining tests in the child as well.
        _exit(0);
    }
    // With the parent's copy of the write end open, read would never see the end of the pipe if
    // the child stopped early, and the loop would hang.
    close(report[1]);
    int durable = 0;
    // Reports come as 50, 100, 150 and so on, so the tenth one brings durable to 500 and ends the
    // loop.
    for (int coin = 0; durable < 500 && read(report[0], &coin, sizeof coin) == sizeof coin;)
        durable = coin;
    // SIGKILL can't be caught, so the child gets no chance to finish a save. Waiting for it
    // afterwards makes sure it is gone before its file is opened.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(report[0]);
    ASSERT_GE(durable, 500);

    auto record = Load();
    EXPECT_FALSE(LogContains("the stored record is unreadable"));
    // The child kept saving between the last report read and the kill, so the stored coin may be
    // higher than durable but not lower.
    EXPECT_GE(record->Coin(), durable);
    EXPECT_EQ(record->Level(), 1);

    // The store is closed while the folder override still applies; later users of the default
    // store then open it under the previous path.
    PlayerDataVersionHandler::WaitForSaves();
    Engine::PreferenceStore::CloseDefault();
    Engine::PersistentData::SetOverride(previous);
}
} // namespace
