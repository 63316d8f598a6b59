// The SDK's document-store helpers over the store double: writes, reads on the main thread and
// on the store's worker, typed records and collections, and what each failure hands back.
#include "Platform/CloudStore/CloudPlatform.h"
#include "Platform/CloudStore/ScriptedCloudDocumentStore.h"
#include "Vorn.Runtime/ServiceFixture.h"

#include <atomic>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{
using nlohmann::json;
using Vorn::FirebaseUtil;

// The record type of the typed reads. Both fields are needed for a conversion: the macro below
// reads them with at(), which throws on a missing key, and a value of the wrong type throws as
// well. Extra keys in a document are ignored.
struct Score
{
    int Level = 0;
    std::string Name;
};
// Must stand in the same namespace as Score, because the json library finds the generated
// functions through the argument type.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Score, Level, Name)

class FirebaseUtilFireStoreTest : public VornTest::ServiceFixture
{
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        store = std::make_shared<Platform::ScriptedCloudDocumentStore>();
        Platform::CloudPlatform::SetDocumentStore(store);
    }
    void TearDown() override
    {
        // Drops the store from the platform's static state before the base fixture shuts down, so
        // the next test does not inherit it.
        Platform::CloudPlatform::Reset();
        ServiceFixture::TearDown();
    }

    // The store answers, then the main thread runs what was posted to it.
    void Answer()
    {
        // The order matters: ticking first would find nothing posted, and the callbacks would wait
        // for a later tick.
        store->RunPending();
        Engine::Application::Tick(0.0f);
    }

    std::shared_ptr<Platform::ScriptedCloudDocumentStore> store;
};

TEST_F(FirebaseUtilFireStoreTest, WritesGoToTheStore)
{
    // The signed-in user decides which documents under "users" may be written: u1 is this player's
    // own, u2 is not.
    Platform::CloudAuthSession::SetSignedInUser(Platform::CloudUser{"u1", false});
    FirebaseUtil::FireStore_SetData("scores", "a", Score{3, "ann"}, FirebaseUtil::SetOptions::Overwrite);
    // MergeAll keeps the fields already there. After this write document "a" holds Level 3, Name
    // "ann" and Best 9, and the update further down changes Level alone to 4.
    FirebaseUtil::FireStore_SetData("scores", "a", json{{"Best", 9}}, FirebaseUtil::SetOptions::MergeAll);
    FirebaseUtil::FireStore_SetData("users", "u1", json{{"Coin", 1}}, FirebaseUtil::SetOptions::Overwrite);
    // The writes are settled before the updates, which need an existing document.
    Answer();
    FirebaseUtil::FireStore_UpdateData("scores", "a", json{{"Level", 4}});
    FirebaseUtil::FireStore_UpdateData("users", "u1", "Coin", 2);
    // An update does not create a document, so "none" must still be absent at the end.
    FirebaseUtil::FireStore_UpdateData("scores", "none", "Level", 1);
    // No document id is given here, so the record has to be found again by reading the whole
    // collection.
    FirebaseUtil::FireStore_SetDocument("scores", Score{1, "new"});
    // Another player's document is refused by the store's rules, quietly for the caller.
    FirebaseUtil::FireStore_SetData("users", "u2", json{{"Coin", 5}}, FirebaseUtil::SetOptions::Overwrite);
    Answer();

    EXPECT_EQ(store->Document("scores", "a"), (json{{"Level", 4}, {"Name", "ann"}, {"Best", 9}}));
    EXPECT_EQ(store->Document("users", "u1"), (json{{"Coin", 2}}));
    EXPECT_FALSE(store->Document("scores", "none"));
    EXPECT_FALSE(store->Document("users", "u2"));
    int added = 0;
    // Document "a" now has the extra field Best and still converts to a Score, so both records are
    // listed, but one name matches. The callback writes to a local variable, which is still alive
    // because Answer runs before the scope ends.
    FirebaseUtil::FireStore_GetCollections<Score>(
        "scores",
        [&](const std::vector<Score>& scores)
        {
            for (const Score& score : scores)
                added += score.Name == "new";
        },
        nullptr);
    Answer();
    EXPECT_EQ(added, 1);
}

