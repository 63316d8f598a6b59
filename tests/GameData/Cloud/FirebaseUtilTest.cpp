/*
 * Exercises the cloud document helpers, the remote value getters and the fetch-success handlers
 * against a scripted store. A request waits in the store until RunPending or its worker thread
 * answers it, and the ordinary calls then queue their action for the main thread, where Frames
 * runs it. Tests therefore call RunPending before Frames, and some look in between to prove that
 * nothing ran early. The Async read skips the second step and runs its action on the answering
 * thread.
 */
#include "GameData/Cloud/FirebaseUtil.h"

#include "GameData/Cloud/FirebaseConst.h"
#include "GameData/GameStateFixture.h"
#include "GameData/Player/FireStore_PlayerData.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace
{
using namespace VornFramework;
using GameDataTest::GameStateFixture;

class FirebaseUtilTest : public GameStateFixture
{
protected:
    // Two optionals keep "nothing arrived yet" apart from a stamp of 0 or an empty error text.
    struct Outcome
    {
        std::optional<int64_t> stamp;
        std::optional<std::string> failure;
    };

    // The actions write to a local through references, so Frames has to deliver them before this
    // returns; a later delivery would write to a variable that no longer exists.
    Outcome ReadStamp()
    {
        Outcome outcome;
        FirebaseUtil::FireStore_GetConfigUpdateTime(
            FirebaseConst::FireStore_Collection_GameConfig, FirebaseConst::FireStore_Document_MainLevelConfig,
            FirebaseConst::FireStore_Field_UpdateAt, [&](int64_t stamp) { outcome.stamp = stamp; },
            [&](const std::string& error) { outcome.failure = error; });
        cloudStore->RunPending();
        // The store has answered by now, but neither action may have run before the main thread
        // gets its turn.
        EXPECT_FALSE(outcome.stamp || outcome.failure) << "completed before the main thread ran";
        Frames();
        return outcome;
    }

    // Takes any JSON value, so a test can store a number where text is expected.
    void PutStamp(nlohmann::json value)
    {
        cloudStore->PutDocument("game_config", "main_level_config", {{"update_at", std::move(value)}});
    }
};

// The stamp is UTC: midnight of 1 January 2025 UTC whatever the device's zone.
TEST_F(FirebaseUtilTest, UpdateStampIsReadAsUtc)
{
    PutStamp("20250101T000000");
    auto outcome = ReadStamp();
    // 20089 days of 86400 seconds separate the Unix epoch from that midnight.
    EXPECT_EQ(outcome.stamp, 1735689600);
    EXPECT_FALSE(outcome.failure);
}

TEST_F(FirebaseUtilTest, UpdateStampFailures)
{
    const std::string where = "firestore collection:game_config, document:main_level_config";
    struct Case
    {
        const char* name;
        std::function<void()> setUp;
        std::string failure;
    };
    // Bad values are quoted in the message as JSON: the text keeps its quotation marks and the
    // number has none. The offline case passes on the service's message without the collection and
    // document prefix.
    const Case cases[] = {
        {"no field",
         [&] {
             cloudStore->PutDocument("game_config", "main_level_config", {{"other", 1}});
         },
         where + "不包含update_at字段"},
        {"no document", [] {}, where + " no document exist"},
        {"not a stamp", [&] { PutStamp("2025-01-01"); },
         where + ", update_at is not a yyyyMMddTHHmmss time: \"2025-01-01\""},
        {"not text", [&] { PutStamp(20250101); },
         where + ", update_at is not a yyyyMMddTHHmmss time: 20250101"},
        {"offline", [&] { cloudStore->SetOffline(true); }, "The service is currently unavailable."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new store per case keeps documents and the offline switch from leaking into the next
        // one; "no document" depends on it. The setUp functions act on the fixture's current
        // store, so they run after the replacement.
        cloudStore = std::make_shared<Platform::ScriptedCloudDocumentStore>();
        Platform::CloudPlatform::SetDocumentStore(cloudStore);
        c.setUp();
        auto outcome = ReadStamp();
        EXPECT_FALSE(outcome.stamp);
        EXPECT_EQ(outcome.failure, c.failure);
    }
}

TEST_F(FirebaseUtilTest, DocumentReadsOnTheMainThreadAndOnTheWorker)
{
    cloudStore->PutDocument("game_config", "doc", {{"a", 1}});
    cloudStore->SetAnswerOnWorkerThread(true);
    const auto mainThread = std::this_thread::get_id();

    // These two are atomic because the worker writes them; mainValue below is plain, as its action
    // runs on this thread inside Frames.
    std::atomic<bool> asyncOnWorker = false;
    std::atomic<int> asyncValue = 0;
    FirebaseUtil::FireStore_GetDocumentDataAsync(
        "game_config", "doc",
        [&](const FirebaseUtil::FieldMap& fields)
        {
            asyncOnWorker = std::this_thread::get_id() != mainThread;
            asyncValue = fields["a"].get<int>();
        },
        nullptr);
    std::optional<int> mainValue;
    FirebaseUtil::FireStore_GetDocumentData(
        "game_config", "doc",
        [&](const FirebaseUtil::FieldMap& fields) { mainValue = fields["a"].get<int>(); }, nullptr);
    ASSERT_TRUE(cloudStore->WaitForWorker());
    EXPECT_TRUE(asyncOnWorker);
    EXPECT_EQ(asyncValue, 1);
    // The worker has answered both reads, yet this one's action is still waiting for the main
    // thread.
    EXPECT_FALSE(mainValue);
    Frames();
    EXPECT_EQ(mainValue, 1);
}

TEST_F(FirebaseUtilTest, ReadFailuresReachOnlyTheFailureAction)
{
    std::vector<std::string> failures;
    auto fail = [&](const std::string& error) { failures.push_back(error); };
    // The document can be read as raw fields, but its Coin is text, so converting it to
    // FireStore_PlayerData fails.
    cloudStore->PutDocument("game_config", "bad", {{"Coin", "many"}});
    FirebaseUtil::FireStore_GetDocumentData("game_config", "missing", nullptr, fail);
    FirebaseUtil::FireStore_GetDocumentData<FireStore_PlayerData>("game_config", "bad", nullptr, fail);
    cloudStore->RunPending();
    // Scripted after the first two reads were answered, so it hits the third. That read is untyped
    // and would otherwise succeed, which leaves the scripted error as its sole cause of failure.
    cloudStore->FailNext(Platform::ECloudErrorCode::DeadlineExceeded, "Deadline expired.");
    FirebaseUtil::FireStore_GetDocumentData("game_config", "bad", nullptr, fail);
    cloudStore->RunPending();
    Frames();
    EXPECT_EQ(failures, (std::vector<std::string>{"no document exist", "conver to is null",
                                                  "DEADLINE_EXCEEDED: Deadline expired."}));
    EXPECT_TRUE(LogContains("[FireStore]::DEADLINE_EXCEEDED: Deadline expired."));
}

TEST_F(FirebaseUtilTest, CollectionsLeaveOutDocumentsThatDoNotConvert)
{
    // Document b is stored before a, but the result expects a's coin first: records come in order
    // of document id. Document c holds a boolean Coin and is dropped without failing the rest.
    cloudStore->PutDocument("saves", "b", {{"Coin", 2}});
    cloudStore->PutDocument("saves", "a", {{"Coin", 1}});
    cloudStore->PutDocument("saves", "c", {{"Coin", true}});
    std::vector<int> coins;
    FirebaseUtil::FireStore_GetCollections<FireStore_PlayerData>(
        "saves",
        [&](const std::vector<FireStore_PlayerData>& records)
        {
            for (const auto& record : records)
                coins.push_back(record.Coin);
        },
        nullptr);
    cloudStore->RunPending();
    Frames();
    EXPECT_EQ(coins, (std::vector<int>{1, 2}));
}

TEST_F(FirebaseUtilTest, WriteActionsRunOnlyAfterASuccessfulWrite)
{
    int ran = 0;
    FireStore_PlayerData copy;
    copy.Coin = 7;
    // While offline the write fails and its action never runs, even after frames have passed.
    cloudStore->SetOffline(true);
    FirebaseUtil::FireStore_SetData("users", "u1", copy, FirebaseUtil::SetOptions::MergeAll, [&] { ++ran; });
    cloudStore->RunPending();
    Frames();
    EXPECT_EQ(ran, 0);

    cloudStore->SetOffline(false);
    FirebaseUtil::FireStore_SetData("users", "u1", copy, FirebaseUtil::SetOptions::MergeAll, [&] { ++ran; });
    cloudStore->RunPending();
    // The store has accepted the write, but the action still waits for the main thread.
    EXPECT_EQ(ran, 0);
    Frames();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ((*cloudStore->Document("users", "u1"))["Coin"], 7);

    // Neither call has an action to wait for, so RunPending is enough before looking at the store.
    FirebaseUtil::FireStore_UpdateData("users", "u1", "Coin", 8);
    FirebaseUtil::FireStore_SetDocument("events", copy);
    cloudStore->RunPending();
    EXPECT_EQ((*cloudStore->Document("users", "u1"))["Coin"], 8);
}

TEST_F(FirebaseUtilTest, RemoteConfigOfAKeyWithoutValueIsNone)
{
    // The typed getter can report that a value is missing; the plain getters return 0 or empty
    // text, which a caller cannot tell from a stored value of the same kind.
    EXPECT_FALSE(FirebaseUtil::GetRemoteConfig<FireStore_PlayerData>("no_such_key"));
    EXPECT_EQ(FirebaseUtil::GetRemoteIntValue("no_such_key"), 0);
    EXPECT_EQ(FirebaseUtil::GetRemoteStringValue("no_such_key"), "");
}

TEST_F(FirebaseUtilTest, HooksMayBeAddedFromAnyThreadAndAThrowingOneDoesNotStopTheOthers)
{
    std::atomic<int> calls = 0;
    // Four threads add 25 handlers each, so one round must count exactly 100. A registration lost
    // to a race would show up as a lower number.
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(
            [&]
            {
                for (int j = 0; j < 25; ++j)
                    FirebaseUtil::AddOnFetchRemoteSuccess([&] { ++calls; });
            });
    for (auto& thread : threads)
        thread.join();
    // Adding returns the id that removal needs. The exception must stay inside
    // InvokeFetchRemoteSuccess, or it would end the test here.
    int removed = FirebaseUtil::AddOnFetchRemoteSuccess([] { throw std::runtime_error("bad handler"); });
    // Handlers run on the calling thread before this returns, so the count can be read without
    // Frames.
    FirebaseUtil::InvokeFetchRemoteSuccess();
    EXPECT_EQ(calls, 100);
    FirebaseUtil::RemoveOnFetchRemoteSuccess(removed);
    FirebaseUtil::InvokeFetchRemoteSuccess();
    EXPECT_EQ(calls, 200);
}
} // namespace
