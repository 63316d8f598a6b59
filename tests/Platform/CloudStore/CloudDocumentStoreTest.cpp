/*
 * Runs one set of expectations about documents, access rules and error texts against two
 * implementations of ICloudDocumentStore, then tests what each has on its own. The fixture signs
 * in user u1 and builds the store through the factory in its StoreKind; the inherited call helpers
 * reach it through Store(). The signed-in user is static state of CloudAuthSession, so a test that
 * sets it also clears it. In the shared tests answers arrive on another thread and are waited for,
 * while the last test runs queued requests by hand.
 */
#include "Platform/CloudStore/CloudAuthSession.h"
#include "Platform/CloudStore/LocalCloudDocumentStore.h"
#include "Platform/CloudStore/ScriptedCloudDocumentStore.h"
#include "Support/CloudStoreCalls.h"
#include "Support/TempDir.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace
{
using namespace Platform;
using nlohmann::json;

using CloudStoreTesting::Await;

// One row of the parameterised suite. The name becomes the test name suffix, so it has to be
// unique and made of letters, digits or underscores.
struct StoreKind
{
    const char* name;
    std::function<std::shared_ptr<ICloudDocumentStore>(const std::filesystem::path&)> make;
};

// The same rules and semantics from the local store and the test double.
class CloudDocumentStoreTest : public ::testing::TestWithParam<StoreKind>,
                               protected CloudStoreTesting::CloudStoreCalls
{
protected:
    void SetUp() override
    {
        // Requests to users/u1 are refused without a signed-in u1, so the user is set before the
        // store can get its first call.
        CloudAuthSession::SetSignedInUser(CloudUser{"u1", true});
        store = GetParam().make(dir / "cloud.db");
    }
    void TearDown() override
    {
        // The store is dropped here, while the temporary directory that holds its file is still a
        // living member.
        store.reset();
        CloudAuthSession::SetSignedInUser(std::nullopt);
    }

    ICloudDocumentStore& Store() override { return *store; }

    EngineTest::TempDir dir;
    std::shared_ptr<ICloudDocumentStore> store;
};

TEST_P(CloudDocumentStoreTest, WritesMergesAndUpdates)
{
    ASSERT_TRUE(Set("game_config", "doc", {{"a", 1}, {"nested", {{"x", 1}, {"y", 2}}}}).IsSuccess());
    // Merging goes into nested objects: a and nested.x stay, b is added, and nested.y turns from 2
    // into 3.
    ASSERT_TRUE(
        Set("game_config", "doc", {{"b", 2}, {"nested", {{"y", 3}}}}, ESetOption::MergeAll).IsSuccess());
    auto [result, document] = Get("game_config", "doc");
    ASSERT_TRUE(result.IsSuccess());
    ASSERT_TRUE(document.Exists);
    EXPECT_EQ(document.Fields, (json{{"a", 1}, {"b", 2}, {"nested", {{"x", 1}, {"y", 3}}}}));

    // Without a merge option Set replaces the whole document, so a, b and nested are gone and c is
    // left.
    ASSERT_TRUE(Set("game_config", "doc", {{"c", 3}}).IsSuccess());
    EXPECT_EQ(Get("game_config", "doc").second.Fields, (json{{"c", 3}}));

    // Update adds to an existing document but does not create one: c stays beside d, and an
    // unknown id gives NotFound.
    ASSERT_TRUE(Update("game_config", "doc", {{"d", 4}}).IsSuccess());
    EXPECT_EQ(Get("game_config", "doc").second.Fields, (json{{"c", 3}, {"d", 4}}));
    auto missing = Update("game_config", "nothing", {{"d", 4}});
    EXPECT_EQ(missing.Code, ECloudErrorCode::NotFound);
    EXPECT_EQ(missing.FullText(), "NOT_FOUND: No document to update: game_config/nothing");

    // Reading an absent document succeeds, so a caller has to look at Exists as well as at the
    // result.
    auto [absentResult, absent] = Get("game_config", "nothing");
    EXPECT_TRUE(absentResult.IsSuccess());
    EXPECT_FALSE(absent.Exists);
}

TEST_P(CloudDocumentStoreTest, AddGeneratesIdsAndCollectionsListById)
{
    std::string id = Add("events", {{"n", 1}});
    EXPECT_EQ(id.size(), 20u);
    // Written second but listed first, because the order is by id. In ASCII '-' sorts below
    // letters and digits, so this id stays in front even of an alphanumeric one that starts with
    // 0.
    ASSERT_TRUE(Set("events", "0-first", {{"n", 0}}).IsSuccess());

    auto [result, documents] = List("events");
    ASSERT_TRUE(result.IsSuccess());
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0].Id, "0-first");
    EXPECT_EQ(documents[1].Id, id);
    EXPECT_TRUE(List("empty").second.empty());
}