TEST_F(FirebaseUtilFireStoreTest, ReadsHandBackTheDocumentOrWhyNot)
{
    store->PutDocument("scores", "a", {{"Level", 3}, {"Name", "ann"}});
    // Level is text and Name is missing, so this document can be read as a map but not as a Score.
    store->PutDocument("scores", "odd", {{"Level", "three"}});
    // One read: typed picks the record overload or the map overload, storeFails makes the store
    // refuse it, and logged tells whether an error line is expected.
    struct Case
    {
        const char* name;
        const char* document;
        bool typed;
        std::optional<Platform::ECloudErrorCode> storeFails;
        std::string expected; // the level read, or the failure text
        bool logged;
    };
    // A missing document is an ordinary answer and is not logged, whereas a failed conversion and
    // a failing store are. A store failure reaches the caller as the code's name, a colon and the
    // store's message.
    const Case cases[] = {
        {"a map", "a", false, std::nullopt, "3", false},
        {"a record", "a", true, std::nullopt, "3", false},
        {"a missing document", "none", false, std::nullopt, "no document exist", false},
        {"a missing record", "none", true, std::nullopt, "no document exist", false},
        {"a document that is no record", "odd", true, std::nullopt, "document is not the record asked for",
         true},
        {"the store failing", "a", true, Platform::ECloudErrorCode::Unavailable,
         "UNAVAILABLE: The service is currently unavailable.", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Earlier rows leave their lines in the log, so the row is judged by whether the count
        // grows.
        const size_t errorsBefore = log.CountContaining("[Firebase]");
        if (c.storeFails)
            store->FailNext(*c.storeFails, "The service is currently unavailable.");
        // Stays empty until a callback runs, which separates "not answered yet" from an answer.
        std::optional<std::string> outcome;
        auto fail = [&](const std::string& error) { outcome = error; };
        if (c.typed)
            FirebaseUtil::FireStore_GetDocumentData<Score>(
                "scores", c.document, [&](const Score& score) { outcome = std::to_string(score.Level); },
                fail);
        else
            FirebaseUtil::FireStore_GetDocumentData(
                "scores", c.document,
                [&](const FirebaseUtil::FieldMap& fields) { outcome = fields["Level"].dump(); }, fail);
        // The two halves of Answer are run apart here, to show that the store's reply alone does
        // not call back: the result has to wait for the main thread's tick.
        store->RunPending();
        EXPECT_FALSE(outcome) << "answered before the main thread ran";
        Engine::Application::Tick(0.0f);
        EXPECT_EQ(outcome, c.expected);
        EXPECT_EQ(log.CountContaining("[Firebase]") > errorsBefore, c.logged);
    }
}

TEST_F(FirebaseUtilFireStoreTest, AsyncReadsAnswerOnTheStoresWorker)
{
    store->PutDocument("scores", "a", {{"Level", 3}, {"Name", "ann"}});
    store->PutDocument("scores", "b", {{"Level", 5}, {"Name", "bob"}});
    store->PutDocument("scores", "odd", {{"Name", 7}});
    // From here on the store answers on its own thread, and no tick follows: the Async variants
    // must deliver without the main thread's help.
    store->SetAnswerOnWorkerThread(true);
    const auto mainThread = std::this_thread::get_id();
    // Written on the worker and read here, hence atomic. The names vector is a plain one and may
    // be read after WaitForWorker.
    std::atomic<int> onWorker = 0;
    std::atomic<int> mapLevel = 0;
    std::atomic<int> recordLevel = 0;
    std::vector<std::string> names;
    // Adds one if the caller is not the main thread. With one call in each of the three callbacks,
    // 3 means that all of them ran on the worker.
    auto worker = [&] { onWorker += std::this_thread::get_id() != mainThread; };
    FirebaseUtil::FireStore_GetDocumentDataAsync(
        "scores", "a",
        [&](const FirebaseUtil::FieldMap& fields)
        {
            worker();
            mapLevel = fields["Level"].get<int>();
        },
        nullptr);
    FirebaseUtil::FireStore_GetDocumentDataAsync<Score>(
        "scores", "b",
        [&](const Score& score)
        {
            worker();
            recordLevel = score.Level;
        },
        nullptr);
    FirebaseUtil::FireStore_GetCollectionsAsync<Score>(
        "scores",
        [&](const std::vector<Score>& scores)
        {
            worker();
            for (const Score& score : scores)
                names.push_back(score.Name);
        },
        nullptr);
    // Has to come before the checks and before the captured locals go out of scope, since the
    // callbacks hold references to them.
    ASSERT_TRUE(store->WaitForWorker());
    EXPECT_EQ(onWorker, 3);
    EXPECT_EQ(mapLevel, 3);
    EXPECT_EQ(recordLevel, 5);
    // In the store's order, the document that is no record left out and logged.
    EXPECT_EQ(names, (std::vector<std::string>{"ann", "bob"}));
    EXPECT_TRUE(log.Contains("document odd does not convert"));
}

TEST_F(FirebaseUtilFireStoreTest, AFailedCollectionReadReachesOnlyTheFailure)
{
    // The collection is not empty, so a missing list can be put down to the failure and not to a
    // lack of documents.
    store->PutDocument("scores", "a", {{"Level", 3}, {"Name", "ann"}});
    store->FailNext(Platform::ECloudErrorCode::PermissionDenied, "Missing or insufficient permissions.");
    bool listed = false;
    std::optional<std::string> failure;
    FirebaseUtil::FireStore_GetCollections<Score>(
        "scores", [&](const std::vector<Score>&) { listed = true; },
        [&](const std::string& error) { failure = error; });
    Answer();
    // Success and failure exclude each other: a failed read must not also report an empty list.
    EXPECT_FALSE(listed);
    EXPECT_EQ(failure, "PERMISSION_DENIED: Missing or insufficient permissions.");
}
} // namespace