// Like the service's security rules: a player's document is that player's alone.
TEST_P(CloudDocumentStoreTest, UsersDocumentsBelongToTheirOwnUser)
{
    EXPECT_TRUE(Set("users", "u1", {{"Coin", 1}}).IsSuccess());
    auto other = Set("users", "u2", {{"Coin", 1}});
    EXPECT_EQ(other.Code, ECloudErrorCode::PermissionDenied);
    EXPECT_EQ(other.FullText(), "PERMISSION_DENIED: Missing or insufficient permissions.");
    EXPECT_EQ(Update("users", "u2", {{"Coin", 2}}).Code, ECloudErrorCode::PermissionDenied);
    EXPECT_EQ(Get("users", "u2").first.Code, ECloudErrorCode::PermissionDenied);
    // Listing the collection would hand out other players' documents, so it is refused as a whole,
    // although u1's own is in it.
    EXPECT_EQ(List("users").first.Code, ECloudErrorCode::PermissionDenied);

    // With nobody signed in, u1's document is closed too. The read after signing in again finds
    // Coin at 1, so the refused write of 2 left no trace.
    CloudAuthSession::SetSignedInUser(std::nullopt);
    EXPECT_EQ(Set("users", "u1", {{"Coin", 2}}).Code, ECloudErrorCode::PermissionDenied);
    CloudAuthSession::SetSignedInUser(CloudUser{"u1", true});
    EXPECT_EQ(Get("users", "u1").second.Fields, (json{{"Coin", 1}}));
}

TEST_P(CloudDocumentStoreTest, BadPathsAndFieldsAreInvalidArguments)
{
    // Three bad inputs: a slash inside an id, an empty collection name, and fields that are an
    // array where an object is needed.
    EXPECT_EQ(Set("game_config", "a/b", {{"x", 1}}).Code, ECloudErrorCode::InvalidArgument);
    EXPECT_EQ(Set("", "a", {{"x", 1}}).Code, ECloudErrorCode::InvalidArgument);
    EXPECT_EQ(Set("game_config", "a", json::array({1})).Code, ECloudErrorCode::InvalidArgument);
}

// Completions come later, from the store's own thread, never inside the call.
TEST_P(CloudDocumentStoreTest, CompletesOnAnotherThread)
{
    // The callback holds the promise by reference, so the test must wait for the answer before
    // this frame ends.
    std::promise<std::thread::id> done;
    auto future = done.get_future();
    store->Get("game_config", "doc",
               [&](const CloudTaskResult&, const CloudDocumentSnapshot&)
               { done.set_value(std::this_thread::get_id()); });
    EXPECT_NE(Await(future), std::this_thread::get_id());
}

std::shared_ptr<ICloudDocumentStore> MakeLocal(const std::filesystem::path& file)
{
    return std::make_shared<LocalCloudDocumentStore>(file);
}

std::shared_ptr<ICloudDocumentStore> MakeScripted(const std::filesystem::path&)
{
    auto store = std::make_shared<ScriptedCloudDocumentStore>();
    // By default this store keeps requests until RunPending is called. The shared tests never call
    // it, so without worker answers their waits would get nothing.
    store->SetAnswerOnWorkerThread(true);
    return store;
}

INSTANTIATE_TEST_SUITE_P(Stores, CloudDocumentStoreTest,
                         ::testing::Values(StoreKind{"Local", MakeLocal},
                                           StoreKind{"Scripted", MakeScripted}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalCloudDocumentStoreTest, DocumentsSurviveAReopenAndAnUnreadableFileIsMovedAside)
{
    EngineTest::TempDir dir;
    auto file = dir / "cloud.db";
    CloudAuthSession::SetSignedInUser(CloudUser{"u1", true});
    // Turns the callback into a blocking call. The promise lives in this frame, which is left only
    // after Await has the answer.
    auto write = [](ICloudDocumentStore& store, json fields)
    {
        std::promise<bool> done;
        auto future = done.get_future();
        store.Set("users", "u1", fields, ESetOption::Overwrite,
                  [&](const CloudTaskResult& r) { done.set_value(r.IsSuccess()); });
        return Await(future);
    };
    // An absent document comes back as a null json, which differs from a document with no fields.
    auto read = [](ICloudDocumentStore& store)
    {
        std::promise<json> done;
        auto future = done.get_future();
        store.Get("users", "u1",
                  [&](const CloudTaskResult&, const CloudDocumentSnapshot& d)
                  { done.set_value(d.Exists ? d.Fields : json()); });
        return Await(future);
    };
    {
        // The inner scopes close one store before the next opens the file or the test overwrites
        // it.
        LocalCloudDocumentStore store(file);
        EXPECT_TRUE(write(store, {{"Coin", 3}}));
    }
    {
        LocalCloudDocumentStore store(file);
        EXPECT_EQ(read(store), (json{{"Coin", 3}}));
    }
    EngineTest::WriteAll(file, "this is not a database, it is only text long enough to be looked at");
    // These are SQLite's side files. With them gone, the earlier content cannot be brought back
    // from the write-ahead log.
    std::filesystem::remove(dir / "cloud.db-wal");
    std::filesystem::remove(dir / "cloud.db-shm");
    {
        LocalCloudDocumentStore store(file);
        // The store opens despite the bad file, starts without documents and takes new writes.
        EXPECT_TRUE(read(store).is_null());
        EXPECT_TRUE(write(store, {{"Coin", 4}}));
    }
    int asides = 0;
    // The comparison adds 1 for a name that begins with the prefix, so the sum is the number of
    // files moved aside.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        asides += entry.path().filename().string().find("cloud.db.corrupt-") == 0;
    EXPECT_EQ(asides, 1);
    CloudAuthSession::SetSignedInUser(std::nullopt);
}

TEST(ScriptedCloudDocumentStoreTest, HeldRequestsOfflineAndScriptedFailures)
{
    ScriptedCloudDocumentStore store;
    CloudAuthSession::SetSignedInUser(CloudUser{"u1", true});
    std::vector<std::string> results;
    auto record = [&](const CloudTaskResult& r) { results.push_back(r.FullText()); };

    store.Set("users", "u1", {{"Coin", 1}}, ESetOption::MergeAll, record);
    EXPECT_EQ(store.PendingCount(), 1u);
    EXPECT_TRUE(results.empty());
    // The offline state counts when requests run, not when they are made: the first Set was made
    // online and still ends as UNAVAILABLE.
    store.SetOffline(true);
    store.Set("users", "u1", {{"Coin", 2}}, ESetOption::MergeAll, record);
    EXPECT_EQ(store.RunPending(), 2);
    store.SetOffline(false);
    // Scripted outcomes are used up in order, one per request: Coin 3 gets the error, 4 is
    // cancelled, and 5 goes through and is what the document holds.
    store.FailNext(ECloudErrorCode::Internal, "boom");
    store.CancelNext();
    store.Set("users", "u1", {{"Coin", 3}}, ESetOption::MergeAll, record);
    store.Set("users", "u1", {{"Coin", 4}}, ESetOption::MergeAll, record);
    store.Set("users", "u1", {{"Coin", 5}}, ESetOption::MergeAll, record);
    store.RunPending();

    EXPECT_EQ(results,
              (std::vector<std::string>{"UNAVAILABLE: The service is currently unavailable.",
                                        "UNAVAILABLE: The service is currently unavailable.",
                                        "INTERNAL: boom", "CANCELLED: The operation was cancelled.", "OK"}));
    EXPECT_EQ(store.Document("users", "u1"), (json{{"Coin", 5}}));
    CloudAuthSession::SetSignedInUser(std::nullopt);
}
} // namespace
